#pragma once
// Follows a target at the offset it had when the follow started, smoothed per physics step, looking at it.
// Inside a trigger tagged "Finish" the camera never moves back along z; leaving any trigger lifts that.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class OffsetCameraFollow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    float smoothing = 5.0f;
    bool zMove = false;  // set true when it starts
    engine::Vector3 offset;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
