/*
 * Passes the player's trigger contacts on to listeners through one shared static event.
 */
#include "city/PlaneTrigger.h"

#include "core/TQConstants.h"
#include "engine/physics/Collider.h"
#include "hero/PlayerManager.h"

void PlaneTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TQConstants::PLAYER_TAG)) return;
    PlayerManager* players = PlayerManager::instance.get();
    const bool onFoot = players && players->playerState == PlayerKind::robot;
    // Leaving has no such test, so listeners can get false with no true before it.
    if (onFoot && isTornadoOn) return;
    onTriggeredEvent.Raise(this, true);
}

void PlaneTrigger::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag(TQConstants::PLAYER_TAG)) return;
    onTriggeredEvent.Raise(this, false);
}
