/*
 * Blends a camera from a starting pose to one that follows and looks at its targets. Awake makes
 * sure the object has a camera, OnEnable stores the starting pose and restarts the blend, and
 * LateUpdate moves the view each frame.
 */
#include "platform/camerarig/VirtualCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace platform::camerarig {

using engine::Quaternion;
using engine::Vector3;

float VirtualCamera::ReadInputAxis(const std::string& axis) {
    if (GetInputAxis) return GetInputAxis(axis);
    return engine::Input::GetAxis(axis);
}

void VirtualCamera::Awake() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) camera = gameObject().AddComponent<engine::Camera>();
    camera->depth = kDepth;
}

void VirtualCamera::OnEnable() {
    blendElapsed_ = 0.0f;
    engine::Camera* main = engine::Camera::main();
    // Without another main camera to start from, the blend begins at the target pose.
    const engine::Transform* start = main && &main->gameObject() != &gameObject() ? &main->transform() : nullptr;
    fromPosition_ = start ? start->position() : TargetPosition();
    fromRotation_ = start ? start->rotation() : TargetRotation(fromPosition_);
    transform().SetPositionAndRotation(fromPosition_, fromRotation_);
}

Vector3 VirtualCamera::TargetPosition() const {
    if (!follow) return transform().position();
    return follow->position() + follow->rotation() * followOffset;
}

Quaternion VirtualCamera::TargetRotation(const Vector3& from) const {
    if (!lookAt) return transform().rotation();
    const Vector3 along = lookAt->position() - from;
    // Within 0.001 units of the target there is no usable direction, so the current rotation
    // stays.
    if (along.sqrMagnitude() < 1e-6f) return transform().rotation();
    return Quaternion::LookRotation(along);
}

void VirtualCamera::LateUpdate() {
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) camera->farClipPlane = m_Lens.FarClipPlane;
    // Capped at blendTime: with 0.5, an elapsed 0.25 gives t = 0.5, and from 0.5 on the view sits
    // on its target.
    blendElapsed_ = std::min(blendTime, blendElapsed_ + engine::Time::unscaledDeltaTime());
    const float t = std::clamp(blend(), 0.0f, 1.0f);
    const Vector3 target = TargetPosition();
    const Vector3 position = Vector3::Lerp(fromPosition_, target, t);
    // Aims from the blended position, not the final one, because that is where the camera stands
    // this frame.
    const Quaternion rotation = Quaternion::Slerp(fromRotation_, TargetRotation(position), t);
    transform().SetPositionAndRotation(position, rotation);
}

}  // namespace platform::camerarig
