#pragma once
// Orbits a target at `distance` with the yaw and pitch it had when it started, easing its position toward the
// orbit point after the frame's updates. Without a target it copies the pose of `position`. A rigid body on the
// object gets its rotation frozen so physics does not fight the orbit.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

class MouseOrbitScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 5.0f;
    float xSpeed = 2.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    float distanceMin = 0.5f;
    float distanceMax = 15.0f;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Transform> position;
    float x = 0.0f;
    float y = 0.0f;

    void Start() override;
    void LateUpdate() override;

    // One turn is taken off beyond ±360, then the angle is clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
};
