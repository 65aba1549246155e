/*
 * Narrows walk-ins down to the player in career mode, announces the trigger and then switches its
 * object off.
 */
#include "quests/MissionStartTrigger.h"

#include "core/HelperFunctionsTQ.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/Collider.h"

namespace {

bool IsPlayer(engine::Transform* t) {
    // Climbs from the collider's object to the root, so a collider on an untagged child of the
    // player counts too.
    for (; t; t = t->parent())
        if (t->gameObject().CompareTag("Player")) return true;
    return false;
}

}  // namespace

void MissionStartTrigger::OnEnable() {
    if (!HelperFunctionsTQ::isCareerMode()) engine::Destroy(this);
}

void MissionStartTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(&other.gameObject().transform())) PlayerEntered();
}

void MissionStartTrigger::PlayerEntered() {
    if (!HelperFunctionsTQ::isCareerMode()) return;
    if (startMissionTriggeredEvent.HasSubscribers()) startMissionTriggeredEvent.Raise(this);
    gameObject().SetActive(false);
}
