#pragma once
// What a plane bullet does to what it strikes, first match wins: a police car loses 10 whether or not its
// health is enabled, another traffic car only when its health is enabled, a pedestrian ("NPC") gets a hit
// record of damage 0 (it finishes only one already at zero health), anything else the message "TakeDamage"
// with 10. Then the impact effect (through the launcher's pool for 3 s when there is one) and the bullet goes
// back to its pool.
// Choice: the struck object is the collider's object or the nearest parent carrying the car's health or the
// pedestrian, so a car hit on a child collider still counts.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "platform/weapons/PoolManager.h"
#include "platform/weapons/WeaponLauncher.h"

class HandleBulletCollisionCustom : public engine::MonoBehaviour, public platform::weapons::ProjectileHitHandler {
public:
    static constexpr float kDamage = 10.0f;
    static constexpr float kNpcDamage = 0.0f;
    static constexpr float kEffectLifetime = 3.0f;

    engine::Ref<platform::weapons::PooledObject> objPool;
    engine::Prefab Effect;

    void Awake() override { objPool = GetComponent<platform::weapons::PooledObject>(); }
    void OnProjectileHit(engine::GameObject& struck, const engine::Vector3& point) override;
    void Strike(engine::GameObject& struck);
};
