#pragma once
// Turns its object about the vertical axis with the main camera's heading, keeping its authored tilt: local
// rotation = rotation when it woke × look rotation along the camera's forward flattened onto the ground.
// A camera looking straight up or down has no heading; the object then keeps its last rotation. "Straight" is
// taken to within 1e-6 of the dot product, since an Euler pitch of 90° leaves a rounding residue that would
// otherwise give a random heading. The camera is the main one when it wakes, looked up again while there is none.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

class BillboardBehaviour : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _cameraTransform;
    engine::Quaternion _initialRotation = engine::Quaternion::identity;

    void Awake() override;
    void Update() override;
};
