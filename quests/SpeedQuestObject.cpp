#include "quests/SpeedQuestObject.h"

#include "quests/QuestObjects.h"
#include "quests/QuestsManager.h"

void SpeedQuestObject::FailQuest() {
    failed = true;
    if (engine::Rigidbody* body = carBody.get()) body->SetVelocity({0.0f, 0.0f, 0.0f});
    if (QuestObjects* markers = QuestObjects::Instance.get()) markers->EnableAllObjects();
    QuestsManager* quests = QuestsManager::Instance.get();
    if (!quests) return;
    if (engine::GameObject* bar = quests->TimeBar.get()) bar->SetActive(false);
    quests->EnableQuest(0, false);
    if (engine::GameObject* stats = quests->StatsObject.get()) stats->SetActive(false);
    if (Quests* quest = quests->CurrentQuestObject()) quest->SetActive(false, AnalyticEventType::Failed);
}
