/*
 * Ties a collider's lifetime and settings to the physics world, and works out where its shape
 * stands. Enabling adds it, disabling or destroying removes it, and a changed setting rebuilds the
 * shape only while it is in the world. Poses are read from the transform at the moment of the
 * call, so bounds follow a moved object at once.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const { return collider_ ? &collider_->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider_ ? &collider_->transform() : nullptr; }
ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) return {};
    return contacts_[static_cast<std::size_t>(index)];
}

btTransform PoseOf(const Transform& t) { return toBullet(t.position(), t.rotation()); }

// The offset is multiplied on the right, so it is applied in the object's rotated frame; for
// controllers that frame keeps the world axes. Scale is absent because BuildShape already put it
// into the shape.
btTransform ShapePose(const Collider& c) {
    // Character controllers stand upright whatever their object's rotation.
    if (c.isController()) return btTransform(btQuaternion::getIdentity(), toBullet(c.transform().position())) * c.state().offset;
    return PoseOf(c.transform()) * c.state().offset;
}

Collider::Collider() : state_(std::make_unique<ColliderState>()) { state_->owner = this; }

Collider::~Collider() {
    if (state_->inWorld)
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(*this);
}

bool Collider::inWorld() const { return state_->inWorld; }

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (state_->inWorld) return state_->attached;
    return nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (!state_->inWorld) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RebuildCollider(*this);
}

Bounds Collider::bounds() const {
    if (!state_->inWorld || !state_->shape) return Bounds();
    btVector3 lo, hi;
    state_->shape->getAabb(ShapePose(*this), lo, hi);
    Bounds b;
    b.SetMinMax(fromBullet(lo), fromBullet(hi));
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const { return bounds().ClosestPoint(position); }

// Relies on ClosestPoint returning the point itself when inside. The limit is a squared length, so
// 1e-8 means 0.0001 units. Bounds-based colliders answer false, since their box also covers space
// outside the shape.
bool Collider::ContainsPoint(const Vector3& position) const {
    if (!exactClosestPoint()) return false;
    return (ClosestPoint(position) - position).sqrMagnitude() < 1e-8f;
}

}  // namespace engine
