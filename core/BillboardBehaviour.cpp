/*
 * Remembers the object's starting rotation, then each frame combines it with the main camera's
 * horizontal heading, looking the camera up again if it has gone.
 */
#include "core/BillboardBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace {
engine::Transform* MainCameraTransform() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? &cam->transform() : nullptr;
}
}  // namespace

void BillboardBehaviour::Awake() {
    _transform = &transform();
    _cameraTransform = MainCameraTransform();
    _initialRotation = transform().localRotation();
}

void BillboardBehaviour::Update() {
    if (!_cameraTransform) _cameraTransform = MainCameraTransform();
    if (!_cameraTransform || !_transform) return;
    const engine::Vector3 forward = _cameraTransform->forward();
    const float along = engine::Vector3::Dot(forward, engine::Vector3::up);
    if (engine::Mathf::Abs(along) >= 1.0f - 1e-6f) return;
    // Taking out the vertical part leaves the ground heading: a forward of (0, -0.6, 0.8) has
    // along = -0.6 and becomes (0, 0, 0.8).
    const engine::Vector3 heading = forward - engine::Vector3::up * along;
    _transform->SetLocalRotation(_initialRotation * engine::Quaternion::LookRotation(heading, engine::Vector3::up));
}
