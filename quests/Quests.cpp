#include "quests/Quests.h"

#include "quests/QuestsManager.h"

void Quests::SetActive(bool active, AnalyticEventType kind) {
    QuestsManager::IsQuestActive = kind == AnalyticEventType::Started;
    gameObject().SetActive(active);
}
