#pragma once
// Chase camera with a line of sight: pitch (the target's plus `Angle`) and yaw follow the target's by critically
// damped smoothing, and the camera sits `distance` behind a pivot `height` above the target, or in front of the
// first collider on `lineOfSightMask` that blocks the way back. Without a target it stays where it is.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class FishCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    float smooth = 0.3f;
    float distance = 5.0f;
    float height = 1.0f;
    float Angle = 20.0f;
    int lineOfSightMask = 0;
    int Switch = 0;
    float xVelocity = 0.0f;
    float yVelocity = 0.0f;

    void Update() override;
};
