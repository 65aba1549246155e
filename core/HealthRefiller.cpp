/*
 * Heals the player manager's current player, which need not be the object that owns the touching
 * collider.
 */
#include "core/HealthRefiller.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/Collider.h"
#include "hero/PlayerHealth.h"
#include "hero/PlayerManager.h"
#include "platform/shooterkit/ResetOnDeath.h"

void HealthRefiller::OnTriggerEnter(engine::Collider& other) {
    // The literal tag, as the designers' pickups compare it; the same as the player constant.
    if (used_ || !other.CompareTag("Player")) return;
    PlayerManager* manager = PlayerManager::instance.get();
    engine::Transform* player = manager ? manager->currentPlayer.get() : nullptr;
    if (!player) return;
    // The kit component is tried first, so a player carrying both is healed through the kit alone.
    if (auto* kit = player->GetComponent<shooter_kit::ResetOnDeath>()) {
        kit->HealCharacter();
    } else if (auto* health = player->GetComponent<PlayerHealth>()) {
        health->currentHealth = kRefilledHealth;
    } else {
        return;
    }
    // Set only after a heal, and needed because Destroy does not remove the object at once.
    used_ = true;
    engine::Destroy(gameObject());
}
