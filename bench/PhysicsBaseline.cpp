/*
 * Simulates crates, cars, character capsules and trigger zones on Bullet alone and reports what
 * happened. Each Step applies the wheel forces, sweeps the capsules, steps the world, copies the
 * poses and then reads contacts and zone overlaps back. The read-back compares this step's pairs
 * with the last step's and tells the listeners about enter, stay and exit. SetListening switches
 * that part on by marking crates and capsules, so it comes after construction. The scene relies on
 * fixed orders: crates come before cars among the bodies, and the capsule's shape has a fixed
 * index.
 */
#include "bench/PhysicsBaseline.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet keeps a manifold while two objects' bounds overlap, even with no contact points, so
// manifolds and touching are counted apart: three manifolds with 0, 4 and 1 points give 2 touching
// and 5 contacts. The casts are there because Bullet offers these getters as non-const; nothing is
// changed through them.
PhysicsWork WorkOfWorld(const btDiscreteDynamicsWorld& world) {
    PhysicsWork w;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (!objects[i]->isStaticOrKinematicObject() && objects[i]->isActive()) ++w.activeBodies;
    w.pairs = const_cast<btDiscreteDynamicsWorld&>(world).getPairCache()->getNumOverlappingPairs();
    const btDispatcher& dispatcher = *world.getDispatcher();
    w.manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < w.manifolds; ++i) {
        const int n = const_cast<btDispatcher&>(dispatcher).getManifoldByIndexInternal(i)->getNumContacts();
        w.touching += n > 0;
        w.contacts += n;
    }
    return w;
}

// Wheel and controller tuning the benchmark scene's components use (their defaults, radius 0.35 and a
// motor torque of 200 per wheel).
constexpr float kWheelRadius = 0.35f;
constexpr float kSuspension = 0.3f;
// The target is a fraction of the suspension's travel: at 0.5 the spring is neutral when 0.15 of
// the 0.3 is compressed.
constexpr float kSpring = 35000.0f, kDamper = 4500.0f, kTarget = 0.5f;
constexpr float kMotorTorque = 200.0f, kRollingResistance = 0.015f;
// The slope limit is the cosine of 45 degrees, less a small margin so that rounding does not turn
// a slope of exactly 45 degrees into a wall.
constexpr float kSkin = 0.08f, kStepOffset = 0.3f, kSlopeLimitCos = 0.70710678f - 1e-4f;
// Motion per Step, not per second: MoveCapsule does not scale it by the time step.
const btVector3 kWalk(0.05f, -0.05f, 0.02f);

// The wheel rays start inside the car's own box, so the car must be left out or it would be the
// ground it stands on.
struct NotMeRay : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* me;
    NotMeRay(const btVector3& a, const btVector3& b, const btCollisionObject* self) : ClosestRayResultCallback(a, b), me(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != me; }
};

