#pragma once
// A bullet aimed by the screen centre: when it starts it casts one ray along the main camera's view, hurts
// what the ray hits ("TakeDamage" 10; a pedestrian is killed outright) and then flies to that point, speeding
// up from `Speed` to `SpeedMax`, and is gone on arrival.
// Choices:
// - A ray that hits nothing sends no damage and leaves the bullet flying along the camera's forward to
//   `Range`, where it is destroyed, rather than toward the world origin.
// - The ray skips the owner's colliders (the hero's own body), as the bullet's collisions with them are off.
// - An "NPC" without a pedestrian component takes only the message.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

class CustomBulletScriptVarn : public engine::MonoBehaviour {
public:
    static constexpr int kDamage = 10;

    float Speed = 80.0f;
    float SpeedMax = 80.0f;
    float SpeedMult = 1.0f;
    float speedTemp = 0.0f;
    engine::Ref<engine::GameObject> Owner;
    engine::Vector3 AimPoint;
    engine::Prefab Explosion;
    int Range = 200;
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Vector3 target;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void ShootRay();
    bool aimed() const { return aimed_; }

private:
    bool aimed_ = false;
};
