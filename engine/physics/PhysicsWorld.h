#pragma once
// The physics world of one engine run: a Bullet dynamics world behind an opaque implementation. Each fixed
// step it pushes changed transforms to the bodies, runs the wheels, steps Bullet by fixedDeltaTime, writes
// dynamic bodies back to their transforms and delivers trigger and collision callbacks.
// Game code uses the components and Physics; this class is the components' seam to Bullet.
// Triggers: the broadphase keeps each trigger's pairs (never two still colliders) and Bullet's own step skips
// them; after the step the trigger pass tests the shapes of pairs where a script listens, at the poses after
// the step, reusing last step's answer for a pair where neither side moved and no shape changed.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/DebugLines.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class WheelCollider;
struct PhysicsWorldImpl;

class PhysicsWorld : public EngineService {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // The running engine's world, created on first use.
    static PhysicsWorld& Get();
    // Null when no engine runs or the world was never created (for destructors).
    static PhysicsWorld* Find();

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers = true;
    bool LayersCollide(int a, int b) const { return (layerMasks_[a & 31] & (1u << (b & 31))) != 0; }
    void SetLayersCollide(int a, int b, bool collide);
    void SetIgnorePair(const Collider& a, const Collider& b, bool ignore);
    bool IsIgnoredPair(const Collider& a, const Collider& b) const;
    // Whether a and b may touch: layers, ignored pairs, and not parts of the same body.
    bool MayInteract(const Collider& a, const Collider& b) const;

    // One fixed step of dt seconds (the FixedStep hook calls it with Time::fixedDeltaTime()).
    void Step(float dt);

    // --- component registration ---
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void RebuildCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void RebuildBody(Rigidbody& rb);
    void AddWheel(WheelCollider& w) { wheels_.push_back(&w); }
    // Grows whenever a body joins or leaves any world, so a cached body look-up can tell it is stale.
    static std::uint64_t bodyGeneration();
    void RemoveWheel(WheelCollider& w);
    // Places a standalone collider object at its transform's pose now.
    void SyncCollider(Collider& c);

    PhysicsWorldImpl& impl() { return *impl_; }
    const PhysicsWorldImpl& impl() const { return *impl_; }
    const std::vector<Collider*>& colliders() const { return colliders_; }

    DebugLineList DebugDraw(bool colliders, bool contacts);

private:
    void SyncBodies();
    void SyncStandalone();
    void SyncStandalone(Collider& c);
    void WriteBack();
    void DeliverContacts();
    void DeliverTriggers();
    void ReportExits(Collider& c);
    void AttachToBody(Collider& c, Rigidbody* rb);
    // Has the broadphase weigh a standalone collider's pairs again (after it came to ride on a body or left one).
    void RefreshPairs(Collider& c);
    // Keeps triggerList_ in step with whether c is a standalone trigger in the world.
    void ListTrigger(Collider& c);

    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::unique_ptr<PhysicsWorldImpl> impl_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::uint32_t layerMasks_[32];
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<WheelCollider*> wheels_;
    std::vector<Collider*> triggerList_;  // standalone trigger objects, probed each step
    std::vector<Transform*> moved_;       // scratch of SyncStandalone
    // Scratch of a step, kept so that a settled world allocates nothing.
    std::vector<Rigidbody*> bodySnapshot_;
    std::vector<WheelCollider*> wheelSnapshot_;
    std::vector<std::pair<Rigidbody*, int>> wheelGrounded_;
    std::vector<std::size_t> wheelBodyOf_;
    bool resyncAll_ = false;              // filters changed: every standalone collider re-enters
};

}  // namespace engine
