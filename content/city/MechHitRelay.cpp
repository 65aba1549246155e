/*
 * Hands each hit to the mech's AI, which is looked up among the parents unless already set.
 */
#include "content/city/MechHitRelay.h"

#include "city/MechEnemyAi.h"
#include "engine/core/GameObject.h"

namespace content::city {

void MechHitRelay::Awake() {
    if (!mech) mech = gameObject().GetComponentInParent<MechEnemyAi>();
}

void MechHitRelay::ApplyDamage(float amount, bool /*fire*/, const engine::Vector3& /*meleeHitPoint*/) {
    // The cast drops the fraction, so 7.9 arrives as 7.
    if (mech) mech->ApplyDamage(static_cast<int>(amount));
}

}  // namespace content::city
