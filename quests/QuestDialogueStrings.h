#pragma once
// The starting and ending lines of one quest giver. The managers advance the starting index; nothing resets
// either index while the scene lives. A line index outside its list names no line.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

class QuestDialogueStrings : public engine::MonoBehaviour {
public:
    std::string questGiverName = "Billy";
    std::vector<std::string> questStartingDialogues;
    std::vector<std::string> questEndingDialogues;
    int totalStartingDialogues = 0;
    int totalEndingDialogues = 0;
    int currentStartingDialogueIndex = 0;
    int currentEndingDialogueIndex = 0;

    void Start() override {
        totalStartingDialogues = static_cast<int>(questStartingDialogues.size());
        totalEndingDialogues = static_cast<int>(questEndingDialogues.size());
    }
    // The index of the last line (-1 for an empty list).
    int GetTotalStartingDialogues() const { return static_cast<int>(questStartingDialogues.size()) - 1; }
    int GetTotalEndingDialogues() const { return static_cast<int>(questEndingDialogues.size()) - 1; }
    // The line at the index, or nullptr outside the list.
    const std::string* StartingLine() const { return LineAt(questStartingDialogues, currentStartingDialogueIndex); }
    const std::string* EndingLine() const { return LineAt(questEndingDialogues, currentEndingDialogueIndex); }

private:
    static const std::string* LineAt(const std::vector<std::string>& lines, int index) {
        if (index < 0 || index >= static_cast<int>(lines.size())) return nullptr;
        return &lines[static_cast<std::size_t>(index)];
    }
};