// Skips the capsule itself, trigger zones and surfaces it moves away from, as a controller must to slide along walls.
struct NotMeSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* me;
    // Unit vector of the sweep, compared with each hit's normal; start and end must differ for it
    // to exist.
    btVector3 direction;
    NotMeSweep(const btVector3& a, const btVector3& b, const btCollisionObject* self)
        : ClosestConvexResultCallback(a, b), me(self), direction((b - a).normalized()) {}
    // Trigger zones are walked through, as the layer's controller does.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // This replaces the base class's group and mask test, so the zones have to be recognised
        // by their flag here.
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != me && !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Returning the current closest fraction without recording the hit makes the sweep go on
        // as if the surface were absent. A wall the capsule slides along gives a dot product near
        // 0 and is skipped; one met head-on gives -1 and is kept.
        if (n.dot(direction) > -0.01f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

float SidewaysGrip(float slip) {
    // Sideways curve: extremum 1 at 0.2, asymptote 0.75 from 0.5; the caller never passes less than 0.2.
    if (slip >= 0.5f) return 0.75f;
    // Straight line between the two points of the curve: a slip of 0.35 is halfway and gives
    // 0.875.
    return 1.0f + (0.75f - 1.0f) * (slip - 0.2f) / 0.3f;
}

// What a program on Bullet alone calls for a listening object, as the layer calls its scripts.
struct RawListener {
    virtual ~RawListener() = default;
    // The phase is one of kEnter, kStay and kExit; points is 0 for a zone overlap, which has no
    // contact points.
    virtual void Hear(int phase, const btCollisionObject& other, int points) = 0;
};

struct CountingListener : RawListener {
    int heard = 0;
    // Enter and stay add the contact points but at least 1, so that a zone overlap counts too; an
    // exit adds 1. A crate that lands with 4 points and leaves on the next step adds 5.
    void Hear(int phase, const btCollisionObject&, int points) override { heard += phase == 2 ? 1 : std::max(points, 1); }
};

enum { kEnter = 0, kStay = 1, kExit = 2 };

// Null for objects without a listener, such as cars, statics and zones, so callers must check it.
RawListener* ListenerOf(const btCollisionObject& o) { return static_cast<RawListener*>(o.getUserPointer()); }

// A touching pair of one step: the two objects in address order and its points.
struct RawPair {
    const btCollisionObject* a;
    const btCollisionObject* b;
    int points;
    // The points are left out of the comparison, so a pair that goes from 4 points to 3 is still
    // the same pair and is told as a stay, not as an exit and an enter.
    bool operator<(const RawPair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const RawPair& o) const { return a == o.a && b == o.b; }
};

// Enter or stay for this step's pairs, exit for last step's that are gone, to each side that listens.
void Diff(std::vector<RawPair>& last, std::vector<RawPair>& now) {
    // Sorted for both the removal of duplicates and the binary searches; last needs no sorting, as
    // it was this step's list one step ago. With last holding AB and AC and now holding AC and AD,
    // AC stays, AD enters and AB exits.
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    auto tell = [](const RawPair& p, int phase) {
        if (RawListener* l = ListenerOf(*p.a)) l->Hear(phase, *p.b, p.points);
        if (RawListener* l = ListenerOf(*p.b)) l->Hear(phase, *p.a, p.points);
    };
    for (const RawPair& p : now) tell(p, std::binary_search(last.begin(), last.end(), p) ? kStay : kEnter);
    // Exits are told from last step's entries, so both objects of an old pair must still exist
    // here.
    for (const RawPair& p : last)
        if (!std::binary_search(now.begin(), now.end(), p)) tell(p, kExit);
    // Keeps this step's pairs for the next comparison and hands the old buffer back for reuse; the
    // caller clears it before filling it again.
    std::swap(last, now);
}

// Exact comparison without tolerance: the slightest move makes a pair be tested again.
bool SameTransform(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] && a.getBasis()[1] == b.getBasis()[1] &&
           a.getBasis()[2] == b.getBasis()[2];
}

}  // namespace

// Holds the Bullet world with all its objects. Members are destroyed in reverse order, so shapes
// and objects go before the world that refers to them; that is why PhysicsBaseline's destructor
// takes the objects out of the world first.
struct PhysicsBaselineScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // The constructor adds building, crate, car, capsule and ground in that order, and zone shapes
    // follow. Step fetches the capsule by index 3, so new shapes belong after these.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    // Crates first, then cars; SetListening takes the number of crates from this order.
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // Points into bodies, which owns the cars.
    std::vector<btRigidBody*> cars;
    std::vector<std::unique_ptr<btCollisionObject>> capsules;
    std::vector<btTransform> poses;
    // Four entries per car in wheel order, so car i starts at i * 4.
    std::vector<float> springs;  // compression per wheel, for the damper
    std::vector<std::unique_ptr<btCollisionObject>> triggers;
    bool listening = false;
    // What the read-back keeps, reused between steps as the layer reuses its lists.
    struct Point {
        btVector3 point, normal;
        float separation, impulse;
    };
    std::vector<Point> readPoints;
    std::vector<const btCollisionObject*> overlaps;
    int readContacts = 0, readOverlaps = 0;
    // The objects' user pointers lead into this vector, so its size must not change except in
    // SetListening, which sets them again.
    std::vector<CountingListener> listeners;
    std::vector<RawPair> contactPairs, nowContacts, overlapPairs, nowOverlaps;
    // Each zone's shape tests of the last step with the other object's pose then, sorted by object: a pair
    // where neither side moved keeps its answer, as the layer's do.
    struct ZoneTest {
        const btCollisionObject* other;
        btTransform pose;
        bool hit;
        bool operator<(const ZoneTest& o) const { return other < o.other; }
    };
    // One list per trigger, at the same index; a new zone's list is empty, so its first read-back
    // tests each candidate's shape.
    std::vector<std::vector<ZoneTest>> zoneTests;
    std::vector<btTransform> zonePoses;
    std::vector<ZoneTest> nextZoneTests;
    void ReadBack();

    void AddStatic(btCollisionShape* shape, const btVector3& at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        // As Bullet does for static rigid bodies: asleep, their bounds are not refreshed every step.
        o->setActivationState(ISLAND_SLEEPING);
        // The mask leaves out other statics, so the broadphase makes no pairs between things that
        // cannot move.
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        statics.push_back(std::move(o));
    }
    void DriveCar(btRigidBody& car, float dt, float* wheelCompression);
    void MoveCapsule(btCollisionObject& capsule, const btConvexShape& shape);

    // The mass must be above zero: Bullet treats zero as static, and DriveCar divides by the
    // inverse mass.
    btRigidBody* AddBody(btCollisionShape* shape, float mass, const Vector3& at) {
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        // Bullet scales the velocity by (1 - damping) to the power of dt each step, so this value
        // gives a decay of exp(-0.05 * dt): about 95% of the spin is left after a second, whatever
        // the step length.
        body->setDamping(0.0f, 1.0f - std::exp(-0.05f));
        // The pose is set before the body joins the world, so its first bounds are computed in the
        // right place.
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(at)));
        world.addRigidBody(body.get());
        bodies.push_back(std::move(body));
        return bodies.back().get();
    }
};

