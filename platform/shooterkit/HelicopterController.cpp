/*
 * Moves the helicopter's transform straight from the input axes, scaled by frame time, above a
 * floor taken from its height at Start.
 */
#include "platform/shooterkit/HelicopterController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"

namespace shooter_kit {

void HelicopterController::Start() { groundY_ = transform().position().y; }

void HelicopterController::Update() {
    const float dt = engine::Time::deltaTime();
    const float forward = engine::Input::GetAxis("Vertical");
    const float turn = engine::Input::GetAxis("Horizontal");
    const float climb = engine::Input::GetAxis("UpDown");
    engine::Transform& t = transform();
    // Multiplying the yaw from the left turns about the world's up axis, even when the helicopter
    // is tilted.
    t.SetRotation(engine::Quaternion::Euler(0.0f, turn * turnSpeed * dt, 0.0f) * t.rotation());
    engine::Vector3 position = t.position() + t.forward() * (forward * forwardSpeed * dt);
    // With minHeight 0 it cannot sink below its starting height.
    position.y = std::max(groundY_ + minHeight, position.y + climb * climbSpeed * dt);
    t.SetPosition(position);
}

}  // namespace shooter_kit
