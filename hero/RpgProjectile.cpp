/*
 * Filters a rocket's contacts and turns the first one that counts into a blast, with hasCollided
 * as the latch between the two methods.
 */
#include "hero/RpgProjectile.h"


#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/IHitable.h"
#include "hero/ObjectPoolerHandler.h"

namespace QRV {

void RpgProjectile::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger() || hasCollided) return;
    if (other.gameObject().CompareTag(TQConstants::PLAYER_TAG)) return;
    // Set before Explode, so a second contact reported before the rocket is switched off cannot
    // set off another blast.
    hasCollided = true;
    Explode(other.gameObject().name());
}

void RpgProjectile::Explode(const std::string& otherName) {
    engine::Debug::Log("[hero] Collided With :" + otherName);
    const engine::Vector3 at = transform().position();
    // Damage has no falloff: a target at the edge of the sphere takes as much as one at its
    // centre. Colliders without an IHitable on their own object are passed over.
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, radius, engine::Physics::DefaultRaycastLayers))
        if (c)
            if (auto* target = c->gameObject().GetComponent<IHitable>()) target->ApplyDamage(damage, true, engine::Vector3::zero);
    if (hasImpact)
        if (ObjectPooler* pool = ObjectPoolerHandler::objectPooler())
            if (engine::GameObject* effect = pool->GetObject(impact)) {
                effect->transform().SetPosition(at);
                effect->transform().SetRotation(engine::Quaternion());
                effect->SetActive(true);
            }
    gameObject().SetActive(false);
}

}  // namespace QRV
