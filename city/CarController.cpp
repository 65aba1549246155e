/*
 * Turns driver input into wheel torques, brakes and steering angles, and switches the car between
 * its parked and drivable state. Move is the drive step and is called from outside; FixedUpdate
 * only fades the lights, using the inputs and gear that Move stored. The order inside Move
 * matters, because later stages overwrite or correct what earlier ones set. m_CurrentTorque links
 * one step to the next: traction control adjusts it at the end of a step and ApplyDrive spends it
 * in the following one.
 */
#include "city/CarController.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsTypes.h"

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kDrivenMass = 800.0f;
constexpr float kTrafficMass = 2500.0f;
constexpr float kLightOn = 8.0f;
// Change per physics step, so a full fade between 0 and 8 takes 16 steps.
constexpr float kLightStep = 0.5f;

// Rises fast and then flattens: 0.2 gives 0.36 and 0.4 gives 0.64.
float CurveFactor(float factor) { return 1.0f - (1.0f - factor) * (1.0f - factor); }
// Does not clamp, so a value outside 0..1 lands outside the two ends.
float ULerp(float from, float to, float value) { return (1.0f - value) * from + value * to; }

void SetBehaviours(const std::vector<engine::Ref<engine::Behaviour>>& list, bool enabled) {
    for (const auto& ref : list)
        if (engine::Behaviour* b = ref.get()) b->SetEnabled(enabled);
}

void StepLight(engine::Light* light, float target) {
    if (!light) return;
    const float current = light->intensity;
    // Snapping to the target within one step prevents overshoot and lets a fading light reach
    // exactly 0, which the test below needs to switch it off.
    light->intensity = std::abs(target - current) <= kLightStep ? target
                                                                : current + (target > current ? kLightStep : -kLightStep);
    light->SetEnabled(light->intensity != 0.0f);
}

}  // namespace

void CarController::Awake() {
    m_Rigidbody = GetComponent<engine::Rigidbody>();
    // An obstacle assigned beforehand is kept; the lookup only fills an empty reference.
    if (!m_NavMeshObstacle) m_NavMeshObstacle = GetComponent<engine::NavMeshObstacle>();
}

void CarController::OnEnable() { Instance = this; }

void CarController::Start() {
    m_WheelMeshLocalRotations.clear();
    for (const auto& mesh : m_WheelMeshes) {
        if (engine::GameObject* go = mesh.get()) {
            m_WheelMeshLocalRotations.push_back(go->transform().localRotation());
            go->SetActive(true);
        }
    }
    if (engine::WheelCollider* first = Wheel(0))
        if (engine::Rigidbody* rb = first->attachedRigidbody()) rb->SetCenterOfMass(m_CentreOfMassOffset);
    for (const auto& wheel : m_WheelColliders)
        if (engine::WheelCollider* w = wheel.get()) w->SetEnabled(true);
    // Replaces whatever value the field was given before Start.
    m_MaxHandbrakeTorque = std::numeric_limits<float>::max();
    // The stronger the traction control, the less torque the car starts with: of 2500, a setting
    // of 1 leaves 0, 0.4 leaves 1500 and 0 leaves all of it. AdjustTorque then builds it up while
    // the wheels grip.
    m_CurrentTorque = m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
    // Gives SteerHelper a real heading to compare with, so its first step doesn't see a false
    // turn.
    m_OldRotation = transform().eulerAngles().y;
}

void CarController::FixedUpdate() { UpdateLights(); }

// The fade runs in FixedUpdate, which stops with the component, so the lights are put out at once
// here.
void CarController::OnDisable() {
    for (auto* list : {&brakeLights, &reverseLights})
        for (const auto& ref : *list)
            if (engine::Light* light = ref.get()) {
                light->intensity = 0.0f;
                light->SetEnabled(false);
            }
}

// Gives null for an index past the list as well as for an empty slot, so cars with fewer wheels
// work as long as callers test the result. The index must not be negative.
engine::WheelCollider* CarController::Wheel(int i) const {
    return i < static_cast<int>(m_WheelColliders.size()) ? m_WheelColliders[static_cast<std::size_t>(i)].get()
                                                          : nullptr;
}

// In miles per hour whatever m_SpeedType says; 10 m/s reads as about 22.4. The thresholds in
// ApplyDrive and UpdateLights are therefore in miles per hour too.
float CarController::CurrentSpeed() const {
    const engine::Rigidbody* rb = m_Rigidbody.get();
    return rb ? rb->velocity().magnitude() * kMilesPerHour : 0.0f;
}

