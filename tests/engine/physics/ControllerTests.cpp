/*
 * Drives a character controller through small scenes built from boxes and checks where it ends up,
 * whether it is grounded and which sides it reports as touched. SetUp leaves it resting on the
 * floor. Tests that loop over cases put it back at a start position and destroy the case's
 * obstacle before the next is built. Expected positions follow from box faces, the radius and the
 * skin width.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

// A floor at y = 0 and a controller (height 2, radius 0.5) standing on it at the origin.
class ControllerTest : public PhysicsTest {
protected:
    CharacterController* cc = nullptr;
    void SetUp() override {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        GameObject* go = GameObject::Create("Hero");
        go->transform().SetPosition({0, 1.1f, 0});
        cc = go->AddComponent<CharacterController>();
        Steps(1);
        Settle();
    }
    void Settle() {
        // Ten moves of 0.2 allow 2 units of descent, far more than the 0.1 gap left by the start
        // height of 1.1.
        for (int i = 0; i < 10; ++i) cc->Move({0, -0.2f, 0});
    }
    // Walks `steps` moves of `delta` with a little gravity each, as game code does.
    void Walk(const Vector3& delta, int steps) {
        for (int i = 0; i < steps; ++i) cc->Move(delta + Vector3(0, -0.05f, 0));
    }
    float FeetY() const { return cc->transform().position().y + cc->center().y - cc->height() * 0.5f; }
};

TEST_F(ControllerTest, StandsOnTheFloorGrounded) {
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(FeetY(), cc->skinWidth(), 0.02f);
    EXPECT_EQ(cc->collisionFlags(), CollidedBelow);
}

// Trigger zones are walked through whether they stand alone or ride on a body; a solid wall in the same
// place stops the walk.
TEST_F(ControllerTest, WalksThroughTriggerZonesButNotWalls) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas may capture nothing; they can still call Box
        // and Trigger because those are static.
        GameObject* (*place)();
        bool passes;
    };
    const Case cases[] = {
        {"a zone standing alone", [] { return Trigger("Zone", {0, 1, 3}, {6, 2, 1}); }, true},
        {"a zone on a body",
         [] {
             GameObject* body = GameObject::Create("Carrier");
             body->transform().SetPosition({0, 1, 3});
             body->AddComponent<Rigidbody>()->SetIsKinematic(true);
             GameObject* zone = GameObject::Create("Zone", &body->transform());
             auto* box = zone->AddComponent<BoxCollider>();
             box->SetSize({6, 2, 1});
             box->SetIsTrigger(true);
             // Returns the parent, so the destroy at the end of the loop is given the carrier and
             // not just its zone.
             return body;
         },
         true},
        {"a wall", [] { return Box("Wall", {0, 1, 3}, {6, 2, 1}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* obstacle = c.place();
        cc->transform().SetPosition({0, 1.1f, 0});
        Steps(1);
        Settle();
        // Unhindered, 60 moves of 0.1 reach z = 6. The wall's near face is at 2.5, which holds the
        // centre a radius short of it, just under 2.
        Walk({0, 0, 0.1f}, 60);
        if (c.passes)
            EXPECT_GT(cc->transform().position().z, 5.5f);
        else
            EXPECT_LT(cc->transform().position().z, 2.0f);
        DestroyImmediate(obstacle);
    }
}

TEST_F(ControllerTest, ClimbsStepsUpToStepOffsetOnly) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    const Case cases[] = {{0.2f, true}, {0.29f, true}, {0.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepHeight);
        GameObject* step = Box("Step", {0, c.stepHeight * 0.5f, 3}, {4, c.stepHeight, 2});
        cc->transform().SetPosition({0, 1.1f, 0});
        Settle();
        // The step's front face is at z = 2, so a blocked controller stops near 1.5 while a free
        // one covers 4 units.
        Walk({0, 0, 0.1f}, 40);
        if (c.climbs) {
            EXPECT_GT(cc->transform().position().z, 2.5f);
            EXPECT_NEAR(FeetY(), c.stepHeight + cc->skinWidth(), 0.03f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            EXPECT_LT(cc->transform().position().z, 1.6f);
            EXPECT_NEAR(FeetY(), cc->skinWidth(), 0.03f);
            EXPECT_TRUE(cc->collisionFlags() & CollidedSides);
        }
        DestroyImmediate(step);
    }
}

TEST_F(ControllerTest, SlidesAlongAWall) {
    Box("Wall", {0, 2, 2}, {20, 4, 1});
    // Unhindered this ends at x = 3, z = 3. The wall's near face at 1.5 holds z near 1, yet x has
    // to keep growing after contact.
    Walk({0.1f, 0, 0.1f}, 30);
    const Vector3 p = cc->transform().position();
    EXPECT_NEAR(p.z, 1.5f - 0.5f - cc->skinWidth(), 0.03f);
    EXPECT_GT(p.x, 2.5f) << "the blocked part of the motion turns into sliding";
    EXPECT_TRUE(cc->collisionFlags() & CollidedSides);
    EXPECT_TRUE(cc->collisionFlags() & CollidedBelow);
}

TEST_F(ControllerTest, StandsOnGentleSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool grounded;
    };
    const Case cases[] = {{30.0f, true}, {60.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        GameObject* ramp = Box("Ramp", {20, 0, 20}, {10, 1, 10});
        ramp->transform().SetRotation(Quaternion::Euler(c.degrees, 0, 0));
        Steps(1);
        cc->transform().SetPosition({20, 4, 20});
        // The feet start 3 units up and may descend 6. The tilted top lies 0.5 / cos(angle) above
        // the ramp's centre, about 0.58 at 30 degrees and 1 at 60, so both ramps are within reach.
        for (int i = 0; i < 30; ++i) cc->Move({0, -0.2f, 0});
        EXPECT_EQ(cc->isGrounded(), c.grounded);
        DestroyImmediate(ramp);
    }
}

TEST_F(ControllerTest, HeadHitsTheCeiling) {
    Box("Ceiling", {0, 2.5f, 0}, {4, 0.2f, 4});
    // The head starts near y = 2 and would rise to 3, but the ceiling's underside is at 2.4.
    const CollisionFlags flags = cc->Move({0, 1.0f, 0});
    EXPECT_TRUE(flags & CollidedAbove);
    EXPECT_LT(cc->transform().position().y + 1.0f, 2.4f);
}

TEST_F(ControllerTest, SimpleMoveFallsAndReportsVelocity) {
    cc->transform().SetPosition({0, 5, 0});
    int frames = 0;
    // SimpleMove returns true on landing. The cap of 120 frames, two seconds of steps, ends the
    // loop if that does not happen.
    while (!cc->SimpleMove({1, 0, 0}) && frames < 120) {
        Steps(1);
        ++frames;
    }
    EXPECT_LT(frames, 120);
    EXPECT_NEAR(FeetY(), cc->skinWidth(), 0.05f);
    EXPECT_NEAR(cc->velocity().x, 1.0f, 1e-3f);
}

TEST_F(ControllerTest, IsAnObstacleForBodiesAndRays) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, -5}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, cc);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-2f);
}

}  // namespace
}  // namespace engine
