#pragma once
// The player's quest journal of the quest package: the running quest definitions. `Player()` answers the first
// journal that woke in this run. After every change of the list it asks each visible quest-list display of the
// scene to show the new list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "platform/quest/QuestDefinition.h"

namespace platform::quest {

class QuestJournal : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<QuestDefinition>> quests;

    void Awake() override;
    static QuestJournal* Player();

    void AddQuest(std::shared_ptr<QuestDefinition> quest);
    // Stops and drops every quest with the id, then empties the list.
    void DeleteQuest(const std::string& id);

private:
    void ShowDisplays();
};

}  // namespace platform::quest
