/*
 * Flies the plane in two stages that share `roll`, `pitch`, `yaw`, `Speed` and `MoveSpeed`.
 * `Update` turns the axes and the last slider and brake values into those fields; `FixedUpdate`
 * turns them into the body's rotation and velocity, then lets yaw and extra speed fade. The slider
 * and brake events reach the plane only between `OnEnable` and `OnDisable`.
 */
#include "city/FlightSystem.h"

#include "city/PlaneVelocitySlider.h"
#include "city/ShootingButtonScript.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kWingDelay = 0.5f;
constexpr float kThrottleRate = 10.0f;
constexpr float kFixedAxisAngle = 1.0f;
constexpr float kSimpleHoldRate = 2.0f;
constexpr float kAutoPilotTurnFactor = 0.01f;
constexpr float kNearTarget = 0.00001f;

}  // namespace

// Fetched here because `OnEnable`, which runs before `Start`, already switches the audio on.
void FlightSystem::Awake() {
    m_Audio = GetComponent<engine::AudioSource>();
    m_RB = GetComponent<engine::Rigidbody>();
}

void FlightSystem::Start() {
    if (engine::Rigidbody* body = m_RB.get()) body->SetMass(Mess);
    // Starting from the current heading keeps the first physics steps from swinging the plane
    // towards the identity rotation.
    mainRot = transform().rotation();
}

void FlightSystem::OnEnable() {
    if (engine::AudioSource* audio = m_Audio.get()) audio->SetEnabled(true);
    slider_ = PlaneVelocitySlider::sliderValueChangedEvent.Subscribe(this, [this](float v) { GetVelocityInput(v); });
    brakes_ = ShootingButtonScript::brakeButtonClickedEvent.Subscribe(this, [this](bool down) { HandleBrakes(down); });
    OnFlightEnabledEvent.Raise(true);
    for (const auto& object : objectsToEnable)
        if (object) object->SetActive(true);
}

void FlightSystem::OnDisable() {
    if (engine::AudioSource* audio = m_Audio.get()) audio->SetEnabled(false);
    slider_.Reset();
    brakes_.Reset();
    OnFlightEnabledEvent.Raise(false);
}

void FlightSystem::Update() {
    const float horizontal = engine::Input::GetAxis(horizontalAxisName);
    const float vertical = engine::Input::GetAxis(verticalAxisName);
    axis = {horizontal, -vertical};
    // The default of true therefore lasts only until the first update; after that the velocity is
    // blended rather than set outright.
    DirectVelocity = false;
    yaw += horizontal * engine::Time::deltaTime() * SpeedYaw;
    if (!brakesDown) SpeedUp(flyingSliderValue);
    AxisControl(axis.x, axis.y);
    Speed = vertical != 0.0f ? settingSpeed : 0.0f;
}

// Eases both rates towards the stick, and back to 0 once it is centred. With `x` 1, `SpeedRoll` 3
// and a 0.02 s frame, roll goes from 0 to 0.06. The clamp on `t` stops a frame longer than 1 s
// from overshooting.
void FlightSystem::AxisControl(float x, float y) {
    const float rollLimit = LimitAxisControl.x;
    const float pitchLimit = SimpleControl ? LimitAxisControl.x : LimitAxisControl.y;
    const float t = Mathf::Clamp01(engine::Time::deltaTime());
    roll = Mathf::Lerp(roll, SpeedRoll * Mathf::Clamp(x, -rollLimit, rollLimit), t);
    pitch = Mathf::Lerp(pitch, SpeedPitch * Mathf::Clamp(y, -pitchLimit, pitchLimit), t);
}

void FlightSystem::TurnControl(float turn) { yaw += engine::Time::deltaTime() * turn * SpeedYaw; }

// The throttle scales how fast `MoveSpeed` nears `SpeedMax`: at 0.5 and a 0.02 s frame the factor
// is 0.1, so 10 becomes 15 with a maximum of 60. A throttle of 0 changes nothing.
void FlightSystem::SpeedUp(float delta) {
    if (delta < 0.0f) return;
    MoveSpeed = Mathf::Lerp(MoveSpeed, SpeedMax, delta * kThrottleRate * engine::Time::deltaTime());
}

void FlightSystem::SpeedUp() {
    MoveSpeed = Mathf::Lerp(MoveSpeed, SpeedMax, kThrottleRate * engine::Time::deltaTime());
}

void FlightSystem::FixedUpdate() {
    engine::Rigidbody* body = m_RB.get();
    if (!body) return;
    const float step = engine::Time::deltaTime();
    if (!AutoPilot) {
        // Multiplying on the right turns the plane about its own axes. The angles are degrees per
        // physics step, so the turn rate depends on the step length.
        mainRot = mainRot * Quaternion::Euler(pitch, yaw, -roll);
        if (SimpleControl) {
            Vector3 euler = mainRot.eulerAngles();
            if (FixedX) euler.x = kFixedAxisAngle;
            if (FixedY) euler.y = kFixedAxisAngle;
            if (FixedZ) euler.z = kFixedAxisAngle;
            mainRot = Quaternion::Slerp(mainRot, Quaternion::Euler(euler), kSimpleHoldRate * step);
        }
        // At the default `RotationSpeed` of 50 and a 0.02 s step the factor is 1, so the body
        // reaches `mainRot` at once; a lower value makes it lag.
        body->SetRotation(Quaternion::Slerp(body->rotation(), mainRot, step * RotationSpeed));
    } else if (FollowTarget) {
        // Two fields differ only in case: `positionTarget` trails `PositionTarget`, so a jump of
        // the goal does not jerk the plane.
        positionTarget = Vector3::Lerp(positionTarget, PositionTarget, step * DampingTarget);
        const Vector3 toTarget = positionTarget - body->position();
        mainRot = Quaternion::LookRotation(toTarget);
        Quaternion rotation = Quaternion::Slerp(body->rotation(), mainRot, step * RotationSpeed * kAutoPilotTurnFactor);
        // The direction is taken into the plane's own frame to choose the lean: a target fully to
        // the right (`d.x` 1) gives a roll of -10 degrees, one straight above a pitch of -2.
        const Vector3 local = Quaternion::Inverse(rotation) * toTarget;
        const Vector3 d = local.magnitude() < kNearTarget ? Vector3() : local.normalized();
        body->SetRotation(rotation * Quaternion::Euler(-2.0f * d.y, 0.0f, -10.0f * d.x));
    }

    const Vector3 target = (body->rotation() * Vector3::forward) * (Speed + MoveSpeed);
    body->SetVelocity(DirectVelocity ? target
                                     : Vector3::Lerp(body->velocity(), target, step * DampingVelocity));
    // Faded after use: without this a single yaw input would keep the plane turning, and throttle
    // speed would never sink back to `Speed`.
    yaw = Mathf::Lerp(yaw, 0.0f, step);
    MoveSpeed = Mathf::Lerp(MoveSpeed, Speed, step);
}

void FlightSystem::OpenWings(bool open) {
    if (!wings) return;
    if (open)
        Invoke("ShowWings", kWingDelay, [this] { ShowWings(true); });
    else
        ShowWings(false);
}

void FlightSystem::ShowWings(bool open) {
    engine::GameObject* w = wings.get();
    if (!w) return;
    // The object must be active before its animator can play.
    w->SetActive(true);
    if (auto* animator = w->GetComponent<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->Play(open ? "OpenWings" : "CloseWings");
    }
}
