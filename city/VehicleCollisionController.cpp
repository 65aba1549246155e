/*
 * Turns a vehicle's physics callbacks into knock-downs, by two separate paths. Solid contacts go
 * to a RagdollActivator on the other object or its parents; trigger overlaps go to a tagged prop,
 * which is made solid, freed to move and pushed. Both leave early while the component is disabled
 * or the thing hit is already down, before the impact sound is played.
 */
#include "city/VehicleCollisionController.h"

#include "city/RagdollActivator.h"
#include "city/ResetPositionIfOutOfView.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

void VehicleCollisionController::Start() {
    if (!m_RB) m_RB = gameObject().GetComponent<engine::Rigidbody>();
}

namespace {

void PlayImpact() {
    if (SoundManager* sound = SoundManager::Instance())
        if (sound->vehicleCollisionSource) sound->vehicleCollisionSource->Play();
}

}  // namespace

void VehicleCollisionController::OnCollisionEnter(engine::Collision& collision) {
    if (!enabled()) return;
    engine::GameObject* other = collision.gameObject();
    auto* victim = other ? other->GetComponentInParent<RagdollActivator>() : nullptr;
    if (!victim || victim->ragdollOn()) return;
    if (collision.relativeVelocity().magnitude() <= minimumSpeedBeforeAddingForce) return;
    PlayImpact();
    // A collision may report no contact points, so the other object's position stands in.
    const engine::Vector3 contact = collision.contactCount() > 0 ? collision.GetContact(0).point : other->transform().position();
    const engine::Vector3 away = transform().position() - contact;
    // If the contact lies exactly at the vehicle's position there is no direction to normalise,
    // and zero is passed.
    const engine::Vector3 direction = away.sqrMagnitude() > 0.0f ? away.normalized() : engine::Vector3::zero;
    victim->EnableRagdoll(true, direction, npcForce);
}

void VehicleCollisionController::OnTriggerEnter(engine::Collider& other) {
    if (!enabled()) return;
    engine::GameObject& prop = other.gameObject();
    if (!prop.CompareTag(treesAndPolesTag)) return;
    auto* reset = prop.GetComponent<ResetPositionIfOutOfView>();
    if (!reset || reset->collided) return;
    PlayImpact();
    // A standing prop is a trigger the street walks through; knocked over it falls as a solid.
    if (other.isTrigger()) other.SetIsTrigger(false);
    // A kinematic body does not respond to forces, so it has to be released before the push.
    if (auto* body = prop.GetComponent<engine::Rigidbody>()) {
        body->SetIsKinematic(false);
        const engine::Vector3 from = other.bounds().ClosestPoint(transform().position());
        body->AddForce((transform().position() - from).normalized() * treesForce, treesForceMode);
    }
    reset->collided = true;
    reset->ResetPos();
}
