/*
 * Flies a shell by casting a ray over each frame's step before taking it, so the shell either
 * strikes what lies ahead or advances, never both. A strike or old age marks it spent and destroys
 * it.
 */
#include "content/city/MechShell.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hero/IHitable.h"
#include "hero/PlayerHealth.h"

namespace content::city {

void MechShell::Update() {
    if (spent_) return;
    const float dt = engine::Time::deltaTime();
    age_ += dt;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 forward = transform().forward();
    const float step = speed * dt;
    engine::RaycastHit hit;
    // At 35 units a second, a 0.02 s frame sweeps 0.7 units; a zero step skips the cast.
    if (step > 0.0f && engine::Physics::Raycast(from, forward, hit, step, engine::Physics::DefaultRaycastLayers,
                                                  engine::QueryTriggerInteraction::Ignore) &&
        hit.collider) {
        engine::GameObject& victim = hit.collider->gameObject();
        if (victim.CompareTag("Player")) {
            // PlayerHealth is tried only without an IHitable, so one shell hurts once.
            if (auto* hitable = victim.GetComponentInParent<QRV::IHitable>())
                hitable->ApplyDamage(static_cast<float>(damage), false, engine::Vector3::zero);
            else if (auto* health = victim.GetComponentInParent<PlayerHealth>())
                health->ApplyDamage(damage);
        }
        // Keeps any later Update from striking again.
        spent_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    transform().SetPosition(from + forward * step);
    if (age_ >= lifetime) {
        spent_ = true;
        engine::Destroy(&gameObject());
    }
}

}  // namespace content::city
