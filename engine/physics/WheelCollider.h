#pragma once
// One wheel of a ray-cast vehicle on the Rigidbody in its parents. Each physics step (before the step) a
// ray from the suspension top (the object's position plus center) along the body's down axis finds the
// ground; the spring and damper push the body up at the contact, and the tyre pushes along and across the
// wheel from the friction curves, the motor torque and the brake torque.
//
// Choices:
// - Not a Collider: the wheel is a ray, nothing else hits it.
// - Suspension force = spring * (compression - targetPosition * suspensionDistance) + damper * compression
//   speed, never pulling. Compression 0 is fully extended.
// - The tyre model is a rolling wheel: drive force motorTorque / radius, brake force brakeTorque / radius
//   (never reversing the wheel's ground speed within a step), both limited by the forward curve's extremum
//   times the load; the sideways force cancels sideways sliding, limited by the sideways curve. Slips are
//   the demanded force over the grip limit times the curve's extremum slip (forward) and the sideways speed
//   over the ground speed (sideways).
// - rpm follows the ground speed while grounded (plus spin when the drive exceeds grip); in the air it
//   spins up from the motor torque against the wheel's inertia (mass * radius^2 / 2) and the brakes.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
    // Coefficient at a slip: rises to the extremum, falls to the asymptote, flat after it.
    float Evaluate(float slip) const;
};

struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

class WheelCollider : public MonoBehaviour {
public:
    WheelCollider();

    float radius = 0.5f;
    float mass = 20.0f;
    float suspensionDistance = 0.3f;
    float wheelDampingRate = 0.25f;
    Vector3 center{0, 0, 0};
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    // Degrees about the body's up axis, positive turns right.
    float steerAngle = 0.0f;

    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // --- used by the physics world each step: first every wheel's probe, then every wheel's forces ---
    // Whether the wheel touches ground now (a ray, no forces).
    bool ProbeGround(PhysicsWorld& world);
    // The body the last probe pushes (attachedRigidbody() then).
    Rigidbody* probedBody() const { return probedBody_; }
    // Forces for the coming step of dt seconds. Nothing moves between the probes and this, so the body and
    // its pose are the ones the probe found.
    void PreStep(float dt, int groundedWheels);

private:
    Vector3 SuspensionTop() const;
    Vector3 BodyUp() const;

    // The body found up the parents, kept until a body joins or leaves the world or any parent changes.
    mutable Rigidbody* body_ = nullptr;
    mutable std::uint64_t bodyGeneration_ = ~0ull;
    mutable std::uint64_t bodyHierarchy_ = ~0ull;
    Rigidbody* probedBody_ = nullptr;
    Quaternion probedRotation_;  // the body's (or the wheel's) rotation at the probe
    WheelHit hit_;
    bool grounded_ = false;
    float compression_ = 0.0f;
    float rpm_ = 0.0f;
    float spinAngle_ = 0.0f;
    float hitDistance_ = 0.0f;
};

}  // namespace engine