PhysicsBaseline::PhysicsBaseline(const std::vector<Vector3>& statics, const Vector3& staticSize,
                                 const std::vector<Vector3>& dynamics, const std::vector<Vector3>& cars,
                                 const std::vector<Vector3>& capsules)
    : scene_(std::make_unique<PhysicsBaselineScene>()) {
    auto& s = *scene_;
    // With this off, a step refreshes the bounds of active objects only, so the sleeping statics
    // and zones cost nothing there.
    s.world.setForceUpdateAllAabbs(false);
    s.world.setGravity(btVector3(0, -9.81f, 0));
    // Box shapes take half extents, so the full size is halved.
    s.shapes.push_back(std::make_unique<btBoxShape>(toBullet(staticSize * 0.5f)));
    btCollisionShape* building = s.shapes.back().get();
    s.shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    btCollisionShape* crate = s.shapes.back().get();
    s.shapes.push_back(std::make_unique<btBoxShape>(btVector3(1.0f, 0.5f, 2.0f)));
    btCollisionShape* carBody = s.shapes.back().get();
    // Radius 0.5 and a straight part of 1.0 make a capsule 2.0 tall.
    s.shapes.push_back(std::make_unique<btCapsuleShape>(0.5f, 1.0f));
    btCollisionShape* capsule = s.shapes.back().get();
    s.shapes.push_back(std::make_unique<btBoxShape>(btVector3(500, 0.5f, 500)));
    // The ground box is 1 thick and centred at -0.5, so its top lies at height 0.
    s.AddStatic(s.shapes.back().get(), btVector3(0, -0.5f, 0));
    for (const Vector3& p : statics) s.AddStatic(building, toBullet(p));
    for (const Vector3& p : dynamics) s.AddBody(crate, 10.0f, p);
    for (const Vector3& p : cars) s.cars.push_back(s.AddBody(carBody, 1200.0f, p));
    s.springs.assign(s.cars.size() * 4, 0.0f);
    for (const Vector3& p : capsules) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(capsule);
        // Kinematic, because MoveCapsule sets the position and the solver must not. The mask below
        // leaves out statics and other capsules, so the step pairs a capsule with dynamic bodies,
        // while walls are met by the sweeps.
        o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        o->setActivationState(DISABLE_DEACTIVATION);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(p)));
        s.world.addCollisionObject(o.get(), btBroadphaseProxy::KinematicFilter,
                                   btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::KinematicFilter | btBroadphaseProxy::StaticFilter));
        s.capsules.push_back(std::move(o));
    }
}

PhysicsBaseline::~PhysicsBaseline() {
    auto& s = *scene_;
    // Objects leave the world while they still exist; otherwise the world's own destructor would
    // reach for objects already freed.
    for (auto& b : s.bodies) s.world.removeRigidBody(b.get());
    for (auto& o : s.statics) s.world.removeCollisionObject(o.get());
    for (auto& o : s.capsules) s.world.removeCollisionObject(o.get());
    for (auto& o : s.triggers) s.world.removeCollisionObject(o.get());
}