void CarController::DisableTraffic(bool disable) {
    engine::GameObject& car = gameObject();
    // The own tag is saved only while the car isn't yet tagged "Player", so a repeated call can't
    // overwrite it with "Player".
    if (disable && !car.CompareTag("Player")) {
        tagBeforeDrive_ = car.tag();
        // From here on, a search for the "Player" tag can find this car.
        car.SetTag("Player");
    } else if (!disable && car.CompareTag("Player") && !tagBeforeDrive_.empty()) {
        car.SetTag(tagBeforeDrive_);
        tagBeforeDrive_.clear();
    }
    // After its first full switch, a cop car with the count at 1 toggles only componentsToEnable;
    // its mass, constraints and wheels stay as they are.
    if (enabledCount == 1 && copVehicle) {
        SetBehaviours(componentsToEnable, disable);
        return;
    }
    DisableTrafficComponents(disable);
    // Set after the full switch, so the first call still goes through it.
    if (!enableComponentsOnceDisabled && enabledCount == 0) enabledCount = 1;
}

void CarController::DisableTrafficComponents(bool disable, bool enableTrafficComponents) {
    if (engine::Behaviour* despawn = despawnScript.get()) despawn->SetEnabled(!disable);
    if (engine::Rigidbody* rb = m_Rigidbody.get()) {
        rb->SetMass(disable ? kDrivenMass : kTrafficMass);
        // Both states stay non-kinematic; the parked car is held by its constraints instead.
        rb->SetIsKinematic(false);
        rb->SetConstraints(disable ? engine::RigidbodyConstraintsNone : engine::FreezeAll);
        // Frozen axes keep whatever speed the body had; a parked car must not roll on.
        if (!disable) {
            rb->SetVelocity(Vector3());
            rb->SetAngularVelocity(Vector3());
        }
    }
    if (engine::NavMeshObstacle* obstacle = m_NavMeshObstacle.get()) obstacle->SetEnabled(disable);
    // A car the hero has driven does not rejoin the traffic.
    SetBehaviours(carComponentsToDisableDuringDrive, enableTrafficComponents);
    SetBehaviours(componentsToEnable, disable);
    if (!driveOnlyVehicle)
        for (const auto& mesh : m_WheelMeshes)
            if (engine::GameObject* go = mesh.get()) go->SetActive(disable);
    for (const auto& wheel : wheelCollidersToDisableDuringDrive)
        if (engine::Component* c = wheel.get()) c->gameObject().SetActive(!disable);
    // Disabling this component also stops the light updates, and OnDisable puts the lights out.
    // The loop below still runs and turns the wheel colliders off.
    if (!disable) SetEnabled(false);
    for (const auto& wheel : m_WheelColliders)
        if (engine::WheelCollider* w = wheel.get()) w->SetEnabled(disable);
}

void CarController::EnableTrafficComponentsOnly() { SetBehaviours(carComponentsToDisableDuringDrive, true); }

void CarController::SetWheelMeshes(const std::vector<engine::Component*>& components) {
    // Drops the earlier meshes and leaves four empty slots. A slot stays empty when its component
    // is null or has no child, and Move skips it.
    m_WheelMeshes.assign(4, {});
    for (std::size_t i = 0; i < components.size() && i < 4; ++i) {
        engine::Component* c = components[i];
        if (c && c->transform().childCount() > 0) m_WheelMeshes[i] = &c->transform().GetChild(0)->gameObject();
    }
}

