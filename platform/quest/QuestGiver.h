#pragma once
// A quest giver of the quest package: its display name and its first quest definition, loaded from
// assets/quests/<questFile>.json when the giver starts (after the scene's spawners and triggers woke). A giver
// whose definition was refused offers nothing: `StartQuest` then does nothing.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "platform/quest/QuestDefinition.h"

namespace platform::quest {

class QuestGiver : public engine::MonoBehaviour {
public:
    std::string displayName;
    std::string questFile;
    std::shared_ptr<QuestDefinition> firstDefinition;

    void Start() override { Definition(); }
    // Loads the definition on first use.
    std::shared_ptr<QuestDefinition> Definition();
    // Starts a clone of the first definition and adds it to the player's journal.
    void StartQuest();

private:
    bool loaded_ = false;
    // The last quest started, kept alive when no journal holds it.
    std::shared_ptr<QuestDefinition> lastStarted_;
};

}  // namespace platform::quest
