/*
 * Turns hits and heals into changes of currentHealth and reports them through events; damage is
 * subtracted before the events are raised.
 */
#include "hero/Health.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace QRV {

void Health::Start() {
    currentHealth = maxHealth;
    anim = GetComponent<engine::Animator>();
}

void Health::ApplyDamage(float amount, bool fire, const engine::Vector3& /*meleeHitPoint*/) {
    if (!(currentHealth > 0.0f)) return;
    currentHealth -= amount;
    OnDamaged.Raise();
    if (currentHealth <= 0.0f) OnDead.Raise(fire);
    // The inner max keeps the upper bound from dropping below 0, since std::clamp requires ordered
    // bounds.
    currentHealth = std::clamp(currentHealth, 0.0f, std::max(0.0f, maxHealth));
}

void Health::HealPlayer() {
    currentHealth = maxHealth;
    OnHealed.Raise();
}

}  // namespace QRV
