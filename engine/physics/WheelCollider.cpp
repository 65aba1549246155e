/*
 * Models a wheel as a ray cast down the suspension rather than as a rolling body. In each step
 * ProbeGround must run first: it stores the car body, its rotation and the ground hit, from which
 * PreStep works out suspension, drive, brake and side forces and applies them to the car's Bullet
 * body. PreStep also takes the number of grounded wheels, so the car's other wheels need probing
 * before it too. The contact, wheel speed and spin angle left behind feed GetGroundHit and
 * GetWorldPose.
 */
#include "engine/physics/WheelCollider.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Rolling drag as a fraction of the wheel load: a load of 4000 gives 60.
constexpr float kRollingResistance = 0.015f;

// Nearest solid surface under the wheel that is not part of its own car.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
    const Rigidbody* car;
    const btCollisionObject* carBody;
    const PhysicsWorld* world;
    int layer;
    Collider* collider = nullptr;
    WheelRay(const btVector3& from, const btVector3& to, const Rigidbody* rb, const PhysicsWorld* w, int l)
        : ClosestRayResultCallback(from, to), car(rb), carBody(rb ? rb->state().body.get() : nullptr), world(w), layer(l) {}
    // The ray starts inside its own car: skip that body before Bullet casts against it (every shape in it
    // would be refused below anyway).
    bool needsCollision(btBroadphaseProxy* proxy) const override { return !carBody || proxy->m_clientObject != carBody; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ResolveCollider(r.m_collisionObject, child);
        // Returning the unchanged fraction makes Bullet ignore this hit and keep looking as far as
        // before.
        if (!c || c->isTrigger() || (car && c->state().attached == car) ||
            !world->LayersCollide(layer, c->gameObject().layer()))
            return m_closestHitFraction;
        // Bullet only reports hits nearer than the closest one accepted, so the last collider
        // stored here belongs to the final hit.
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

// Zero yields 0, so a wheel at rest gets no brake force in either direction.
float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    slip = std::fabs(slip);
    if (slip <= extremumSlip) return extremumSlip > 0.0f ? extremumValue * slip / extremumSlip : extremumValue;
    if (slip >= asymptoteSlip) return asymptoteValue;
    const float t = (slip - extremumSlip) / std::max(asymptoteSlip - extremumSlip, 1e-6f);
    return Mathf::Lerp(extremumValue, asymptoteValue, t);
}

WheelCollider::WheelCollider() {
    sidewaysFriction.extremumSlip = 0.2f;
    sidewaysFriction.asymptoteSlip = 0.5f;
    sidewaysFriction.asymptoteValue = 0.75f;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    const std::uint64_t generation = PhysicsWorld::bodyGeneration();
    const std::uint64_t hierarchy = Transform::hierarchyVersion();
    // Both counters must match: a body may join or leave a world, or the wheel may get a new
    // parent. A null result is cached as well.
    if (generation == bodyGeneration_ && hierarchy == bodyHierarchy_) return body_;
    body_ = nullptr;
    // The nearest ancestor whose body is in the world wins, starting at the wheel itself; a
    // disabled body is passed over.
    for (const Transform* t = &transform(); t && !body_; t = t->parent())
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>())
            if (rb->inWorld()) body_ = rb;
    bodyGeneration_ = generation;
    bodyHierarchy_ = hierarchy;
    return body_;
}

void WheelCollider::OnEnable() { PhysicsWorld::Get().AddWheel(*this); }

void WheelCollider::OnDisable() {
    // A disabled wheel reports no ground hit and hangs at full extension in GetWorldPose.
    grounded_ = false;
    compression_ = 0.0f;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveWheel(*this);
}

Vector3 WheelCollider::SuspensionTop() const { return transform().TransformPoint(center); }

Vector3 WheelCollider::BodyUp() const {
    if (Rigidbody* rb = attachedRigidbody()) return rb->transform().up();
    return transform().up();
}

