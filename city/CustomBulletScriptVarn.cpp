/*
 * Settles a shot in one ray cast and then plays out its flight. Start calls ShootRay, which picks
 * the aim point and applies the damage at once; FixedUpdate afterwards moves the object to that
 * point and destroys it. The flight therefore has no effect on who is hurt, and aimed_ holds it
 * back until a point exists.
 */
#include "city/CustomBulletScriptVarn.h"

#include "city/DestroyablePedestrian.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

void CustomBulletScriptVarn::Awake() {
    // FixedUpdate raises Speed, so the configured value is kept here and OnEnable puts it back.
    speedTemp = Speed;
    rigidBody = gameObject().GetComponent<engine::Rigidbody>();
    Owner = engine::GameObject::FindWithTag("Player");
}

void CustomBulletScriptVarn::OnEnable() { Speed = speedTemp; }

void CustomBulletScriptVarn::Start() { ShootRay(); }

void CustomBulletScriptVarn::ShootRay() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 from = camera->transform().position();
    const engine::Vector3 forward = camera->transform().forward();
    // Taking the root skips the owner's whole hierarchy, not just the tagged object.
    const engine::Transform* ownerRoot = Owner ? &Owner->transform().root() : nullptr;
    const engine::RaycastHit* found = nullptr;
    const auto hits = engine::Physics::RaycastAll(from, forward, static_cast<float>(Range));
    for (const engine::RaycastHit& h : hits) {
        if (!h.collider) continue;
        if (h.collider->transform().IsChildOf(transform())) continue;
        if (ownerRoot && h.collider->transform().IsChildOf(*ownerRoot)) continue;
        found = &h;
        break;
    }
    if (!found) {
        target = from + forward * static_cast<float>(Range);
        aimed_ = true;
        return;
    }
    AimPoint = target = found->point;
    aimed_ = true;
    engine::GameObject& victim = found->collider->gameObject();
    victim.SendMessage("TakeDamage", kDamage, engine::SendMessageOptions::DontRequireReceiver);
    if (victim.CompareTag("NPC"))
        if (auto* pedestrian = victim.GetComponentInParent<DestroyablePedestrian>()) pedestrian->KillNPC();
    if (Explosion) engine::Instantiate(Explosion, AimPoint, transform().rotation());
}

void CustomBulletScriptVarn::FixedUpdate() {
    if (!aimed_) return;
    const float dt = engine::Time::fixedDeltaTime();
    // With the default 80 for both limits this never adds anything.
    if (Speed < SpeedMax) Speed += SpeedMult * dt;
    const engine::Vector3 here = transform().position();
    const engine::Vector3 to = target - here;
    const float distance = to.magnitude();
    if (distance > 1e-5f) transform().LookAt(target);
    const float step = Speed * dt;
    // At speed 80 and a 0.02 s tick the step is 1.6, so with 1.0 left the bullet lands on the
    // target instead of passing it. A zero distance takes the same branch, which keeps the
    // division away from zero.
    transform().SetPosition(step >= distance ? target : here + to / distance * step);
    if ((target - transform().position()).magnitude() <= 0.5f) engine::Destroy(&gameObject());
}
