/*
 * Holds the body's settings as plain fields and mirrors them onto the Bullet body kept in
 * RigidbodyState, which PhysicsWorld takes in and out of the simulation. Mass, damping and
 * constraints go through ApplyMassProps, while a new kinematic flag or centre of mass makes the
 * body re-enter the world. Velocities are read from Bullet while the body is in the world; the
 * pending copies carry them across a disable and enable. Forces and torques are dropped without
 * notice when the body is out of the world or kinematic.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The raw back pointer stays valid because the state is owned by this object.
Rigidbody::Rigidbody() : state_(std::make_unique<RigidbodyState>()) { state_->owner = this; }

Rigidbody::~Rigidbody() {
    if (state_->inWorld)
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

bool Rigidbody::inWorld() const { return state_->inWorld; }

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
    // Hands over the velocities that were set while out of the world or saved by OnDisable; this
    // needs the body to be in place first.
    if (state_->body) {
        state_->body->setLinearVelocity(toBullet(pendingVelocity_));
        state_->body->setAngularVelocity(toBullet(pendingAngularVelocity_));
    }
}

void Rigidbody::OnDisable() {
    // Must run before RemoveBody: once out of the world, velocity() only returns the old pending
    // value.
    pendingVelocity_ = velocity();
    pendingAngularVelocity_ = angularVelocity();
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody::ApplyMassProps() {
    btRigidBody* body = state_->body.get();
    if (!body) return;
    int flags = body->getCollisionFlags();
    if (isKinematic_) {
        // Bullet treats mass 0 as immovable, so forces and contacts cannot push a kinematic body.
        // DISABLE_DEACTIVATION keeps it from falling asleep between moves.
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        btCollisionShape* shape = body->getCollisionShape();
        // An empty shape has no extent to derive inertia from, so a body without colliders gets a
        // tenth of its mass on each axis: mass 10 gives 1.
        if (shape && shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE)
            shape->calculateLocalInertia(mass_, inertia);
        else
            inertia = btVector3(1, 1, 1) * (0.1f * mass_);
        body->setMassProps(mass_, inertia);
        body->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet's setActivationState refuses to leave DISABLE_DEACTIVATION, so a body that was
        // kinematic needs the forced call or it would never sleep again.
        if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    }
    // Refreshes the world-space inverse inertia, which AddTorque reads.
    body->updateInertiaTensor();
    // Bullet scales velocity by (1 - damping)^dt, which with this mapping becomes exp(-drag * dt):
    // drag 1 over a 0.02 s step keeps about 98% of the speed.
    body->setDamping(Mathf::Clamp01(1.0f - std::exp(-drag_)), Mathf::Clamp01(1.0f - std::exp(-angularDrag_)));
    const int c = constraints_;
    // A factor of 0 cancels the effect of forces and impulses along that world axis; 1 leaves it
    // free.
    body->setLinearFactor(btVector3(c & FreezePositionX ? 0.0f : 1.0f, c & FreezePositionY ? 0.0f : 1.0f,
                                    c & FreezePositionZ ? 0.0f : 1.0f));
    body->setAngularFactor(btVector3(c & FreezeRotationX ? 0.0f : 1.0f, c & FreezeRotationY ? 0.0f : 1.0f,
                                     c & FreezeRotationZ ? 0.0f : 1.0f));
}

void Rigidbody::SetMass(float value) {
    // The floor keeps a dynamic body's mass above 0, which Bullet would read as static.
    mass_ = std::max(value, 1e-7f);
    ApplyMassProps();
}
void Rigidbody::SetDrag(float value) {
    drag_ = std::max(value, 0.0f);
    ApplyMassProps();
}
void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = std::max(value, 0.0f);
    ApplyMassProps();
}
void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    if (state_->body) {
        const Vector3 g = PhysicsWorld::Get().gravity();
        state_->body->setGravity(value ? toBullet(g) : btVector3(0, 0, 0));
        // A sleeping body would not react to the changed gravity until something else woke it.
        state_->body->activate();
    }
}
void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    // Static/dynamic is a broadphase property: re-enter the world.
    if (state_->inWorld) PhysicsWorld::Get().RebuildBody(*this);
}
void Rigidbody::SetConstraints(int flags) {
    constraints_ = flags;
    ApplyMassProps();
}
void Rigidbody::SetCenterOfMass(const Vector3& local) {
    centerOfMass_ = local;
    if (state_->inWorld) PhysicsWorld::Get().RebuildBody(*this);
}
Vector3 Rigidbody::worldCenterOfMass() const { return transform().TransformPoint(centerOfMass_); }

Vector3 Rigidbody::velocity() const {
    return state_->body && state_->inWorld ? fromBullet(state_->body->getLinearVelocity()) : pendingVelocity_;
}
void Rigidbody::SetVelocity(const Vector3& v) {
    // Stored even when there is no body, so OnEnable can apply it later.
    pendingVelocity_ = v;
    if (!state_->body) return;
    state_->body->setLinearVelocity(toBullet(v));
    state_->body->activate();
}
Vector3 Rigidbody::angularVelocity() const {
    return state_->body && state_->inWorld ? fromBullet(state_->body->getAngularVelocity()) : pendingAngularVelocity_;
}
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    pendingAngularVelocity_ = w;
    if (!state_->body) return;
    state_->body->setAngularVelocity(toBullet(w));
    state_->body->activate();
}
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!state_->body) return pendingVelocity_;
    // Bullet wants the offset from the centre of mass in world axes, despite the "local" in the
    // method's name. It adds the spin to the linear velocity: 2 rad/s at 1 unit from the axis adds
    // a speed of 2.
    return fromBullet(state_->body->getVelocityInLocalPoint(toBullet(worldPoint - worldCenterOfMass())));
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(const Vector3& p) { transform().SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(const Quaternion& q) { transform().SetRotation(q); }
void Rigidbody::MovePosition(const Vector3& p) {
    // Out of the world no step would pick up the request, so the transform moves at once. In the
    // world a later call before the step replaces an earlier one.
    if (!state_->inWorld) {
        transform().SetPosition(p);
        return;
    }
    state_->hasMovePosition = true;
    state_->movePosition = p;
}
void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!state_->inWorld) {
        transform().SetRotation(q);
        return;
    }
    state_->hasMoveRotation = true;
    state_->moveRotation = q.normalized();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* body = state_->body.get();
    if (!body || !state_->inWorld || isKinematic_) return;
    body->activate();
    const btVector3 f = toBullet(force);
    // Force and Acceleration act over the coming step, the other two change the velocity at once.
    // For mass 2, a value of 10 and a 0.02 s step, the speed gained is 0.1 for Force, 0.2 for
    // Acceleration, 5 for Impulse and 10 for VelocityChange.
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(f); break;
        case ForceMode::Acceleration: body->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body->applyCentralImpulse(f * mass_); break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* body = state_->body.get();
    if (!body || !state_->inWorld || isKinematic_) return;
    body->activate();
    const btVector3 rel = toBullet(position - worldCenterOfMass());
    btVector3 f = toBullet(force);
    // An off-centre push also turns the body. The mass factor cancels mass for the linear part
    // only; the spin gained still depends on the inertia.
    switch (mode) {
        case ForceMode::Force: body->applyForce(f, rel); break;
        case ForceMode::Acceleration: body->applyForce(f * mass_, rel); break;
        case ForceMode::Impulse: body->applyImpulse(f, rel); break;
        case ForceMode::VelocityChange: body->applyImpulse(f * mass_, rel); break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* body = state_->body.get();
    if (!body || !state_->inWorld || isKinematic_) return;
    body->activate();
    const btVector3 t = toBullet(torque);
    // Acceleration and velocity change ignore the inertia: turn them into torque through it.
    const btMatrix3x3 inertia = body->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force: body->applyTorque(t); break;
        case ForceMode::Acceleration: body->applyTorque(inertia * t); break;
        case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            // Writing the velocity directly bypasses the angular factor that Bullet applies to
            // torques, so it is multiplied in here; otherwise frozen axes would start to turn.
            body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
            break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform().TransformDirection(torque), mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 centre = worldCenterOfMass();
    const float distance = Vector3::Distance(centre, position);
    if (radius > 0.0f && distance > radius) return;
    const Vector3 from = position - Vector3::up * upwardsModifier;
    const Vector3 dir = (centre - from).normalized();
    // Force 100 with radius 10 at distance 4 pushes with 60. A radius of zero or less means no
    // limit and no falloff. The upwards modifier bends the direction only, not the distance.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    AddForce(dir * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    return state_->body && state_->inWorld && state_->body->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::Sleep() {
    if (!state_->body || isKinematic_) return;
    // Clearing the velocities keeps the body from resuming its old motion when it wakes.
    state_->body->setLinearVelocity(btVector3(0, 0, 0));
    state_->body->setAngularVelocity(btVector3(0, 0, 0));
    state_->body->setActivationState(ISLAND_SLEEPING);
}
void Rigidbody::WakeUp() {
    // The true skips Bullet's check that ignores static and kinematic bodies; a body in
    // DISABLE_DEACTIVATION still keeps that state.
    if (state_->body) state_->body->activate(true);
}

}  // namespace engine
