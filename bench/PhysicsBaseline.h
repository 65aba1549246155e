#pragma once
// The physics work of a city block done on Bullet directly, with none of the layer around it: static
// boxes, falling boxes, ray-cast cars driven by the wheel model of WheelCollider (four rays, suspension,
// drive and side grip per car per step, never sleeping) and capsules moved the way CharacterController::Move
// moves them (lift, slide, drop; each sweep skips the capsule itself). Gravity, damping and collision
// filtering (no static/kinematic pairs) match the engine's world, so both sides simulate the same scene.
// Benchmarks run it beside the layer to measure the layer's overhead.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class PhysicsWorld;
struct PhysicsBaselineScene;

// What one step of a world did, to check that both sides of a benchmark do the same work.
struct PhysicsWork {
    int activeBodies = 0;  // dynamic bodies awake after the step
    int pairs = 0;         // broadphase pairs
    int manifolds = 0;     // narrowphase manifolds
    int touching = 0;      // manifolds with contact points
    int contacts = 0;      // contact points
};

class PhysicsBaseline {
public:
    PhysicsBaseline(const std::vector<Vector3>& statics, const Vector3& staticSize, const std::vector<Vector3>& dynamics,
                    const std::vector<Vector3>& cars, const std::vector<Vector3>& capsules);
    ~PhysicsBaseline();
    // Trigger boxes probed every step, as the layer probes trigger colliders.
    void AddTriggers(const std::vector<Vector3>& centers, const Vector3& size);
    // Whether crates and capsules have listeners: then each step reads back the contact points of every
    // touching pair with a crate and the trigger overlaps, and calls each listener with its pairs' enter,
    // stay and exit, as the layer calls listening scripts.
    void SetListening(bool listening);
    void Step(float dt);
    // Contact points and trigger overlaps read back in the last step.
    int readContacts() const;
    int readOverlaps() const;
    // What the listeners heard so far, counted as the benchmark's scripts count it.
    int heard() const;
    // Sum of body heights, so the work cannot be optimised away.
    float Checksum() const;
    PhysicsWork Work() const;
    // The same figures for the engine's world.
    static PhysicsWork WorkOf(const PhysicsWorld& world);

private:
    std::unique_ptr<PhysicsBaselineScene> scene_;
};

}  // namespace engine