bool WheelCollider::ProbeGround(PhysicsWorld& world) {
    Rigidbody* rb = attachedRigidbody();
    // Kept so that PreStep works with the same body and rotation as the ray.
    probedBody_ = rb;
    probedRotation_ = rb ? rb->transform().rotation() : transform().rotation();
    const Vector3 top = SuspensionTop();
    const Vector3 up = probedRotation_ * Vector3::up;
    // The ray reaches the tyre's lowest point at full droop.
    const Vector3 bottom = top - up * (suspensionDistance + radius);
    WheelRay ray(toBullet(top), toBullet(bottom), rb, &world, gameObject().layer());
    ray.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world.impl().world->rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    grounded_ = ray.hasHit();
    if (grounded_) {
        // With suspension distance 0.3 and radius 0.4 the ray is 0.7 long; a hit at fraction 0.8
        // is 0.56 from the top, which PreStep turns into extension 0.16 and compression 0.14.
        hitDistance_ = ray.m_closestHitFraction * (suspensionDistance + radius);
        hit_.point = fromBullet(ray.m_hitPointWorld);
        hit_.normal = fromBullet(ray.m_hitNormalWorld.normalized());
        hit_.collider = ray.collider;
    } else {
        // Drops the old contact, including its collider pointer.
        hit_ = WheelHit();
    }
    return grounded_;
}

