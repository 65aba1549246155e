#pragma once
// A traffic car's health: shots, blows, launcher hits and "Bullet" contacts wear it down; at 0 the car is
// destroyed (points, the violence report or the van's quest message, the wreck events, the wreck in its place).
// Choices:
// - The per-car `trafficCarDestroyedEvent` is never raised by the destruction step, so its listeners (the van
//   script, a pickup spawner) do not react: raising it would send "Destroyed:Van" twice for a van.
// - `DestroyThisCar` acts once per destruction: further damage while the car is destroyed does nothing.
//   Enabling the car object again re-arms it; it keeps its spent health, so the next damage destroys it again.
#include <string>

#include "city/TrafficCarType.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "hero/IHitable.h"
#include "platform/shooterkit/HitInfo.h"

class VehicleComponents;

class TrafficCarHealth : public engine::MonoBehaviour, public QRV::IHitable {
public:
    static inline engine::Event<engine::Transform*> trafficCarDestroyedEv;
    static inline engine::Event<engine::Transform*> trafficCarDisabledEv;

    static constexpr int kDestroyPoints = 100;
    static constexpr int kBulletContactDamage = 5;
    static constexpr const char* kBulletTag = "Bullet";

    // --- scene values ---
    bool isGangstersVan = false;
    TrafficCarType m_carType = TrafficCarType::NONE;
    float _Health = 50.0f;
    engine::Ref<engine::GameObject> destroyableCar;

    engine::Action<> onDestroy;
    engine::Event<TrafficCarType> trafficCarDestroyedEvent;

    float currentHealth = 0.0f;
    engine::Ref<VehicleComponents> m_CarComponents;
    bool messageSent = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // The amount is truncated toward zero; fire and the point are ignored.
    void ApplyDamage(float amount, bool fire, const engine::Vector3& meleeHitPoint) override;
    // A kit projectile's record; a gangster van dies at the first one whatever its damage.
    void OnHit(const shooter_kit::HitInfo& hit);
    void OnHit(int damage);
    void DestroyThisCar();

    bool isDestroyed() const { return destroyed_; }

private:
    void Subtract(float amount);
    bool destroyed_ = false;
};
