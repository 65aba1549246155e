/*
 * Collects the health components in range, shows the fire, switches the barrel off and only then
 * deals the damage.
 */
#include "sidegame/BarrelExplosionScript.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "sidegame/EnemyHealthManager.h"

void BarrelExplosionScript::DoAction() {
    // Must run before the barrel is switched off, or its own colliders would be missing from the
    // result.
    std::vector<engine::Collider*> hits = engine::Physics::OverlapSphere(transform().position(), radius);
    // Handles, since a death below may remove objects.
    std::vector<engine::Ref<EnemyHealthManager>> targets;
    for (engine::Collider* collider : hits) {
        if (auto* health = collider->gameObject().GetComponent<EnemyHealthManager>()) targets.emplace_back(health);
    }
    if (fireParticle) {
        fireParticle->SetActive(true);
        // Detached from the barrel, the fire stays visible when the barrel is deactivated.
        fireParticle->transform().SetParent(nullptr);
    }
    gameObject().SetActive(false);
    for (auto& target : targets) {
        if (target) target->ApplyDamage(10, false);
    }
}
