/*
 * Filters trigger contacts down to new targets of the current strike and passes them damage and,
 * for a kick, a throw. EnableHitbox and DisableHitbox bracket the strike, and OnTriggerEnter works
 * only between them. Start fills in the owner, hero and collider where they were not assigned;
 * with no collider the hitbox counts as closed.
 */
#include "hero/Hitbox.h"

#include <algorithm>

#include "city/TrafficCarHealth.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "hero/IHitable.h"
#include "hero/IKickHelper.h"
#include "hero/TaviroController.h"

namespace QRV {

using engine::Vector3;

namespace {
// The kick lifts what it throws this much more than it pushes it.
constexpr float kThrowLift = 20.0f;
constexpr float kTorqueFactor = 2.0f;
}  // namespace

void Hitbox::Start() {
    // The walk begins at the parent and stops at the first match, so the nearest ancestor is the
    // owner and an IHitable on the hitbox's own object is not considered.
    if (!ownHitable)
        for (engine::Transform* t = transform().parent(); t && !ownHitable; t = t->parent())
            ownHitable = t->gameObject().GetComponent<IHitable>();
    if (!heroc) heroc = gameObject().GetComponentInParent<TaviroController>();
    if (!collider) collider = gameObject().GetComponent<engine::Collider>();
}

bool Hitbox::isOpen() const { return collider && collider->enabled(); }

void Hitbox::EnableHitbox(bool val) {
    if (!val) {
        DisableHitbox();
        return;
    }
    // Emptied before the collider goes live, so the first contact is not compared with targets of
    // an earlier strike.
    ihitables.clear();
    if (collider) collider->SetEnabled(true);
}

void Hitbox::DisableHitbox() {
    if (collider) collider->SetEnabled(false);
    ihitables.clear();
}

void Hitbox::OnTriggerEnter(engine::Collider& other) {
    if (!isOpen()) return;
    engine::GameObject& target = other.gameObject();
    IHitable* hitable = target.GetComponent<IHitable>();
    if (!hitable || hitable == ownHitable) return;
    if (std::find(ihitables.begin(), ihitables.end(), hitable) != ihitables.end()) return;
    // Added first: a hit that destroys or disables the target must not leave it hittable again this strike.
    ihitables.push_back(hitable);
    if (!isSuperKick) {
        hitable->ApplyDamage(damage, isFire, Vector3::zero);
        return;
    }
    if (!target.GetComponent<TrafficCarHealth>()) hitable->ApplyDamage(damage, isFire, Vector3::zero);
    Throw(target, other);
}

void Hitbox::Throw(engine::GameObject& target, engine::Collider& other) {
    engine::Rigidbody* body = target.GetComponent<engine::Rigidbody>();
    if (!body) body = other.attachedRigidbody();
    if (!body) return;
    const Vector3 from = heroc ? heroc->transform().position() : transform().position();
    Vector3 dir = target.transform().position() - from;
    // Coinciding positions give no direction to normalize; with zero, the lift below still throws
    // the target straight up.
    dir = dir.magnitude() > 1e-5f ? dir.normalized() : Vector3::zero;
    if (auto* helper = target.GetComponent<IKickHelper>()) {
        // The pause comes before the body is freed, so the target's own movement does not work
        // against the throw; a body left kinematic would ignore the forces.
        helper->PauseForAWhile();
        body->SetIsKinematic(false);
    }
    body->SetVelocity(Vector3::zero);
    body->SetAngularVelocity(Vector3::zero);
    body->SetVelocity(dir * force);
    const Vector3 lift(dir.x, dir.y + kThrowLift, dir.z);
    // Multiplying by mass makes the acceleration the same for light and heavy bodies: with dir (1,
    // 0, 0) and force 2, the velocity is (2, 0, 0) and the acceleration (2, 40, 0).
    body->AddForce(lift * force * body->mass(), engine::ForceMode::Force);
    body->AddTorque(lift * kTorqueFactor * force * body->mass(), engine::ForceMode::Force);
}

}  // namespace QRV
