#pragma once
// The weapon package's launcher: weapons by index, each with a projectile template, a rate of fire, a muzzle
// speed and a lifetime. `Shoot(index)` may be called every frame; a shot leaves only when the weapon's rate
// allows, from the muzzle (the launcher's own transform when unset), through the pool manager when there is
// one. Projectiles sweep their path each frame and report what they strike: to a `ProjectileHitHandler` on the
// projectile's own object when it carries one, else by the kit's hit records ("OnHit" upward from the struck
// collider: `directDamage` to what is struck, `explosionDamage` to everything within `explosionRadius`).
// A ray weapon (`rayShot`) hits at once instead: the first collider along the muzzle's forward within `range`
// gets the kit's hit record of `rayDamage` (100, a pedestrian's whole health); it spawns no projectile.
// Choices: a projectile or a ray ignores the colliders under the launcher's owner (the plane's own body) and
// triggers; an unknown weapon index fires nothing.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/weapons/PoolManager.h"

namespace platform::weapons {

struct LauncherWeapon {
    engine::Prefab projectile;
    float fireRate = 10.0f;  // shots per second
    float speed = 200.0f;
    float lifetime = 3.0f;
    bool rayShot = false;
    float range = 200.0f;
    float rayDamage = 100.0f;
};

class WeaponLauncher : public engine::MonoBehaviour {
public:
    std::vector<LauncherWeapon> weapons;
    std::vector<engine::Ref<engine::Transform>> muzzles;  // shots alternate between them
    engine::Ref<PoolManager> poolManager;
    engine::Ref<engine::GameObject> owner;  // its colliders are not struck; the launcher's root when unset
    int shotsFired = 0;

    // True when a shot left.
    bool Shoot(int index);

private:
    void RayShot(const LauncherWeapon& weapon, const engine::Transform& muzzle, engine::GameObject& shooter);
    std::vector<float> nextShot_;
    std::size_t nextMuzzle_ = 0;
};

// What a projectile does on striking something, instead of the kit's hit records.
class ProjectileHitHandler {
public:
    virtual ~ProjectileHitHandler() = default;
    virtual void OnProjectileHit(engine::GameObject& struck, const engine::Vector3& point) = 0;
};

class Projectile : public engine::MonoBehaviour {
public:
    static constexpr float kDirectDamage = 10.0f;
    static constexpr float kExplosionDamage = 100.0f;

    float speed = 200.0f;
    float directDamage = kDirectDamage;
    float explosionRadius = 0.0f;  // 0: no explosion
    float explosionDamage = kExplosionDamage;
    engine::Ref<engine::GameObject> owner;

    // Called by the launcher each time the projectile leaves the muzzle.
    void Launch(float launchSpeed, engine::GameObject* shooter);
    void Update() override;

    // Back to the pool (or destroyed when it has none).
    void Finish();

private:
    bool OwnedByShooter(const engine::Transform& struck) const;
    void DeliverHits(engine::GameObject& struck, const engine::Vector3& point);

    engine::Vector3 last_;
    bool flying_ = false;
};

}  // namespace platform::weapons
