/*
 * Answers scene queries by running Bullet tests on the current physics world and translating the
 * results into colliders and RaycastHit values. Public ray calls end in CastRay, sphere casts in
 * CastSphere and CheckSphere in OverlapSphere. During a test Bullet calls a collector, which
 * resolves the struck object to a collider, applies the layer and trigger filter and stores what
 * passes. Collider::Raycast reuses the ray collector on one shape without searching the world.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Keeps end points finite: an infinite distance times a zero direction component would give NaN.
constexpr float kMaxQueryDistance = 100000.0f;

struct QueryFilter {
    int layerMask;
    bool hitTriggers;
    bool Accepts(const Collider& c) const {
        // Layer 2 gives bit 4, which DefaultRaycastLayers leaves out, so such a collider is
        // rejected under that mask.
        if (!(layerMask & (1 << c.gameObject().layer()))) return false;
        return hitTriggers || !c.isTrigger();
    }
};

// UseGlobal takes the world's setting at the time of the query; otherwise triggers count only for
// Collide.
QueryFilter MakeFilter(int layerMask, QueryTriggerInteraction triggers) {
    const bool hit = triggers == QueryTriggerInteraction::UseGlobal ? PhysicsWorld::Get().queriesHitTriggers
                                                                      : triggers == QueryTriggerInteraction::Collide;
    return {layerMask, hit};
}

RaycastHit MakeHit(Collider& c, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit h;
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    h.collider = &c;
    h.rigidbody = c.attachedRigidbody();
    h.transform = &c.transform();
    return h;
}

// Collects every accepted hit along a ray; the nearest one is what Raycast answers.
struct RayCollector : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    Vector3 from, to;
    bool closestOnly = true;
    const Collider* only = nullptr;
    std::vector<RaycastHit> hits;

    // Replaces Bullet's group and mask test, so every candidate reaches addSingleResult and the
    // filter there decides.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a hit inside a compound shape Bullet puts the child's index in m_triangleIndex,
        // which lets ResolveCollider find the collider behind a shared body.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ResolveCollider(r.m_collisionObject, child);
        // A rejected hit returns the limit unchanged, so Bullet goes on looking for colliders
        // behind it. Returning the hit's own fraction would let an ignored collider hide them.
        if (!c || (only && c != only) || !filter.Accepts(*c) || c->ContainsPoint(from)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The fraction runs from 0 to 1 along the ray: from z = 0 to z = 10, a fraction of 0.25
        // gives a point at z = 2.5 and a distance of 2.5.
        const Vector3 point = Vector3::LerpUnclamped(from, to, r.m_hitFraction);
        const float distance = (to - from).magnitude() * r.m_hitFraction;
        // Lowering the limit makes Bullet skip anything farther, so hits holds at most one entry,
        // replaced whenever a nearer one arrives. When collecting all hits the limit stays at its
        // start value and entries pile up, so a mesh can appear once for each front-facing
        // triangle the ray crosses.
        if (closestOnly) {
            hits.clear();
            m_closestHitFraction = r.m_hitFraction;
        }
        m_collisionObject = r.m_collisionObject;
        hits.push_back(MakeHit(*c, point, fromBullet(n.normalized()), distance));
        return closestOnly ? r.m_hitFraction : m_closestHitFraction;
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    Vector3 from;
    float radius = 0.0f;
    float length = 0.0f;
    bool closestOnly = true;
    std::vector<RaycastHit> hits;

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    // Works like the ray version, with a start test for the sphere's size: with radius 0.5, a
    // closest point 0.3 from the start gives 0.09 < 0.25, so the collider is dropped. Colliders
    // without an exact ClosestPoint skip that test, because their bounds may overlap the sphere
    // where their surface does not.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ResolveCollider(r.m_hitCollisionObject, child);
        if (!c || !filter.Accepts(*c)) return m_closestHitFraction;
        // Colliders the sphere already overlaps at its start are not reported.
        if (c->exactClosestPoint() && (c->ClosestPoint(from) - from).sqrMagnitude() < radius * radius)
            return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (closestOnly) {
            hits.clear();
            m_closestHitFraction = r.m_hitFraction;
        }
        // Despite its name, m_hitPointLocal is in world space here. The distance is how far the
        // sphere's centre travels before touching, not the distance to the contact point: a length
        // of 10 and a fraction of 0.4 give 4.
        hits.push_back(MakeHit(*c, fromBullet(r.m_hitPointLocal), fromBullet(n.normalized()), length * r.m_hitFraction));
        return closestOnly ? r.m_hitFraction : m_closestHitFraction;
    }
};

std::vector<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers, bool closestOnly) {
    const Vector3 dir = direction.normalized();
    // The negated comparison also turns away a NaN distance, which a plain <= 0 test would let
    // through.
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return {};
    RayCollector cb;
    cb.filter = MakeFilter(layerMask, triggers);
    cb.from = origin;
    cb.to = origin + dir * std::min(maxDistance, kMaxQueryDistance);
    cb.closestOnly = closestOnly;
    // Meshes are one-sided for rays (a ray from inside a closed mesh leaves through its back faces); the GJK
    // ray test stays exact on large boxes where the default one drifts by centimetres.
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    PhysicsWorld::Get().impl().world->rayTest(toBullet(cb.from), toBullet(cb.to), cb);
    // Bullet reports hits in the order it visits objects, not by distance, so the list is sorted
    // before callers take the front entry.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A member of a local object is not moved automatically on return, so std::move avoids copying
    // the list.
    return std::move(cb.hits);
}

std::vector<RaycastHit> CastSphere(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                   int layerMask, QueryTriggerInteraction triggers, bool closestOnly) {
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return {};
    SweepCollector cb;
    cb.filter = MakeFilter(layerMask, triggers);
    cb.from = origin;
    cb.radius = radius;
    cb.length = std::min(maxDistance, kMaxQueryDistance);
    cb.closestOnly = closestOnly;
    // The sphere can live on the stack because the sweep finishes, callbacks included, before this
    // function returns.
    btSphereShape sphere(radius);
    const btTransform a(btQuaternion::getIdentity(), toBullet(origin));
    const btTransform b(btQuaternion::getIdentity(), toBullet(origin + dir * cb.length));
    PhysicsWorld::Get().impl().world->convexSweepTest(&sphere, a, b, cb, 0.0f);
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return std::move(cb.hits);
}

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    QueryFilter filter{0, false};
    std::vector<Collider*> found;
    // Keeps the probe from being tested against itself.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != probe; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can also report points where the shapes are still slightly apart; a gap of up to
        // 0.0001 counts as touching.
        if (cp.getDistance() > 1e-4f) return 0;
        // The probe may arrive as either of the two objects, so the collider and its child index
        // are taken from the other side.
        Collider* c = w0->getCollisionObject() == probe ? ResolveCollider(w1->getCollisionObject(), index1)
                                                        : ResolveCollider(w0->getCollisionObject(), index0);
        // One collider can produce several contact points, so it is added only if not already
        // found.
        if (c && filter.Accepts(*c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Get().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores whether layers collide, the opposite of this function's flag, so the value
    // is inverted here and again in the getter. The queries above do not consult this setting.
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) { PhysicsWorld::Get().SetIgnorePair(a, b, ignore); }
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) { return PhysicsWorld::Get().IsIgnoredPair(a, b); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return !CastRay(origin, direction, maxDistance, layerMask, triggers, true).empty();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // On a miss the caller's hit is left untouched.
    auto hits = CastRay(origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, false);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    // Raycast normalizes the direction, so the segment's length is passed separately as the limit.
    // Equal end points give a zero direction and the answer false.
    return Raycast(start, end - start, hit, (end - start).magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    auto hits = CastSphere(origin, radius, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return CastSphere(origin, radius, direction, maxDistance, layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // The lower limit gives Bullet a sphere of positive size, so a zero or negative radius acts as
    // a tiny probe around the point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    // The probe is never added to the world; contactTest finds its neighbours from this pose, so
    // it must be set before the call.
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(position)));
    OverlapCollector cb;
    cb.probe = &probe;
    cb.filter = MakeFilter(layerMask, triggers);
    PhysicsWorld::Get().impl().world->contactTest(&probe, cb);
    return std::move(cb.found);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

// Defined here rather than with the other Collider methods because RayCollector is visible only in
// this file. A collider outside the world answers false, and hit changes only on success.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const ColliderState& st = *state_;
    if (!st.inWorld || !st.shape) return false;
    RayCollector cb;
    // Accepts every layer and triggers too, since the caller has already chosen the collider.
    cb.filter = {~0, true};
    cb.from = ray.origin;
    cb.to = ray.origin + ray.direction.normalized() * std::min(maxDistance, kMaxQueryDistance);
    cb.only = this;
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    const btTransform from(btQuaternion::getIdentity(), toBullet(cb.from));
    const btTransform to(btQuaternion::getIdentity(), toBullet(cb.to));
    // Test the shape alone, wherever it lives (own object or a body's compound).
    btCollisionObject probe;
    probe.setCollisionShape(st.shape.get());
    probe.setWorldTransform(ShapePose(*this));
    // The collector resolves hits through the object's user data, so the probe must carry this
    // collider and the collider mark; otherwise the hit could not be matched to "only". The cast
    // is needed because Bullet stores a non-const pointer.
    probe.setUserPointer(const_cast<Collider*>(this));
    probe.setUserIndex(kColliderObject);
    btCollisionWorld::rayTestSingle(from, to, &probe, st.shape.get(), probe.getWorldTransform(), cb);
    if (cb.hits.empty()) return false;
    hit = cb.hits.front();
    return true;
}

}  // namespace engine