// The wheel model of WheelCollider on one car: a ray per wheel, then spring, damper, drive and side grip.
void PhysicsBaselineScene::DriveCar(btRigidBody& car, float dt, float* wheelCompression) {
    const btTransform& t = car.getWorldTransform();
    const btVector3 up = t.getBasis().getColumn(1);
    const float reach = kSuspension + kWheelRadius;
    btVector3 points[4], normals[4];
    float fractions[4];
    int grounded = 0;
    for (int w = 0; w < 4; ++w) {
        // Bit 0 of the wheel number picks the side and bit 1 the end of the car, so wheel 0 is at
        // (-0.9, -1.4) and wheel 3 at (0.9, 1.4).
        const btVector3 top = t * btVector3((w & 1) ? 0.9f : -0.9f, -0.3f, (w & 2) ? 1.4f : -1.4f);
        const btVector3 bottom = top - up * reach;
        NotMeRay ray(top, bottom, &car);
        ray.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        world.rayTest(top, bottom, ray);
        // A hit fraction lies between 0 and 1, so -1 marks a wheel in the air, whose point and
        // normal are left unset.
        fractions[w] = ray.hasHit() ? ray.m_closestHitFraction : -1.0f;
        if (!ray.hasHit()) continue;
        points[w] = ray.m_hitPointWorld;
        normals[w] = ray.m_hitNormalWorld.normalized();
        ++grounded;
    }
    // The part of the car's mass each grounded wheel answers for: 1200 on four wheels is 300. The
    // lower bound of 1 avoids dividing by zero when all are in the air.
    const float share = 1.0f / car.getInvMass() / static_cast<float>(std::max(1, grounded));
    for (int w = 0; w < 4; ++w) {
        if (fractions[w] < 0.0f) {
            wheelCompression[w] = 0.0f;
            continue;
        }
        // The ray's length minus the wheel radius is how far the spring has extended. A fraction
        // of 0.7 is 0.455 along the ray, so the extension is 0.105 and the compression 0.195.
        const float extension = std::clamp(fractions[w] * reach - kWheelRadius, 0.0f, kSuspension);
        const float compression = kSuspension - extension;
        // The rate of compression comes from the previous step's value, so it must be read before
        // the line below overwrites it; dt must not be zero.
        const float speed = (compression - wheelCompression[w]) / dt;
        wheelCompression[w] = compression;
        // The suspension pushes but does not pull, hence the floor at zero. A compression of 0.195
        // that is not changing gives 35000 * 0.045, or 1575.
        const float load = std::max(0.0f, kSpring * (compression - kTarget * kSuspension) + kDamper * speed);
        const btVector3& n = normals[w];
        btVector3 fwd = t.getBasis().getColumn(2);
        // Laid into the ground plane, so drive and side forces act along the surface also on a
        // slope.
        fwd = (fwd - n * fwd.dot(n)).normalized();
        const btVector3 side = n.cross(fwd).normalized();
        const btVector3 rel = points[w] - t.getOrigin();
        const btVector3 v = car.getVelocityInLocalPoint(rel);
        const float vLong = v.dot(fwd), vLat = v.dot(side);
        // Limited to the force that would stop this wheel's share of the mass in one step, so the
        // resistance can slow the car but not push it backwards.
        const float resist = std::min(kRollingResistance * load, std::fabs(vLong) * share / dt);
        // 200 of torque at radius 0.35 is about 571 of force; the resistance is then taken off
        // against the direction of rolling.
        const float demand = kMotorTorque / kWheelRadius - (vLong > 0.0f ? resist : (vLong < 0.0f ? -resist : 0.0f));
        const float fx = std::clamp(demand, -load, load);
        // The floor of 0.5 keeps the slip ratio finite near standstill: with no forward motion,
        // 0.1 sideways counts as a slip of 0.2.
        const float ground = std::max(std::sqrt(vLong * vLong + vLat * vLat), 0.5f);
        const float sideGrip = SidewaysGrip(std::max(std::fabs(vLat / ground), 0.2f)) * load;
        // The force that would cancel the sideways speed in one step, limited by the grip. At 0.1
        // sideways with a share of 300 and a dt of 0.02 it is 1500.
        const float fy = std::clamp(-vLat * share / dt, -sideGrip, sideGrip);
        car.applyForce(up * load, rel);
        // Applied a wheel radius above the contact, which shortens the lever to the car's centre,
        // so drive and cornering tip the body less. Bullet gathers these forces until the next
        // stepSimulation.
        car.applyForce(fwd * fx + side * fy, rel + up * kWheelRadius);
    }
    // A driven car never sleeps.
    car.activate();
}

