/*
 * Moves an upright capsule through the physics world by sweeping it, with no forces involved. Move
 * splits a motion into an upward, a sideways and a downward part, and each sweep starts from the
 * position the last one left. The collision flags it gathers are kept for the next call, where
 * being grounded decides on the step lift. SimpleMove adds gravity on top and hands the result to
 * Move.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// `hitDistance` runs to the contact itself, while `travel` is how far the capsule really moved, a
// skin less.
struct SweepHit {
    bool hit = false;
    float travel = 0.0f;
    float hitDistance = 0.0f;
    Vector3 normal;
};

// Nearest surface in the way of the capsule, skipping itself, triggers, and surfaces it moves away from.
struct CapsuleSweep : btCollisionWorld::ClosestConvexResultCallback {
    const Collider* self;
    const btCollisionObject* selfObject;
    const PhysicsWorld* world;
    btVector3 direction;
    CapsuleSweep(const Collider* s, const PhysicsWorld* w, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(s), selfObject(s->state().object.get()), world(w),
          direction((to - from).normalized()) {}
    // A trigger that stands alone is passed over before its shape is swept; a trigger part of a body is only
    // known from the hit.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != selfObject && !TriggerOf(*o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const Collider* c = ResolveCollider(r.m_hitCollisionObject, child);
        // Returning the closest fraction unchanged ignores this contact and lets the sweep go on
        // to others.
        if (!c || c->isTrigger() || !world->MayInteract(*self, *c)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces it moves away from or only grazes (a wall beside a fall) do not stop it.
        if (n.dot(direction) > -0.01f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

}  // namespace

void CharacterController::SetCenter(const Vector3& v) {
    center_ = v;
    ShapeChanged();
}
void CharacterController::SetRadius(float r) {
    // A negative radius is taken by its size, as is a negative height below.
    radius_ = std::fabs(r);
    ShapeChanged();
}
void CharacterController::SetHeight(float h) {
    height_ = std::fabs(h);
    ShapeChanged();
}

// The scale is ignored, so the capsule keeps its size in world units. Bullet wants the height
// without the caps: height 2 and radius 0.5 give 1, and a height under twice the radius gives a
// sphere.
void CharacterController::BuildShape(ColliderState& state, const Vector3&) const {
    const float r = std::max(radius_, 0.01f);
    state.shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, height_ - 2.0f * r));
    state.offset = btTransform(btQuaternion::getIdentity(), toBullet(center_));
}

Vector3 CharacterController::ClosestPoint(const Vector3& position) const {
    const Vector3 c = transform().position() + center_;
    const float half = std::max(0.0f, height_ * 0.5f - radius_);
    const Vector3 a = c - Vector3::up * half;
    // Finds the nearest point on the segment between the cap centres; a sphere has no segment,
    // hence the guard against dividing by zero.
    const float t = half > 0.0f ? Mathf::Clamp01((position.y - a.y) / (2.0f * half)) : 0.0f;
    const Vector3 onAxis = a + Vector3::up * (2.0f * half * t);
    const Vector3 d = position - onAxis;
    const float len = d.magnitude();
    // A point inside is its own closest point; one outside is pulled to `radius_` from the axis.
    return len <= radius_ ? position : onAxis + d * (radius_ / len);
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    // Without a shape in the world there is nothing to sweep, so the motion is applied whole.
    if (!inWorld() || !state().shape) {
        transform().SetPosition(transform().position() + motion);
        return CollisionFlagsNone;
    }
    if (motion.sqrMagnitude() < minMoveDistance_ * minMoveDistance_) {
        velocity_ = Vector3::zero;
        // The earlier flags are returned, so a character standing still remains grounded.
        return flags_;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    auto* shape = static_cast<btConvexShape*>(state().shape.get());
    const float skin = skinWidth_;
    const Vector3 start = transform().position() + center_;
    Vector3 pos = start;

    // Sweeps `delta` plus `probe` beyond it, stopping a skin short of what it hits.
    auto sweep = [&](const Vector3& delta, float probe) {
        SweepHit out;
        const float len = delta.magnitude();
        if (len + probe <= 1e-6f) return out;
        const Vector3 dir = delta / std::max(len, 1e-6f);
        // Sweeping a skin further finds surfaces the capsule would otherwise end up too close to.
        // With a length of 1 and a skin of 0.08 the reach is 1.08; a hit at fraction 0.5 is 0.54
        // away and allows 0.46 of travel.
        const float reach = len + probe + skin;
        const btVector3 from = toBullet(pos);
        const btVector3 to = toBullet(pos + dir * reach);
        CapsuleSweep cb(this, &world, from, to);
        world.impl().world->convexSweepTest(shape, btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), cb, 0.0f);
        out.travel = len;
        if (cb.hasHit()) {
            out.hitDistance = cb.m_closestHitFraction * reach;
            if (out.hitDistance - skin < len + probe) {
                out.hit = true;
                out.normal = fromBullet(cb.m_hitNormalWorld.normalized());
                // The clamp keeps a capsule already within the skin from being moved backwards,
                // and keeps a hit found by the probe from adding travel.
                out.travel = Mathf::Clamp(out.hitDistance - skin, 0.0f, len);
            }
        }
        pos += dir * out.travel;
        return out;
    };

    // A slope's normal has y equal to the cosine of its angle, so larger means flatter: 30 degrees
    // gives 0.866 and passes a 45 degree limit of 0.707. The small margin admits a slope exactly
    // at the limit.
    const float cosLimit = std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f;
    CollisionFlags flags = CollisionFlagsNone;
    const Vector3 side(motion.x, 0.0f, motion.z);
    const float rise = std::max(motion.y, 0.0f);
    const float fall = std::max(-motion.y, 0.0f);
    const bool movingSideways = side.sqrMagnitude() > 1e-12f;
    // No lift while rising through the air, so a jump does not climb ledges by the step height.
    const float lift = movingSideways && (isGrounded() || motion.y <= 0.0f) ? stepOffset_ : 0.0f;

    // 1. Up: the upward motion plus the step lift.
    float lifted = 0.0f;
    if (rise + lift > 0.0f) {
        const SweepHit up = sweep(Vector3::up * (rise + lift), 0.0f);
        // A ceiling that cuts just the step lift is not reported, since the caller did not ask for
        // that motion.
        if (up.hit && up.travel < rise) flags = static_cast<CollisionFlags>(flags | CollidedAbove);
        lifted = std::max(0.0f, up.travel - rise);
    }
    // 2. Sideways, sliding along up to four planes.
    Vector3 remaining = side;
    for (int i = 0; i < 4 && remaining.sqrMagnitude() > 1e-10f; ++i) {
        const float len = remaining.magnitude();
        const SweepHit hit = sweep(remaining, 0.0f);
        if (!hit.hit) break;
        Vector3 n = hit.normal;
        if (n.y < cosLimit) {
            flags = static_cast<CollisionFlags>(flags | CollidedSides);
            // Flattening a steep normal keeps the slide horizontal, so walls can't push the
            // character up. A walkable slope keeps its normal and the motion climbs along it.
            n = Vector3(n.x, 0.0f, n.z).normalized();
            if (n.sqrMagnitude() == 0.0f) break;
        }
        // Takes the untravelled share and removes its part into the surface: (0.6, 0, 0.2) left
        // against a wall with normal (-1, 0, 0) becomes (0, 0, 0.2).
        const Vector3 left = remaining * (1.0f - hit.travel / len);
        remaining = left - n * Vector3::Dot(left, n);
    }
    // 3. Down: back by the lift, then the downward motion; ground within two skins counts.
    //    Landing on something too steep (a step's edge) slides off it instead of hanging there.
    Vector3 drop = Vector3::down * (lifted + fall);
    for (int i = 0; i < 3; ++i) {
        const float len = drop.magnitude();
        const SweepHit ground = sweep(drop, i == 0 ? skin : 0.0f);
        if (!ground.hit) break;
        if (ground.normal.y >= cosLimit) {
            flags = static_cast<CollisionFlags>(flags | CollidedBelow);
            break;
        }
        flags = static_cast<CollisionFlags>(flags | CollidedSides);
        // The ground was met by the probe alone, so there is no motion left to redirect, and the
        // division below needs a length.
        if (len <= 1e-6f) break;
        const Vector3 left = drop * (1.0f - ground.travel / len);
        drop = left - ground.normal * Vector3::Dot(left, ground.normal);
        if (drop.sqrMagnitude() < 1e-10f) break;
    }

    flags_ = flags;
    const float dt = Time::deltaTime();
    // Measured from the distance really covered, so blocked motion does not count.
    velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3::zero;
    transform().SetPosition(pos - center_);
    // Follows the transform write, so the collider takes up the new position.
    world.SyncCollider(*this);
    return flags_;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    if (isGrounded())
        fallSpeed_ = 0.0f;
    // Gravity is added even right after the reset, which keeps pressing a grounded character down:
    // at -9.81 and dt 0.02 the speed is -0.196 and the motion -0.0039. The y of `speed` is
    // ignored.
    fallSpeed_ += PhysicsWorld::Get().gravity().y * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    return isGrounded();
}

}  // namespace engine
