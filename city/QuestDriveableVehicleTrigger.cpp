/*
 * Reports the player's comings and goings at a quest car, first to event listeners, then to the
 * get-in prompt.
 */
#include "city/QuestDriveableVehicleTrigger.h"

#include "city/VehicleComponents.h"
#include "core/HelperFunctionsTQ.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "hero/PlayerManager.h"

void QuestDriveableVehicleTrigger::Awake() { m_VehicleComponents = GetComponentInParent<VehicleComponents>(true); }

void QuestDriveableVehicleTrigger::Notify(engine::Collider& other, bool inside) {
    if (!other.gameObject().CompareTag(TQConstants::PLAYER_TAG)) return;
    VehicleComponents* car = m_VehicleComponents.get();
    if (!car || !playerInVehicleTriggerEvent.HasSubscribers()) return;
    // Raised in every play mode; the tests below restrict only the prompt.
    playerInVehicleTriggerEvent.Raise(inside, &car->transform());
    if (!HelperFunctionsTQ::isCareerMode() && !HelperFunctionsTQ::IsCareerModeQuestSelected()) return;
    PlayerManager* players = PlayerManager::instance.get();
    // Tested on leaving too, so the prompt is told false only if the hero is then on foot and not
    // flying.
    if (!players || players->playerState != PlayerKind::robot || players->isRobotFlying()) return;
    if (UIManager* ui = UIManager::instance.get()) ui->GetInVehiclePrompt(players->playerState, inside);
}