void WheelCollider::PreStep(float dt, int groundedWheels) {
    Rigidbody* rb = probedBody_;
    // Returning here leaves the wheel speed and spin angle as they were; the dt test also protects
    // the divisions by dt below.
    if (!rb || rb->isKinematic() || dt <= 0.0f) return;
    // The body's pose went to Bullet before the probes: forces and velocities are taken about Bullet's own
    // centre of mass, as it will integrate them.
    btRigidBody* body = rb->inWorld() ? rb->state().body.get() : nullptr;
    const Vector3 up = probedRotation_ * Vector3::up;
    const Quaternion steer = steerAngle == 0.0f ? probedRotation_ : Quaternion::AngleAxis(steerAngle, up) * probedRotation_;
    float omega = rpm_ * 2.0f * Mathf::PI / 60.0f;
    if (grounded_ && body) {
        const btVector3 com = body->getCenterOfMassPosition();
        const float extension = Mathf::Clamp(hitDistance_ - radius, 0.0f, suspensionDistance);
        const float compression = suspensionDistance - extension;
        // compression_ still holds the last step's value, so this must come before the assignment
        // below. Going from 0.13 to 0.14 in 0.02 s gives 0.5.
        const float compressionSpeed = (compression - compression_) / dt;
        compression_ = compression;
        // The spring is neutral at targetPosition * suspensionDistance. The lower limit of 0 keeps
        // a fast rebound from pulling the car towards the ground through the damper.
        const float load = std::max(0.0f, suspensionSpring.spring * (compression - suspensionSpring.targetPosition * suspensionDistance) +
                                              suspensionSpring.damper * compressionSpeed);
        const Vector3 n = hit_.normal;
        Vector3 fwd = steer * Vector3::forward;
        // Removes the part of the heading along the normal, so drive and brake forces lie in the
        // ground plane even on a slope.
        fwd = (fwd - n * Vector3::Dot(fwd, n)).normalized();
        const Vector3 side = Vector3::Cross(n, fwd).normalized();
        const Vector3 v = fromBullet(body->getVelocityInLocalPoint(toBullet(hit_.point) - com));
        const float vLong = Vector3::Dot(v, fwd);
        const float vLat = Vector3::Dot(v, side);
        // Each grounded wheel answers for an equal part of the mass. If each used all of it, the
        // wheels together would overshoot when stopping the car. A mass of 1200 on four wheels
        // gives 300.
        const float share = rb->mass() / static_cast<float>(std::max(1, groundedWheels));
        // Never push harder than it takes to stop the contact within this step.
        const float stopLong = std::fabs(vLong) * share / dt;
        const float resist = std::min(brakeTorque / radius + kRollingResistance * load, stopLong);
        // Brake and rolling drag oppose the motion, while the motor torque keeps its own sign.
        const float demand = motorTorque / radius - Sign(vLong) * resist;
        const float grip = forwardFriction.extremumValue * forwardFriction.stiffness * load;
        const float fx = Mathf::Clamp(demand, -grip, grip);
        // The floor of 0.5 avoids dividing by zero at rest and keeps slow sideways creep from
        // counting as a full slide: 0.1 sideways at rest is a slip of 0.2.
        const float speed = std::max(std::sqrt(vLong * vLong + vLat * vLat), 0.5f);
        const float sideSlip = vLat / speed;
        // Raising the slip to at least the extremum skips the curve's rising part, so small slips
        // have the peak grip available and larger ones lose grip.
        const float sideGrip = sidewaysFriction.Evaluate(std::max(std::fabs(sideSlip), sidewaysFriction.extremumSlip)) *
                               sidewaysFriction.stiffness * load;
        // Aims to cancel the sideways speed within this step, limited by the grip.
        const float fy = Mathf::Clamp(-vLat * share / dt, -sideGrip, sideGrip);
        // The tyre pushes at the wheel centre: pushing at the road would roll the car over its own grip.
        body->activate();
        body->applyForce(toBullet(up * load), toBullet(hit_.point) - com);
        body->applyForce(toBullet(fwd * fx + side * fy), toBullet(hit_.point + up * radius) - com);

        hit_.force = load;
        hit_.forwardDir = fwd;
        hit_.sidewaysDir = side;
        // Scaled so that a demand equal to the grip reports exactly extremumSlip; without load the
        // slip is 0.
        hit_.forwardSlip = grip > 0.0f ? demand / grip * forwardFriction.extremumSlip : 0.0f;
        hit_.sidewaysSlip = sideSlip;
        // On the ground the wheel rolls with the road, which replaces the speed it had before.
        omega = vLong / radius;
        // A drive beyond grip spins the wheel faster than the ground moves.
        if (std::fabs(demand) > grip) omega += Sign(demand) * (std::fabs(demand) - grip) / std::max(share, 1.0f) * dt / radius;
    } else {
        compression_ = 0.0f;
        // Half mass times radius squared is the inertia of a solid disc.
        const float inertia = std::max(0.5f * mass * radius * radius, 1e-4f);
        omega += motorTorque / inertia * dt;
        const float brakeStep = brakeTorque / inertia * dt;
        // The brake stops at zero instead of reversing the spin: a speed of 3 with a brake step of
        // 5 becomes 0.
        omega = std::fabs(omega) <= brakeStep ? 0.0f : omega - Sign(omega) * brakeStep;
        omega *= std::max(0.0f, 1.0f - wheelDampingRate * dt);
    }
    rpm_ = omega * 60.0f / (2.0f * Mathf::PI);
    // Wrapping keeps the angle small and so precise; fmod keeps the sign, so reverse spin stays
    // negative.
    spinAngle_ = std::fmod(spinAngle_ + omega * dt * Mathf::Rad2Deg, 360.0f);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // The caller's hit is left untouched when there is no ground.
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const float extension =
        grounded_ ? Mathf::Clamp(hitDistance_ - radius, 0.0f, suspensionDistance) : suspensionDistance;
    position = SuspensionTop() - BodyUp() * extension;
    const Rigidbody* rb = attachedRigidbody();
    const Quaternion body = rb ? rb->transform().rotation() : transform().rotation();
    // Read from right to left: spin about the axle, then steer, then the body's rotation. In
    // another order the axle would not turn with the steering.
    rotation = body * Quaternion::Euler(0.0f, steerAngle, 0.0f) * Quaternion::Euler(spinAngle_, 0.0f, 0.0f);
}

}  // namespace engine