// Steering comes first, then drive and brakes, the speed cap, the handbrake, revs, gears,
// downforce and traction control. Without a rigidbody the stages that need one do nothing.
void CarController::Move(float steering, float accel, float footbrake, float handbrake) {
    for (std::size_t i = 0; i < m_WheelMeshes.size() && i < m_WheelColliders.size(); ++i) {
        engine::WheelCollider* wheel = m_WheelColliders[i].get();
        engine::GameObject* mesh = m_WheelMeshes[i].get();
        if (!wheel || !mesh) continue;
        Vector3 position;
        engine::Quaternion rotation;
        // Copies the collider's simulated pose to the visible wheel, so the mesh shows steering,
        // spin and suspension travel.
        wheel->GetWorldPose(position, rotation);
        mesh->transform().SetPositionAndRotation(position, rotation);
    }
    steering = Mathf::Clamp(steering, -1.0f, 1.0f);
    m_AccelInput = accel = Mathf::Clamp(accel, 0.0f, 1.0f);
    // Only the negative half counts and its sign is flipped: -0.6 becomes 0.6, while 0.6 becomes
    // 0. A caller can thus pass one axis as both accel and footbrake.
    m_BrakeInput = footbrake = -1.0f * Mathf::Clamp(footbrake, -1.0f, 0.0f);
    handbrake = Mathf::Clamp(handbrake, 0.0f, 1.0f);

    m_SteerAngle = steering * m_MaximumSteerAngle;
    for (int i = 0; i < 2; ++i)
        if (engine::WheelCollider* w = Wheel(i)) w->steerAngle = m_SteerAngle;

    SteerHelper();
    ApplyDrive(accel, footbrake);
    CapSpeed();
    // Must follow ApplyDrive, which writes brakeTorque on all the wheels and would wipe out the
    // handbrake. That same write releases the rear wheels on the first step without it.
    if (handbrake > 0.0f) {
        const float torque = handbrake * m_MaxHandbrakeTorque;
        for (int i = 2; i < 4; ++i)
            if (engine::WheelCollider* w = Wheel(i)) w->brakeTorque = torque;
    }
    CalculateRevs();
    GearChanging();
    if (engine::Rigidbody* rb = m_Rigidbody.get())
        rb->AddForce(-transform().up() * (m_Downforce * rb->velocity().magnitude()));
    TractionControl();
}

void CarController::SteerHelper() {
    for (int i = 0; i < 4; ++i) {
        engine::WheelCollider* w = Wheel(i);
        // Returning here also leaves m_OldRotation at the last heading with all four wheels down.
        if (!w || !w->isGrounded()) return;  // no grip, no assistance
    }
    const float heading = transform().eulerAngles().y;
    float change = heading - m_OldRotation;
    // Takes the short way across north: from 359 to 1 the difference is -358, which becomes 2.
    if (change > 180.0f) change -= 360.0f;
    if (change < -180.0f) change += 360.0f;
    // A jump of 10 degrees or more, such as after a spin in the air, doesn't bend the velocity;
    // the heading is still stored below. A change of 2 degrees with the default 0.644 turns the
    // velocity by about 1.29.
    if (std::abs(change) < 10.0f) {
        if (engine::Rigidbody* rb = m_Rigidbody.get()) {
            const engine::Quaternion turn = engine::Quaternion::AngleAxis(change * m_SteerHelper, Vector3(0, 1, 0));
            rb->SetVelocity(turn * rb->velocity());
        }
    }
    m_OldRotation = heading;
}

void CarController::ApplyDrive(float accel, float footbrake) {
    if (m_CarDriveType == CarDriveType::FourWheelDrive) {
        // At full accelerator and the full 2500, each of the four wheels gets 625; with two driven
        // wheels each gets 1250.
        const float thrust = accel * (m_CurrentTorque / 4.0f);
        for (int i = 0; i < 4; ++i)
            if (engine::WheelCollider* w = Wheel(i)) w->motorTorque = thrust;
    } else {
        const float thrust = accel * (m_CurrentTorque / 2.0f);
        const int first = m_CarDriveType == CarDriveType::FrontWheelDrive ? 0 : 2;
        for (int i = first; i < first + 2; ++i)
            if (engine::WheelCollider* w = Wheel(i)) w->motorTorque = thrust;
    }
    const engine::Rigidbody* rb = m_Rigidbody.get();
    const Vector3 velocity = rb ? rb->velocity() : Vector3();
    // The length test comes first because a standing car has no direction to measure an angle
    // from.
    const bool goingForward = velocity.magnitude() > 0.0f && Vector3::Angle(transform().forward(), velocity) < 50.0f;
    for (int i = 0; i < 4; ++i) {
        engine::WheelCollider* w = Wheel(i);
        if (!w) continue;
        // The same pedal brakes a car rolling forward above 5 mph and otherwise reverses it. At
        // 0.5 it gives a brake torque of 10000 in the first case and a motor torque of -250 in the
        // second, replacing the thrust set above.
        if (CurrentSpeed() > 5.0f && goingForward) {
            w->brakeTorque = m_BrakeTorque * footbrake;
        } else if (footbrake > 0.0f) {
            w->brakeTorque = 0.0f;
            w->motorTorque = -m_ReverseTorque * footbrake;
        } else {
            w->brakeTorque = 0.0f;
        }
    }
}

