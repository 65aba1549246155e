/*
 * Builds one Bullet world of boxes, car bodies and kinematic capsules and advances it one step at
 * a time. The constructor fills PhysicsBaselineScene, which owns the world and what is in it. Step
 * queues wheel forces on the cars, moves the capsules by hand, then lets Bullet integrate the
 * bodies and copies their poses out. Checksum reads those copies, so it returns 0 until Step has
 * run.
 */
#include "engine/physics/PhysicsBaseline.h"

#include "engine/physics/PhysicsInternal.h"

namespace engine {
namespace {

// Overriding needsCollision replaces Bullet's group and mask test, so the ray may hit anything
// except the object given. Wheel rays need this because they start inside their own car's box.
struct NotMeRay : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* me;
    NotMeRay(const btVector3& a, const btVector3& b, const btCollisionObject* self) : ClosestRayResultCallback(a, b), me(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != me; }
};

}  // namespace

// Members are destroyed in reverse order: the world goes before the solver, broadphase and
// dispatcher it points to, but after the shapes and objects, so ~PhysicsBaseline must empty the
// world first. cars borrows pointers that bodies owns.
struct PhysicsBaselineScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> cars;
    std::vector<std::unique_ptr<btCollisionObject>> capsules;
    std::vector<btTransform> poses;

    // There is no motion state, so the pose is set directly, and before addRigidBody so that the
    // first broadphase bounds are in the right place. The returned pointer stays valid when bodies
    // grows, since only the unique_ptrs move.
    btRigidBody* AddBody(btCollisionShape* shape, float mass, const Vector3& at) {
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        auto body = std::make_unique<btRigidBody>(info);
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
    // Only active objects get their bounds refreshed in a step; a sleeping crate keeps the bounds
    // it had.
    s.world.setForceUpdateAllAabbs(false);
    s.shapes.push_back(std::make_unique<btBoxShape>(toBullet(staticSize * 0.5f)));
    btCollisionShape* building = s.shapes.back().get();
    s.shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    btCollisionShape* crate = s.shapes.back().get();
    s.shapes.push_back(std::make_unique<btBoxShape>(btVector3(1.0f, 0.5f, 2.0f)));
    btCollisionShape* carBody = s.shapes.back().get();
    s.shapes.push_back(std::make_unique<btCapsuleShape>(0.5f, 1.0f));
    btCollisionShape* capsule = s.shapes.back().get();
    s.shapes.push_back(std::make_unique<btBoxShape>(btVector3(500, 0.5f, 500)));
    auto ground = std::make_unique<btCollisionObject>();
    ground->setCollisionShape(s.shapes.back().get());
    ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    s.world.addCollisionObject(ground.get());
    s.statics.push_back(std::move(ground));
    for (const Vector3& p : statics) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(building);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(p)));
        s.world.addCollisionObject(o.get());
        s.statics.push_back(std::move(o));
    }
    for (const Vector3& p : dynamics) s.AddBody(crate, 10.0f, p);
    for (const Vector3& p : cars) s.cars.push_back(s.AddBody(carBody, 1200.0f, p));
    for (const Vector3& p : capsules) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(capsule);
        o->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        o->setActivationState(DISABLE_DEACTIVATION);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(p)));
        // The mask drops pairs with statics and other capsules, so a wall stops a capsule only
        // through the sweeps in Step.
        s.world.addCollisionObject(o.get(), btBroadphaseProxy::KinematicFilter,
                                   btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::KinematicFilter | btBroadphaseProxy::StaticFilter));
        s.capsules.push_back(std::move(o));
    }
}

PhysicsBaseline::~PhysicsBaseline() {
    auto& s = *scene_;
    for (auto& b : s.bodies) s.world.removeRigidBody(b.get());
    for (auto& o : s.statics) s.world.removeCollisionObject(o.get());
    for (auto& o : s.capsules) s.world.removeCollisionObject(o.get());
}

void PhysicsBaseline::Step(float dt) {
    auto& s = *scene_;
    // Cars: a ray and a spring force per wheel.
    for (btRigidBody* car : s.cars) {
        const btTransform& t = car->getWorldTransform();
        for (int w = 0; w < 4; ++w) {
            const btVector3 local((w & 1) ? 0.9f : -0.9f, -0.3f, (w & 2) ? 1.4f : -1.4f);
            const btVector3 top = t * local;
            const btVector3 bottom = top - t.getBasis().getColumn(1) * 0.65f;
            NotMeRay ray(top, bottom, car);
            ray.m_flags = 1u << 3;
            s.world.rayTest(top, bottom, ray);
            if (!ray.hasHit()) continue;
            // The same spring and damper the wheels use.
            const btVector3 up = t.getBasis().getColumn(1);
            const btVector3 rel = ray.m_hitPointWorld - t.getOrigin();
            // The ray is 0.65 long and the spring pushes once the hit is nearer than 0.5. A hit at
            // fraction 0.6 is 0.39 away: compression is 0.3 - 0.04 = 0.26 and the spring gives
            // 35000 * 0.11 = 3850, before damping.
            const float compression = 0.3f - (ray.m_closestHitFraction * 0.65f - 0.35f);
            const float load = 35000.0f * (compression - 0.15f) - 4500.0f * car->getVelocityInLocalPoint(rel).dot(up);
            // A wheel pushes but never pulls. The force waits in the body until stepSimulation
            // uses it.
            if (load > 0.0f) car->applyForce(up * load, rel);
        }
    }
    // Capsules: up, sideways and down sweeps, then a move.
    auto* capsuleShape = static_cast<btConvexShape*>(s.shapes[3].get());
    for (auto& c : s.capsules) {
        btTransform from = c->getWorldTransform();
        const btVector3 moves[3] = {{0, 0.3f, 0}, {0.05f, 0, 0.02f}, {0, -0.35f, 0}};
        for (const btVector3& m : moves) {
            btTransform to = from;
            to.setOrigin(from.getOrigin() + m);
            btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
            s.world.convexSweepTest(capsuleShape, from, to, cb, 0.0f);
            // Each sweep starts where the last one stopped. A down sweep that hits at fraction 0.8
            // moves 0.28; with no hits the three moves add up to (0.05, -0.05, 0.02).
            from.setOrigin(from.getOrigin() + m * (cb.hasHit() ? cb.m_closestHitFraction : 1.0f));
        }
        c->setWorldTransform(from);
        // Without this, the sweeps of later capsules in this loop would be tested against old
        // bounds.
        s.world.updateSingleAabb(c.get());
    }
    // With zero substeps allowed, Bullet takes a single step of dt instead of saving up time for
    // fixed ones.
    s.world.stepSimulation(dt, 0, dt);
    s.poses.resize(s.bodies.size());
    for (std::size_t i = 0; i < s.bodies.size(); ++i) s.poses[i] = s.bodies[i]->getWorldTransform();
}

float PhysicsBaseline::Checksum() const {
    float sum = 0.0f;
    for (const auto& p : scene_->poses) sum += p.getOrigin().y();
    return sum;
}

}  // namespace engine