// CharacterController::Move with the benchmark's motion: lift by the step offset, slide sideways along up
// to four planes, then drop back and fall, stopping a skin short of what it hits.
void PhysicsBaselineScene::MoveCapsule(btCollisionObject& capsule, const btConvexShape& shape) {
    btVector3 pos = capsule.getWorldTransform().getOrigin();
    // Moves pos along delta and stops a skin short of the first hit; true means something was in
    // the way. The probe lengthens the search but not the travel. For a delta of 0.3 the reach is
    // 0.38; a hit at half of it is 0.19 away, so the capsule moves 0.11.
    auto sweep = [&](const btVector3& delta, float probe, btVector3* normal) {
        const float len = delta.length();
        if (len + probe <= 1e-6f) return false;
        const btVector3 dir = delta / std::max(len, 1e-6f);
        const float reach = len + probe + kSkin;
        const btVector3 to = pos + dir * reach;
        NotMeSweep cb(pos, to, &capsule);
        world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), pos),
                              btTransform(btQuaternion::getIdentity(), to), cb, 0.0f);
        float travel = len;
        bool hit = false;
        if (cb.hasHit()) {
            const float distance = cb.m_closestHitFraction * reach;
            if (distance - kSkin < len + probe) {
                hit = true;
                *normal = cb.m_hitNormalWorld.normalized();
                // A surface already closer than the skin gives a negative distance, which becomes
                // no movement, not a push back.
                travel = std::clamp(distance - kSkin, 0.0f, len);
            }
        }
        pos += dir * travel;
        return hit;
    };
    btVector3 n;
    const btVector3 start = pos;
    // The result is not needed: a low ceiling just shortens the lift, and the height actually
    // gained is measured from pos.
    sweep(btVector3(0, kStepOffset, 0), 0.0f, &n);
    const float lifted = std::max(0.0f, pos.y() - start.y());
    btVector3 remaining(kWalk.x(), 0.0f, kWalk.z());
    for (int i = 0; i < 4 && remaining.length2() > 1e-10f; ++i) {
        const float len = remaining.length();
        const btVector3 before = pos;
        // No hit means that the whole remaining distance was covered.
        if (!sweep(remaining, 0.0f, &n)) break;
        // A surface too steep to stand on is treated as an upright wall, so sliding along it does
        // not carry the capsule upwards. A ceiling has no sideways part left after this and ends
        // the slide.
        if (n.y() < kSlopeLimitCos) {
            n.setY(0.0f);
            if (n.length2() == 0.0f) break;
            n.normalize();
        }
        // Keeps the part of the motion not yet used and removes its component into the wall:
        // (0.03, 0, 0.01) against a normal of (-1, 0, 0) becomes (0, 0, 0.01).
        const btVector3 left = remaining * (1.0f - (pos - before).length() / len);
        remaining = left - n * left.dot(n);
    }
    // Takes back the lift and adds the fall: a full lift of 0.3 gives a drop of 0.35.
    btVector3 drop(0.0f, -(lifted - kWalk.y()), 0.0f);
    for (int i = 0; i < 3; ++i) {
        const float len = drop.length();
        const btVector3 before = pos;
        // The sweep runs first and has already moved pos when the other conditions are checked.
        // Walkable ground ends the drop; on a steeper surface the rest of the drop slides along
        // it, in three sweeps at most.
        if (!sweep(drop, i == 0 ? kSkin : 0.0f, &n) || n.y() >= kSlopeLimitCos || len <= 1e-6f) break;
        const btVector3 left = drop * (1.0f - (pos - before).length() / len);
        drop = left - n * left.dot(n);
        if (drop.length2() < 1e-10f) break;
    }
    capsule.getWorldTransform().setOrigin(pos);
    // The bounds are refreshed at once, so the sweeps of the capsules that follow find this one in
    // its new place.
    world.updateSingleAabb(&capsule);
}

