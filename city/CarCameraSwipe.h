#pragma once
// A camera pivot the player swipes round a car: a press starts the swipe, dragging turns the pivot about the
// world's up axis, and `resetDelay` seconds after the last touch it eases back to where it started.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class CarCameraSwipe : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> cameraPivot;
    float rotationSpeed = 5.0f;
    float resetDelay = 3.0f;
    float resetSpeed = 2.0f;
    engine::Vector3 startTouchPos;
    float lastInteractionTime = 0.0f;
    engine::Quaternion originalRotation = engine::Quaternion::identity;
    bool isSwiping = false;

    void Start() override;
    void Update() override;
};
