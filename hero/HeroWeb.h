#pragma once
// The kit character's web projectile: flies straight along its forward at `speed` and sticks to the first
// thing it touches. A pedestrian is knocked out, a traffic car is wrecked (when it has a wreck model), a
// humanoid enemy takes heavy damage; the web goes 1 s after the contact.
// Choices: points are paid only while the scene manager exists; a web that touches nothing is destroyed
// 10 s after it was thrown instead of flying on for ever.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

class HeroWeb : public engine::MonoBehaviour {
public:
    static constexpr float kStickSeconds = 1.0f;
    static constexpr float kMissSeconds = 10.0f;
    static constexpr float kEffectSeconds = 1.2f;
    static constexpr int kHitPoints = 20;
    static constexpr float kEnemyDamage = 100.0f;

    float speed = 10.0f;
    engine::Ref<engine::Rigidbody> rb;
    bool stop = false;
    engine::Prefab explosion;
    engine::Ref<engine::BoxCollider> m_BoxCollider;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;

private:
    void Stick(engine::Transform& to);
    void SpawnEffect(engine::Transform& on);
    void SwitchColliderOff();
    void Expire();
    bool touched_ = false;
};