// The order matters: the wheel forces must be in place before the world steps, and the read-back
// needs the manifolds of that step.
void PhysicsBaseline::Step(float dt) {
    auto& s = *scene_;
    for (std::size_t i = 0; i < s.cars.size(); ++i) s.DriveCar(*s.cars[i], dt, &s.springs[i * 4]);
    const auto& capsuleShape = static_cast<const btConvexShape&>(*s.shapes[3]);
    for (auto& c : s.capsules) s.MoveCapsule(*c, capsuleShape);
    // With zero substeps allowed, Bullet makes a single step of exactly dt and does not split or
    // interpolate the time.
    s.world.stepSimulation(dt, 0, dt);
    s.poses.resize(s.bodies.size());
    for (std::size_t i = 0; i < s.bodies.size(); ++i) s.poses[i] = s.bodies[i]->getWorldTransform();
    s.ReadBack();
}

void PhysicsBaseline::AddTriggers(const std::vector<Vector3>& centers, const Vector3& size) {
    auto& s = *scene_;
    s.shapes.push_back(std::make_unique<btBoxShape>(toBullet(size * 0.5f)));
    btCollisionShape* shape = s.shapes.back().get();
    for (const Vector3& c : centers) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        // Without contact response a zone pushes nothing away; together with the mask of 0 below,
        // the broadphase makes no pairs for it either, and ReadBack asks for overlaps itself.
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        o->setActivationState(ISLAND_SLEEPING);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(c)));
        s.world.addCollisionObject(o.get(), btBroadphaseProxy::SensorTrigger, 0);
        s.triggers.push_back(std::move(o));
    }
    s.zoneTests.resize(s.triggers.size());
    s.zonePoses.resize(s.triggers.size());
}

void PhysicsBaseline::SetListening(bool listening) {
    auto& s = *scene_;
    s.listening = listening;
    // Crates are marked, so the read-back can tell a listened pair from one between two cars.
    const std::size_t crates = s.bodies.size() - s.cars.size();
    // This may move the listeners in memory, so the pointers are set anew below; it also starts
    // the counts again from zero.
    s.listeners.assign(crates + s.capsules.size(), CountingListener());
    for (std::size_t i = 0; i < crates; ++i) {
        s.bodies[i]->setUserIndex(listening ? 1 : 0);
        s.bodies[i]->setUserPointer(listening ? &s.listeners[i] : nullptr);
    }
    for (std::size_t i = 0; i < s.capsules.size(); ++i) {
        s.capsules[i]->setUserIndex(listening ? 1 : 0);
        s.capsules[i]->setUserPointer(listening ? &s.listeners[crates + i] : nullptr);
    }
}

namespace {
struct ZoneHit : btManifoldResult {
    bool hit = false;
    ZoneHit(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) : btManifoldResult(a, b) {}
    // Takes note of touching or overlapping points without storing them in a manifold. A positive
    // depth is a gap and does not count.
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override { hit = hit || depth <= 0.0f; }
};

// Like the layer: the zones are still, so the still world and objects nobody listens to are skipped before
// their shapes are tested, and an unmoved pair keeps last step's answer.
struct OverlapProbe : btBroadphaseAabbCallback {
    btCollisionWorld* world = nullptr;
    const btCollisionObject* self = nullptr;
    // Null when the zone itself has moved, which makes every remembered answer useless.
    const std::vector<PhysicsBaselineScene::ZoneTest>* last = nullptr;
    std::vector<PhysicsBaselineScene::ZoneTest>* next = nullptr;
    std::vector<const btCollisionObject*>* found = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Returning true leaves out just this object and lets the search continue.
        if (o == self || (o->isStaticObject() && !o->isKinematicObject()) || o->getUserIndex() != 1) return true;
        PhysicsBaselineScene::ZoneTest test{o, o->getWorldTransform(), false};
        // The search uses the object alone, as ZoneTest's order does; the pose is compared
        // separately below.
        auto it = last ? std::lower_bound(last->begin(), last->end(), test) : std::vector<PhysicsBaselineScene::ZoneTest>::const_iterator();
        if (last && it != last->end() && it->other == o && SameTransform(it->pose, test.pose)) {
            test.hit = it->hit;
        } else {
            btCollisionObjectWrapper w0(nullptr, self->getCollisionShape(), self, self->getWorldTransform(), -1, -1);
            btCollisionObjectWrapper w1(nullptr, o->getCollisionShape(), o, o->getWorldTransform(), -1, -1);
            // Asks for closest points without a manifold. The algorithm lives in the dispatcher's
            // own memory, so it is destroyed by hand and given back, not deleted. A pair without
            // an algorithm counts as no overlap.
            if (btCollisionAlgorithm* algorithm = world->getDispatcher()->findAlgorithm(&w0, &w1, nullptr, BT_CLOSEST_POINT_ALGORITHMS)) {
                ZoneHit result(&w0, &w1);
                algorithm->processCollision(&w0, &w1, world->getDispatchInfo(), &result);
                algorithm->~btCollisionAlgorithm();
                world->getDispatcher()->freeCollisionAlgorithm(algorithm);
                test.hit = result.hit;
            }
        }
        // Misses are remembered as well as hits, so an object resting near a zone is not tested
        // again each step.
        next->push_back(test);
        if (test.hit) found->push_back(o);
        return true;
    }
};
}  // namespace

