/*
 * Fires weapons by index and carries their damage to what they strike. Shoot checks the weapon's
 * rate, picks a muzzle and a shooter, then either resolves a ray at once in RayShot or spawns a
 * projectile and calls Launch on it. From then on Update moves the projectile and casts a ray over
 * the distance covered. Launch has to come first, since it sets the flying flag and the start of
 * the sweep.
 */
#include "platform/weapons/WeaponLauncher.h"

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "platform/shooterkit/HitInfo.h"

namespace platform::weapons {

bool WeaponLauncher::Shoot(int index) {
    if (index < 0 || index >= static_cast<int>(weapons.size())) return false;
    // Weapons may be added at run time: new slots start at 0, and the waits already running are
    // kept.
    nextShot_.resize(weapons.size(), 0.0f);
    const LauncherWeapon& weapon = weapons[static_cast<std::size_t>(index)];
    const float now = engine::Time::time();
    float& next = nextShot_[static_cast<std::size_t>(index)];
    if (now < next || (!weapon.projectile && !weapon.rayShot)) return false;
    // At 10 shots per second a shot at 2.0 s allows the next at 2.1 s; a rate of 0 or less sets no
    // wait.
    next = now + (weapon.fireRate > 0.0f ? 1.0f / weapon.fireRate : 0.0f);

    engine::Transform* muzzle = &transform();
    if (!muzzles.empty()) {
        // The counter is shared by all weapons, and two muzzles give 0, 1, 0, 1; an empty slot
        // still uses its turn and fires from the launcher's own transform.
        engine::Transform* m = muzzles[nextMuzzle_++ % muzzles.size()].get();
        if (m) muzzle = m;
    }
    engine::GameObject* shooter = owner ? owner.get() : &transform().root().gameObject();
    if (weapon.rayShot) {
        RayShot(weapon, *muzzle, *shooter);
        ++shotsFired;
        return true;
    }
    engine::GameObject* shot =
        poolManager ? poolManager->Spawn(weapon.projectile, muzzle->position(), muzzle->rotation(), weapon.lifetime)
                    : engine::Instantiate(weapon.projectile, muzzle->position(), muzzle->rotation());
    if (!shot) return false;
    if (!poolManager && weapon.lifetime > 0.0f) engine::Destroy(shot, weapon.lifetime);
    if (auto* projectile = shot->GetComponent<Projectile>()) projectile->Launch(weapon.speed, shooter);
    ++shotsFired;
    return true;
}

void WeaponLauncher::RayShot(const LauncherWeapon& weapon, const engine::Transform& muzzle, engine::GameObject& shooter) {
    const engine::Vector3 from = muzzle.position();
    const engine::Vector3 forward = muzzle.forward();
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, forward, weapon.range,
                                                                     engine::Physics::DefaultRaycastLayers,
                                                                     engine::QueryTriggerInteraction::Ignore)) {
        if (!hit.transform || hit.transform->IsChildOf(shooter.transform())) continue;
        shooter_kit::HitInfo record = shooter_kit::HitInfo::Of(weapon.rayDamage);
        record.position = hit.point;
        record.normal = hit.normal;
        record.attacker = &shooter;
        record.target = &hit.transform->gameObject();
        hit.transform->gameObject().SendMessageUpwards("OnHit", record);
        break;
    }
}

void Projectile::Launch(float launchSpeed, engine::GameObject* shooter) {
    speed = launchSpeed;
    owner = shooter;
    // A reused copy still holds the end of its last flight here; without this reset its first
    // sweep would run from there to the new muzzle.
    last_ = transform().position();
    flying_ = true;
}

bool Projectile::OwnedByShooter(const engine::Transform& struck) const {
    const engine::GameObject* shooter = owner.get();
    for (const engine::Transform* t = &struck; t; t = t->parent())
        if (&t->gameObject() == shooter || t == &transform()) return true;
    return false;
}

void Projectile::Update() {
    if (!flying_) return;
    const engine::Vector3 from = last_;
    // At speed 200 and a 0.02 s frame the step is 4 units, and the ray below covers those 4, so a
    // thin collider between two positions is not skipped.
    const engine::Vector3 to = transform().position() + transform().forward() * (speed * engine::Time::deltaTime());
    transform().SetPosition(to);
    last_ = to;
    const engine::Vector3 path = to - from;
    const float length = path.magnitude();
    // Without movement there is no direction, and the division by length below needs it above 0.
    if (length <= 0.0f) return;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, path / length, length,
                                                                     engine::Physics::DefaultRaycastLayers,
                                                                     engine::QueryTriggerInteraction::Ignore)) {
        if (!hit.transform || OwnedByShooter(*hit.transform)) continue;
        flying_ = false;
        transform().SetPosition(hit.point);
        engine::GameObject& struck = hit.transform->gameObject();
        // With a handler, Finish is not called here: the projectile stays at the hit point, no
        // longer flying, until the handler or its lifetime ends it.
        if (auto* handler = GetComponent<ProjectileHitHandler>()) {
            handler->OnProjectileHit(struck, hit.point);
        } else {
            DeliverHits(struck, hit.point);
            Finish();
        }
        return;
    }
}

void Projectile::DeliverHits(engine::GameObject& struck, const engine::Vector3& point) {
    struck.SendMessageUpwards("OnHit", shooter_kit::HitInfo::Of(directDamage));
    if (explosionRadius <= 0.0f) return;
    std::unordered_set<const engine::GameObject*> seen;
    for (engine::Collider* c : engine::Physics::OverlapSphere(point, explosionRadius)) {
        // One blast hit per scene root: a body with five colliders takes explosionDamage once. The
        // struck object can get both hits, 10 and then 100 at the defaults.
        engine::GameObject& root = c->transform().root().gameObject();
        if (OwnedByShooter(c->transform()) || !seen.insert(&root).second) continue;
        c->gameObject().SendMessageUpwards("OnHit", shooter_kit::HitInfo::Of(explosionDamage, shooter_kit::HitKind::Explosion));
    }
}

void Projectile::Finish() {
    flying_ = false;
    if (auto* pooled = GetComponent<PooledObject>())
        pooled->Return();
    else
        engine::Destroy(&gameObject());
}

}  // namespace platform::weapons
