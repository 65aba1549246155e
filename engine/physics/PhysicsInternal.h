#pragma once
// Bullet side of the physics components. Only engine/physics sources include this header.
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class Rigidbody;

inline btVector3 toBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBullet(const Vector3& p, const Quaternion& q) { return btTransform(toBullet(q), toBullet(p)); }
inline Vector3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion fromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// What a Bullet object's user index says its user pointer is.
enum ObjectKind : int { kNoOwner = 0, kColliderObject = 1, kBodyObject = 2 };

struct ColliderState {
    Collider* owner = nullptr;
    // Mesh storage the triangle shape points into (declared first: destroyed after the shape).
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btCollisionShape> shape;
    // Standalone object (static, trigger or controller); null while part of a body.
    std::unique_ptr<btCollisionObject> object;
    Rigidbody* body = nullptr;  // body whose compound holds the shape
    Rigidbody* attached = nullptr;  // body reported as attachedRigidbody (also for triggers)
    bool inWorld = false;
    // Shape pose relative to the object's pose (the collider's scaled center).
    btTransform offset = btTransform::getIdentity();
    Vector3 builtScale{1, 1, 1};
    std::uint64_t version = ~0ull;
    int layer = -1;

    // A trigger's broadphase pairs: every object whose bounds overlap its own, kept by the broadphase as
    // bounds move (unordered).
    std::vector<btCollisionObject*> overlapping;
    // A trigger's shape tests of its last step, one entry per object it was tested against with that
    // object's pose then. Shape tests are a pure function of the two shapes and poses: an unmoved pair
    // reuses its answer. Valid while the trigger has not moved and no shape in the world changed (`epoch`).
    struct TriggerTest {
        const btCollisionObject* other = nullptr;
        btTransform otherPose;
        std::uint32_t firstHit = 0, hitCount = 0;
    };
    std::vector<TriggerTest> tests, nextTests;  // sorted by `other`
    std::vector<Collider*> testHits, nextTestHits;
    btTransform testedPose;
    std::uint64_t testedEpoch = ~0ull;
};

struct RigidbodyState {
    Rigidbody* owner = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<Collider*> colliders;  // compound children in order (or the single direct shape)
    bool inWorld = false;  // registered with the world
    bool added = false;    // the Bullet body is in the dynamics world
    bool usesCompound = false;
    bool dirty = true;
    std::uint64_t version = ~0ull;
    int layer = -1;
    Vector3 preStepVelocity;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
};

struct PhysicsWorldImpl {
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btOverlappingPairCallback> triggerPairs;
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs;
    // Grows whenever a collision object leaves the world or a shape is made or changed, which makes the
    // triggers' remembered shape tests stale.
    std::uint64_t shapeEpoch = 0;

    // A pair that touched last step, for stay and exit calls. Kept sorted by key (instance ids, smaller first).
    struct TrackedPair {
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> a, b;
    };
    std::vector<TrackedPair> triggers;
    std::vector<TrackedPair> contacts;

    // Scratch of the contact and trigger passes, kept between steps so that a settled world allocates nothing.
    // The passes are never re-entered (callbacks cannot step the world); a collider leaving during the calls
    // only touches the tracked lists above.
    struct FoundContact {
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> a, b;
        Collision forA, forB;
    };
    std::vector<FoundContact> found;  // the first foundCount entries are this step's
    std::size_t foundCount = 0;
    std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, std::size_t>> foundOrder;
    // The touching manifolds kept by the contact pass, with their pair's entry in `found` and the collider on
    // Bullet's first and second body, so the points are read without resolving the colliders again.
    struct FoundManifold {
        const btPersistentManifold* manifold = nullptr;
        std::size_t found = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
    };
    std::vector<FoundManifold> foundManifolds;
    std::vector<TrackedPair> foundTriggers;
    std::vector<Collider*> probeHits;
    struct PairEvent {
        TrackedPair pair;
        int phase = 0;
        std::size_t found = 0;  // entry in `found` for contact enters and stays
    };
    std::vector<PairEvent> events;
};

// The collider behind a Bullet object and a compound child index (-1 when unknown).
Collider* ResolveCollider(const btCollisionObject* object, int childIndex);
// Pose of a transform as a Bullet transform.
btTransform PoseOf(const class Transform& t);
// World pose of a collider's shape.
btTransform ShapePose(const Collider& c);
// Collision filter group and mask of a layer in a world.
int LayerGroup(int layer);
// The trigger collider behind a Bullet object, or null: read from the object's flags, which stay as they
// were when it entered the world.
Collider* TriggerOf(const btCollisionObject& object);
// A collider object that rides on nothing and is no controller: two of these never make a trigger pair.
bool IsStill(const btCollisionObject& object);

}  // namespace engine
