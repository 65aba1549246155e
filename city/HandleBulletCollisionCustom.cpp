/*
 * A hit runs in two stages: `Strike` picks one kind of damage for the struck object, then the
 * effect is spawned and the bullet retired. The second stage runs whatever `Strike` found.
 */
#include "city/HandleBulletCollisionCustom.h"

#include "city/DestroyablePedestrian.h"
#include "city/TrafficCarHealth.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Transform.h"
#include "platform/shooterkit/HitInfo.h"

void HandleBulletCollisionCustom::Strike(engine::GameObject& struck) {
    if (auto* car = struck.GetComponentInParent<TrafficCarHealth>(true)) {
        // A car that fails both tests is not finished with: the struck object goes on to the
        // checks below.
        if (car->gameObject().CompareTag("Police") || car->enabled()) {
            car->OnHit(shooter_kit::HitInfo::Of(kDamage));
            return;
        }
    }
    if (struck.CompareTag("NPC")) {
        if (auto* pedestrian = struck.GetComponentInParent<DestroyablePedestrian>())
            pedestrian->OnHit(shooter_kit::HitInfo::Of(kNpcDamage));
        // An NPC without a pedestrian component stops here too and gets no message.
        return;
    }
    // The cast matters because receivers such as `HumanoidAi` register this message with an int
    // parameter.
    struck.SendMessage("TakeDamage", static_cast<int>(kDamage), engine::SendMessageOptions::DontRequireReceiver);
}

void HandleBulletCollisionCustom::OnProjectileHit(engine::GameObject& struck, const engine::Vector3& /*point*/) {
    Strike(struck);
    // Looks again in case the component was not there at `Awake`.
    if (!objPool) objPool = GetComponent<platform::weapons::PooledObject>();
    if (Effect) {
        const engine::Vector3 at = transform().position();
        const engine::Quaternion rotation = transform().rotation();
        platform::weapons::PoolManager* pool = objPool ? objPool->pool.get() : nullptr;
        if (pool) {
            pool->Spawn(Effect, at, rotation, kEffectLifetime);
        } else if (engine::GameObject* effect = engine::Instantiate(Effect, at, rotation)) {
            engine::Destroy(effect, kEffectLifetime);
        }
    }
    // The bullet goes last, since the effect above takes its position and rotation.
    if (platform::weapons::PooledObject* pooled = objPool.get())
        pooled->Return();
    else
        engine::Destroy(&gameObject());
}
