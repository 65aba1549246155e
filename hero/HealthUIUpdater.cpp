/*
 * Converts health into a share of the maximum, for example 25 of 100 gives 0.25; a missing Health
 * or image skips the update.
 */
#include "hero/HealthUIUpdater.h"

#include "engine/core/GameObject.h"
#include "hero/Health.h"

namespace QRV {

void HealthUIUpdater::Start() { health = GetComponent<Health>(); }

void HealthUIUpdater::LateUpdate() {
    if (!health || !healthUI) return;
    const float fill = health->maxHealth > 0.0f ? health->currentHealth / health->maxHealth : 0.0f;
    healthUI->SetFillAmount(fill);
}

}  // namespace QRV
