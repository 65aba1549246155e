/*
 * Drives the vehicle in each physics step while it is on, easing a signed speed toward the
 * throttle and steering by it. The result goes to a dynamic rigid body, or else directly to the
 * transform.
 */
#include "platform/shooterkit/KitVehicle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace shooter_kit {

void KitVehicle::SetOn(bool on) {
    on_ = on;
    // The next driver starts from rest.
    if (!on) speed_ = 0.0f;
}

void KitVehicle::FixedUpdate() {
    if (!on_) return;
    const float dt = engine::Time::deltaTime();
    const float throttle = engine::Mathf::Clamp(engine::Input::GetAxis("Vertical"), -1.0f, 1.0f);
    const float steer = engine::Mathf::Clamp(engine::Input::GetAxis("Horizontal"), -1.0f, 1.0f);
    speed_ = engine::Mathf::MoveTowards(speed_, throttle * maxSpeed, acceleration * dt);
    // Steering reaches full strength at a quarter of maxSpeed: with 20, a speed of 2 gives 0.4 and
    // 5 gives 1. A standing vehicle does not turn.
    const float turn = steer * turnRate * dt * engine::Mathf::Clamp01(std::abs(speed_) / maxSpeed * 4.0f);
    engine::Transform& t = transform();
    // Reversing flips the turn, as with a real car.
    t.Rotate(engine::Vector3(0.0f, speed_ >= 0.0f ? turn : -turn, 0.0f), engine::Space::World);
    engine::Rigidbody* rb = GetComponent<engine::Rigidbody>();
    if (rb && !rb->isKinematic()) {
        engine::Vector3 v = t.forward() * speed_;
        // Keeps the vertical velocity so that falling goes on.
        v.y = rb->velocity().y;
        rb->SetVelocity(v);
    } else {
        t.SetPosition(t.position() + t.forward() * (speed_ * dt));
    }
}

bool KitInput::EnterVehicleButtonDown() { return engine::Input::GetButtonDown(kEnterVehicleButton); }

}  // namespace shooter_kit
