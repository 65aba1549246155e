#pragma once
// What a collision callback receives: the other collider, its body and object, the contact points seen from
// the receiver (normals point from the other collider towards the receiver) and the relative velocity.
// Choice: relativeVelocity is the other body's velocity minus the receiver's, both taken before the step
// that made the contact, so an impact speed survives the solver. Exit events carry no contacts.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

class Collision {
public:
    Collider* collider() const { return collider_; }
    Rigidbody* rigidbody() const { return rigidbody_; }
    GameObject* gameObject() const;
    Transform* transform() const;
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    Vector3 impulse() const { return impulse_; }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    ContactPoint GetContact(int index) const;

private:
    friend class PhysicsWorld;
    Collider* collider_ = nullptr;
    Rigidbody* rigidbody_ = nullptr;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace engine