void PhysicsBaselineScene::ReadBack() {
    readPoints.clear();
    readContacts = readOverlaps = 0;
    if (!listening) return;
    nowContacts.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        // Pairs between two cars, or a car and the ground, have no marked side and are skipped
        // before their points are read.
        if (m->getBody0()->getUserIndex() != 1 && m->getBody1()->getUserIndex() != 1) continue;
        int points = 0;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // Bullet keeps points with a small gap between the surfaces; those more than 0.01
            // apart do not count as touching.
            if (pt.getDistance() > 0.01f) continue;
            readPoints.push_back({(pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f, pt.m_normalWorldOnB,
                              pt.getDistance(), pt.getAppliedImpulse()});
            ++points;
        }
        if (points == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // Bullet may list the two bodies either way round; address order makes the pair compare
        // equal to last step's.
        nowContacts.push_back({std::min(a, b), std::max(a, b), points});
    }
    readContacts = static_cast<int>(readPoints.size());
    Diff(contactPairs, nowContacts);
    nowOverlaps.clear();
    for (std::size_t z = 0; z < triggers.size(); ++z) {
        btCollisionObject& t = *triggers[z];
        overlaps.clear();
        nextZoneTests.clear();
        OverlapProbe probe;
        probe.world = &world;
        probe.self = &t;
        probe.last = SameTransform(zonePoses[z], t.getWorldTransform()) ? &zoneTests[z] : nullptr;
        probe.next = &nextZoneTests;
        probe.found = &overlaps;
        btVector3 lo, hi;
        t.getCollisionShape()->getAabb(t.getWorldTransform(), lo, hi);
        broadphase.aabbTest(lo, hi, probe);
        // The broadphase reports objects in its own order, but next step's lookup is a binary
        // search by object.
        std::sort(nextZoneTests.begin(), nextZoneTests.end());
        std::swap(zoneTests[z], nextZoneTests);
        zonePoses[z] = t.getWorldTransform();
        // Summed over the zones, so an object inside two of them counts twice.
        readOverlaps += static_cast<int>(overlaps.size());
        for (const btCollisionObject* o : overlaps) nowOverlaps.push_back({std::min<const btCollisionObject*>(&t, o), std::max<const btCollisionObject*>(&t, o), 0});
    }
    Diff(overlapPairs, nowOverlaps);
}

int PhysicsBaseline::readContacts() const { return scene_->readContacts; }
int PhysicsBaseline::readOverlaps() const { return scene_->readOverlaps; }

// Sums the bodies' heights after the last Step, so the number depends on the simulated result;
// before the first Step there are no poses to add.
float PhysicsBaseline::Checksum() const {
    float sum = 0.0f;
    for (const auto& p : scene_->poses) sum += p.getOrigin().y();
    return sum + static_cast<float>(heard());
}

// Total over the listeners since SetListening was last called.
int PhysicsBaseline::heard() const {
    int sum = 0;
    for (const CountingListener& l : scene_->listeners) sum += l.heard;
    return sum;
}

PhysicsWork PhysicsBaseline::Work() const { return WorkOfWorld(scene_->world); }

// Counts the engine's world with the same function as Work, so the two results can be compared
// directly.
PhysicsWork PhysicsBaseline::WorkOf(const PhysicsWorld& world) { return WorkOfWorld(*world.impl().world); }

}  // namespace engine
