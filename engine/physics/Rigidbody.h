#pragma once
// A Bullet rigid body under the object's solid colliders (its own and its children's, as one shape).
// A MonoBehaviour so that it follows activation: in the world while active and enabled.
//
// Choices:
// - The body's origin is the object's position; centerOfMass (local) moves the body's centre, it is not
//   computed from the colliders. Inertia comes from the shape's bounds.
// - drag and angularDrag follow the engine's meaning (velocity loses drag * dt per second, roughly) and map
//   to Bullet damping as 1 - exp(-drag).
// - Angular velocities are radians per second.
// - AddExplosionForce pushes at the centre of mass along (centre - (explosion - up * upwardsModifier)),
//   scaled by 1 - distance / radius (distance from the explosion to the centre); no push beyond the radius.
// - MovePosition/MoveRotation take effect at the next physics step; a kinematic body gets the velocity that
//   move implies, so contacts and triggers see it move.
// - A body without colliders still falls; it collides with nothing.
// - The body's collision layer is its object's layer.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct RigidbodyState;

class Rigidbody : public MonoBehaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    int constraints() const { return constraints_; }
    void SetConstraints(int flags);
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const Vector3& local);
    Vector3 worldCenterOfMass() const;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    // Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // The body's pose; setting teleports at once (no sweep).
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    // --- used by the physics world ---
    RigidbodyState& state() const { return *state_; }
    bool inWorld() const;
    // Pushes mass, damping, constraints and the kinematic flag to the Bullet body.
    void ApplyMassProps();

private:

    std::unique_ptr<RigidbodyState> state_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = 0;
    Vector3 centerOfMass_{0, 0, 0};
    // Values set before the body is in the world.
    Vector3 pendingVelocity_{0, 0, 0};
    Vector3 pendingAngularVelocity_{0, 0, 0};
};

}  // namespace engine
