/*
 * Passes a player's entry on to the arrival script, then disarms and watches that visitor's
 * distance until the next entry may count.
 */
#include "content/quests/HeadQuartersEntrance.h"

#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "quests/HeadQuartersLocationTriggered.h"

namespace content::quests {

void HeadQuartersEntrance::OnTriggerEnter(engine::Collider& other) {
    if (!armed || !other.CompareTag(TQConstants::PLAYER_TAG)) return;
    armed = false;
    visitor_ = &other.transform();
    if (HeadQuartersLocationTriggered* hq = arrival.get()) hq->LocationTriggered();
}

void HeadQuartersEntrance::Update() {
    if (armed) return;
    const engine::Transform* visitor = visitor_.get();
    // A visitor that is gone can never walk away, so the trigger rearms at once.
    if (!visitor) {
        armed = true;
        return;
    }
    if ((visitor->position() - transform().position()).magnitude() > kRearmDistance) armed = true;
}

}  // namespace content::quests
