#pragma once
// The chapters' saved record, kept as compact JSON under "CHAPTERS_DATA": the current chapter, one unlock flag
// per chapter and one status list per chapter, fields in that order.
//
// Choices recorded here (the stored text is outside data the user can edit):
// - A text that does not parse, or is not an object, leaves the record as it was (logged). An ill-typed field
//   keeps the record's value; a status number outside 0-2 reads LOCKED.
// - `FitTo` makes the record hold exactly one flag and one status list per chapter definition, each list one
//   status per quest: missing entries come from the scene's record, extra ones are dropped with a log line.
#include <string>
#include <string_view>
#include <vector>

#include "quests/QuestStatus.h"

class QuestChapter;

struct ChaptersJsonData {
    struct QuestStatusListClass {
        std::vector<QuestStatus> questStatusList;
    };

    int currentChapterIndex = 0;
    std::vector<bool> chapterUnlockedList;
    std::vector<QuestStatusListClass> questStatusData;

    // Reads the stored text over this record; false (and logged) when it does not parse.
    bool ReadFrom(std::string_view text);
    std::string ToJson() const;
    // Fits the record to the chapter definitions; `scene` supplies entries the record lacks.
    void FitTo(const std::vector<QuestChapter>& chapters, const ChaptersJsonData& scene);
};
