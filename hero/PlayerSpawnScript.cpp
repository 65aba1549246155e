/*
 * Moves the hero between two scene markers and runs the steps around his death. OnDead only shows
 * the fail state and starts a timer; SpawnAtHospital later does the healing, quest abort, move and
 * notices in one call.
 */
#include "hero/PlayerSpawnScript.h"

#include "core/KelMessagingSystem.h"
#include "core/LocalGameManager.h"
#include "core/UIManager.h"
#include "engine/core/Transform.h"
#include "quests/QuestManagerScript.h"

namespace {

// Copies world position and rotation; with either object missing the hero stays where he is.
void PlaceAt(engine::GameObject* who, const engine::GameObject* where) {
    if (!who || !where) return;
    who->transform().SetPositionAndRotation(where->transform().position(), where->transform().rotation());
}

}  // namespace

void PlayerSpawnScript::Awake() { PlaceAt(robot.get(), playerHomePosition.get()); }

void PlayerSpawnScript::OnDead(engine::Transform* /*playerTransform*/) {
    if (UIManager* ui = UIManager::instance.get()) ui->UIHandler(UIState::levelFail);
    ENGINE_INVOKE(SpawnAtHospital, kRespawnDelay);
}

void PlayerSpawnScript::SpawnAtHospital() {
    if (LocalGameManager* manager = LocalGameManager::instance.get()) manager->HealPlayer();
    // The name is stored because the message at the end is built from it.
    if (QuestManagerScript* quests = QuestManagerScript::instance.get()) abortedQuestName = quests->AbortCurrentQuest();
    PlaceAt(robot.get(), playerHospitalPosition.get());
    if (UIManager* ui = UIManager::instance.get())
        if (ui->levelFail) ui->levelFail->SetActive(false);
    // Raised after the heal, abort and move, so listeners run once those steps are done.
    playerRespawnedAfterDeathEvent.Raise();
    if (KelMessagingSystem* messages = KelMessagingSystem::Instance())
        messages->showPanelWithFallBack("OnScreenMessageMid", [] { return std::string(); },
                                        abortedQuestName + " FAILED!", "", 1, ShowAnimationType::none, nullptr, 0,
                                        false);
}
