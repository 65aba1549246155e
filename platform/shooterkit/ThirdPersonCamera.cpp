/*
 * Adds mouse movement to yaw and pitch each frame, then places the camera on its orbit around the
 * target. A lock tweens the yaw in the same field.
 */
#include "platform/shooterkit/ThirdPersonCamera.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace shooter_kit {

void ThirdPersonCamera::Lock(float seconds, float vertical) {
    if (!target) return;
    // Two running tweens would both write Horizontal.
    lock_.Kill();
    lock_ = engine::Tweens::To([this] { return Horizontal; }, [this](float v) { Horizontal = v; },
                               target->localEulerAngles().y + 5.0f, seconds);
    // The pitch jumps at once; only the yaw is eased.
    Vertical = vertical;
}

// The tween's callbacks hold this object's pointer, so it must not outlive the camera.
void ThirdPersonCamera::OnDestroy() { lock_.Kill(); }

void ThirdPersonCamera::LateUpdate() {
    Horizontal += engine::Input::GetAxis("Mouse X") * lookSpeed;
    Vertical = std::clamp(Vertical - engine::Input::GetAxis("Mouse Y") * lookSpeed, -40.0f, 80.0f);
    if (!target) return;
    const engine::Vector3 pivot = target->position() + engine::Vector3::up * height;
    const engine::Quaternion orbit = engine::Quaternion::Euler(Vertical, Horizontal, 0.0f);
    transform().SetPosition(pivot - orbit * engine::Vector3::forward * distance);
    transform().SetRotation(orbit);
}

}  // namespace shooter_kit
