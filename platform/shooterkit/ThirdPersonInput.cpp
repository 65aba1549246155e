/*
 * Turns the movement axes into a camera-relative wish direction for the motor and passes on jump
 * presses.
 */
#include "platform/shooterkit/ThirdPersonInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace shooter_kit {

void ThirdPersonInput::Awake() {
    if (!motor) motor = GetComponent<CharacterMotor>();
}

engine::Vector3 ThirdPersonInput::CameraRelative(float horizontal, float vertical) const {
    engine::Vector3 forward = cameraTransform ? cameraTransform->forward() : engine::Vector3::forward;
    engine::Vector3 right = cameraTransform ? cameraTransform->right() : engine::Vector3::right;
    // Flattening before normalizing keeps a camera's pitch from slowing the movement.
    forward.y = 0.0f;
    right.y = 0.0f;
    const engine::Vector3 wish = forward.normalized() * vertical + right.normalized() * horizontal;
    return wish.sqrMagnitude() > 1e-8f ? wish.normalized() : engine::Vector3::zero;
}

void ThirdPersonInput::UpdateRotation() {
    if (!motor) return;
    // The 0.5 is normalized away, so this yields a full run of length 2 along the camera's
    // heading.
    motor->movementInput = CameraRelative(0.0f, 0.5f) * 2.0f;
    minimumDuration = 0.0f;
    slowed = false;
}

void ThirdPersonInput::ActivatFist(bool show) {
    if (motor) motor->ShowWeapon(show);
}

void ThirdPersonInput::Update() {
    // The motor keeps its last movementInput while input is ignored.
    if (!motor || ignoreAllInputsExceptCamera) return;
    const float h = engine::Input::GetAxis("Horizontal");
    const float v = engine::Input::GetAxis("Vertical");
    // Capped so that diagonals are no faster: both axes at 1 give 1.41, cut to 1 and a length of
    // 2; a single axis at 0.5 gives 1.
    const float amount = std::min(1.0f, std::sqrt(h * h + v * v));
    motor->movementInput = CameraRelative(h, v) * (2.0f * amount);
    if (engine::Input::GetButtonDown("Jump")) motor->Jump();
}

}  // namespace shooter_kit
