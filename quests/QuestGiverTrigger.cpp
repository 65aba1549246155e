/*
 * Reports the player walking in or out of a quest giver's trigger as one event, and ignores other
 * colliders and a disabled component.
 */
#include "quests/QuestGiverTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace {

// The collider may sit on a child of the player's object, so the parents are searched too.
bool IsPlayer(engine::Transform* t) {
    for (; t; t = t->parent())
        if (t->gameObject().CompareTag("Player")) return true;
    return false;
}

}  // namespace

void QuestGiverTrigger::OnTriggerEnter(engine::Collider& other) {
    if (enabled() && IsPlayer(&other.gameObject().transform())) PlayerInTrigger(true);
}

void QuestGiverTrigger::OnTriggerExit(engine::Collider& other) {
    if (enabled() && IsPlayer(&other.gameObject().transform())) PlayerInTrigger(false);
}

void QuestGiverTrigger::PlayerInTrigger(bool inTrigger) {
    if (playerInQuestGiverTriggerEvent.HasSubscribers()) playerInQuestGiverTriggerEvent.Raise(inTrigger, this);
}
