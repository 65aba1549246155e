/*
 * Treats the loaded definition as a template: each start runs a separate clone, so the run state
 * stays out of `firstDefinition`. A definition assigned beforehand is used as it is.
 */
#include "platform/quest/QuestGiver.h"

#include "platform/quest/QuestJournal.h"

namespace platform::quest {

std::shared_ptr<QuestDefinition> QuestGiver::Definition() {
    if (!loaded_ && !firstDefinition && !questFile.empty()) firstDefinition = QuestDefinition::LoadAsset(questFile);
    // Set even when the load gave nothing, so a refused file is not read again.
    loaded_ = true;
    return firstDefinition;
}

void QuestGiver::StartQuest() {
    std::shared_ptr<QuestDefinition> definition = Definition();
    if (!definition) return;
    std::shared_ptr<QuestDefinition> quest = definition->Clone();
    if (QuestJournal* journal = QuestJournal::Player()) journal->AddQuest(quest);
    quest->Start();
    lastStarted_ = std::move(quest);
}

}  // namespace platform::quest
