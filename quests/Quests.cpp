/*
 * Reports a side quest's change of state to two analytics services, moves the shared
 * `IsQuestActive` flag, shows the manager's end panel, and then shows or hides the quest's object.
 * The reports take their name from `QuestsManager::CurrentLog`, so callers set that first. Without
 * a manager the reports and the flag still go through.
 */
#include "quests/Quests.h"

#include "quests/QuestsManager.h"
#include "services/Analyzer.h"
#include "services/ByteBrewHelper.h"

namespace {

void LogCustom(const std::string& name) {
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance()) bb->logCustomEvent(name + QuestsManager::CurrentLog, "", "");
}

}  // namespace

void Quests::SetActive(bool active, AnalyticEventType type) {
    QuestsManager* manager = QuestsManager::Instance.get();
    if (active && manager) manager->ShowInstruction(QuestInstruction);
    switch (type) {
    case AnalyticEventType::Failed:
        Analyzer::QuestFailedEvent(QuestsManager::CurrentLog);
        LogCustom("QuestFailed : ");
        if (manager) manager->ShowPanel(manager->QuestFailedPanel);
        QuestsManager::IsQuestActive = false;
        break;
    case AnalyticEventType::Completed:
        Analyzer::QuestCompletedEvent(QuestsManager::CurrentLog);
        LogCustom("QuestCompleted : ");
        QuestsManager::IsQuestActive = false;
        if (manager) manager->ShowPanel(manager->QuestCompletePanel);
        break;
    case AnalyticEventType::Started:
        Analyzer::QuestStartedEvent(QuestsManager::CurrentLog);
        LogCustom("QuestStart : ");
        QuestsManager::IsQuestActive = true;
        break;
    case AnalyticEventType::None:
        break;
    }
    // Runs for `None` too, which makes that type a silent show or hide.
    questObject()->SetActive(active);
}
