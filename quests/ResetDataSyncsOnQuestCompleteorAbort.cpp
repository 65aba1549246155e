/*
 * Ties a counter reset to the quest managers' events for as long as the component is enabled.
 */
#include "quests/ResetDataSyncsOnQuestCompleteorAbort.h"

#include <any>

#include "core/HelperFunctionsTQ.h"
#include "platform/quest/DataSynchronizer.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"

void ResetDataSyncsOnQuestCompleteorAbort::OnEnable() {
    // The mode is read at each enable, so a change while enabled goes unnoticed until the next
    // one.
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    const auto reset = [this](QuestScript*) { ResetDataSyncs(); };
    if (!isCareerMode) {
        subscriptions_.push_back(QuestManagerScript::OnQuestAbortedEvent.Subscribe(this, reset));
        subscriptions_.push_back(QuestManagerScript::QuestStartEventDelegate.Subscribe(this, reset));
    }
    subscriptions_.push_back(QuestManagerScriptCareerMode::OnQuestAbortedEvent.Subscribe(this, reset));
    subscriptions_.push_back(QuestManagerScriptCareerMode::QuestStartEventDelegate.Subscribe(this, reset));
}

// Dropping the handles ends the subscriptions, so enabling again does not reset twice per event.
void ResetDataSyncsOnQuestCompleteorAbort::OnDisable() { subscriptions_.clear(); }

void ResetDataSyncsOnQuestCompleteorAbort::ResetDataSyncs() {
    // The value travels as an int inside the any, so a receiver must cast to exactly that type.
    for (const auto& sync : dataSyncs)
        if (sync) sync->DataSourceValueChanged(std::any(0));
}
