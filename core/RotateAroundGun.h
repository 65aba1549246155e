#pragma once
// The store's weapon preview: faces the viewer when enabled (yaw 180), turns with a horizontal drag ("Mouse X"
// × speed) and spins slowly on its own (20 degrees a second) while `canRotate`.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"

class RotateAroundGun : public engine::MonoBehaviour {
public:
    static constexpr float kSpin = 20.0f;  // degrees per second

    bool canRotate = true;
    float speed = 50.0f;
    bool rotationInitilized = false;  // not read
    engine::Quaternion rotaion;       // not read

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void RotateSetting(bool vsl) { canRotate = vsl; }
};