void CarController::CapSpeed() {
    engine::Rigidbody* rb = m_Rigidbody.get();
    if (!rb) return;
    const float unit = m_SpeedType == SpeedType::MPH ? kMilesPerHour : kKilometresPerHour;
    const float speed = rb->velocity().magnitude() * unit;
    // Keeps the direction and shortens the velocity, converting the limit back to metres per
    // second: 200 mph is about 89.4.
    if (speed > m_Topspeed) rb->SetVelocity(rb->velocity().normalized() * (m_Topspeed / unit));
}

// Each gear covers a fifth of the top speed. With a top speed of 200, gear 1 spans 40 to 80, so 90
// shifts up to gear 2. The gear stays within 0..4.
void CarController::GearChanging() {
    const float f = std::abs(CurrentSpeed() / MaxSpeed());
    const float upGearLimit = (1.0f / kNoOfGears) * static_cast<float>(m_GearNum + 1);
    const float downGearLimit = (1.0f / kNoOfGears) * static_cast<float>(m_GearNum);
    if (m_GearNum > 0 && f < downGearLimit) --m_GearNum;
    if (f > upGearLimit && m_GearNum < kNoOfGears - 1) ++m_GearNum;
}

// Runs before GearChanging, so the revs belong to the gear held on entry. With the default
// boundary of 1, gear 2 spans 0.64 to 1, and a gear factor of 0.5 gives 0.82.
void CarController::CalculateRevs() {
    const float f = 1.0f / kNoOfGears;
    const float target = Mathf::InverseLerp(f * static_cast<float>(m_GearNum), f * static_cast<float>(m_GearNum + 1),
                                            std::abs(CurrentSpeed() / MaxSpeed()));
    m_GearFactor = Mathf::Lerp(m_GearFactor, target, engine::Time::deltaTime() * 5.0f);
    const float gearNumFactor = static_cast<float>(m_GearNum) / kNoOfGears;
    const float revsRangeMin = ULerp(0.0f, m_RevRangeBoundary, CurveFactor(gearNumFactor));
    const float revsRangeMax = ULerp(m_RevRangeBoundary, 1.0f, gearNumFactor);
    m_Revs = ULerp(revsRangeMin, revsRangeMax, m_GearFactor);
}

void CarController::TractionControl() {
    engine::WheelHit hit;
    // Wheels without ground contact are left out, so a car in the air keeps its torque.
    auto check = [&](int i) {
        if (engine::WheelCollider* w = Wheel(i); w && w->GetGroundHit(hit)) AdjustTorque(hit.forwardSlip);
    };
    switch (m_CarDriveType) {
        case CarDriveType::FourWheelDrive:
            for (int i = 0; i < 4; ++i) check(i);
            break;
        case CarDriveType::RearWheelDrive:
            check(2);
            check(3);
            break;
        case CarDriveType::FrontWheelDrive:
            check(0);
            check(1);
            break;
    }
}

// Called once per grounded driven wheel, so the change adds up: four gripping wheels regain 40 a
// step at the default setting, and 2500 is reached from 0 in 63 steps.
void CarController::AdjustTorque(float forwardSlip) {
    if (forwardSlip >= m_SlipLimit && m_CurrentTorque >= 0.0f) {
        m_CurrentTorque -= 10.0f * m_TractionControl;
    } else {
        m_CurrentTorque += 10.0f * m_TractionControl;
        if (m_CurrentTorque > m_FullTorqueOverAllWheels) m_CurrentTorque = m_FullTorqueOverAllWheels;
    }
}

void CarController::UpdateLights() {
    // Both lists need at least one entry, or neither kind of light is updated.
    if (brakeLights.empty() || reverseLights.empty()) return;
    const float speed = CurrentSpeed();
    // Below 1 mph the brake lights come on without the pedal, so a standing car shows them.
    const float brakeTarget = (m_BrakeInput > 0.0f || m_AccelInput < 0.0f || speed < 1.0f) ? kLightOn : 0.0f;
    const float reverseTarget = (speed > 2.0f && m_GearNum == 0) ? kLightOn : 0.0f;
    for (std::size_t i = 0; i < 2; ++i) {
        if (i < brakeLights.size()) StepLight(brakeLights[i].get(), brakeTarget);
        if (i < reverseLights.size()) StepLight(reverseLights[i].get(), reverseTarget);
    }
}
