#pragma once
// The tracer of an enemy's shot: flies from the muzzle to what the shot line hit and vanishes there, or after
// 0.8 s on the way. It deals no damage; the line cast that spawned it already did.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CustomBulletScript : public engine::MonoBehaviour {
public:
    static constexpr float kLifeSeconds = 0.8f;
    static constexpr float kArriveDistance = 1.5f;

    int damage = 0;
    engine::Ref<engine::Transform> target;
    float speed = 50.0f;

    void Start() override;
    void Update() override;

private:
    void Expire();
    bool gone_ = false;
};
