/*
 * Checks how rigidbodies answer to forces, gravity, constraints, contacts and ignore rules. The
 * tests on forces float a ball at y = 100, away from any ground, and mostly switch gravity off so
 * that the velocity shows just the force under test. Tests with contacts build a ground whose top
 * is at y = 0, so a unit crate at rest has its centre at 0.5. Some results are read straight after
 * the call, others after a number of fixed steps.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::kStep;
using testing::PhysicsTest;

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirFormulas) {
    struct Case {
        ForceMode mode;
        float mass;
        Vector3 input;
        Vector3 expectedDeltaV;
    };
    const Vector3 v(3, 0, -6);
    // With v = (3, 0, -6) and mass 2, Force gives (0.025, 0, -0.05), Acceleration twice that,
    // Impulse (1.5, 0, -3) and VelocityChange v itself. An impulse on mass 0.5 doubles v.
    const Case cases[] = {
        {ForceMode::Force, 2.0f, v, v / 2.0f * kStep},
        {ForceMode::Acceleration, 2.0f, v, v * kStep},
        {ForceMode::Impulse, 2.0f, v, v / 2.0f},
        {ForceMode::VelocityChange, 2.0f, v, v},
        {ForceMode::Impulse, 0.5f, v, v / 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* rb = Ball("Ball", {0, 100, 0}, 0.5f, c.mass);
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0.0f);
        rb->AddForce(c.input, c.mode);
        // Force and Acceleration are scaled by the step length, so exactly one step must pass
        // before the velocity is compared.
        Steps(1);
        const Vector3 dv = rb->velocity();
        EXPECT_NEAR(dv.x, c.expectedDeltaV.x, 1e-4f);
        EXPECT_NEAR(dv.y, c.expectedDeltaV.y, 1e-4f);
        EXPECT_NEAR(dv.z, c.expectedDeltaV.z, 1e-4f);
        Destroy(rb->gameObject());
        Steps(1);
    }
}

TEST_F(RigidbodyTest, ForceAtAnOffsetAlsoSpins) {
    Rigidbody* rb = Ball("Ball", {0, 100, 0});
    rb->SetUseGravity(false);
    // The push along z acts one unit to the side in x, which gives a torque about y. With the
    // default mass of 1 the impulse of 1 is also the change in speed.
    rb->AddForceAtPosition({0, 0, 1}, {1, 100, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().z, 1.0f, 1e-5f);
    EXPECT_GT(std::fabs(rb->angularVelocity().y), 0.1f);
    // Cleared first, so that the spin read below comes from the torque alone.
    rb->SetAngularVelocity(Vector3::zero);
    rb->AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->angularVelocity().y, 2.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ExplosionForceFallsOffWithDistanceAndLiftsByTheModifier) {
    struct Case {
        Vector3 at;
        float radius;
        float upwards;
        float expectedSpeed;  // impulse 10 on mass 1
        bool expectUp;
    };
    // The force is scaled by 1 - distance / radius: at distance 2 with radius 4 that is 0.5, so 10
    // becomes 5. The last case keeps the speed of 5, so the upward modifier tilts the direction
    // and does not change the falloff.
    const Case cases[] = {
        {{0, 100, -2}, 4.0f, 0.0f, 5.0f, false},  // half the radius: half the force, straight along +z
        {{0, 100, -5}, 4.0f, 0.0f, 0.0f, false},  // outside the radius
        {{0, 100, -2}, 0.0f, 0.0f, 10.0f, false}, // no radius: full force
        {{0, 100, -2}, 4.0f, 2.0f, 5.0f, true},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = Ball("Ball", {0, 100, 0});
        rb->SetUseGravity(false);
        rb->AddExplosionForce(10.0f, c.at, c.radius, c.upwards, ForceMode::Impulse);
        EXPECT_NEAR(rb->velocity().magnitude(), c.expectedSpeed, 1e-4f);
        // A ball out of reach has no direction of motion to check.
        if (c.expectedSpeed > 0) {
            EXPECT_GT(rb->velocity().z, 0.0f);
        }
        EXPECT_EQ(rb->velocity().y > 1e-3f, c.expectUp);
        DestroyImmediate(&rb->gameObject());
    }
}

TEST_F(RigidbodyTest, FallsUnderGravityAndWritesItsPoseBack) {
    Rigidbody* rb = Ball("Ball", {0, 100, 0});
    Physics::SetGravity({0, -10, 0});
    // One second of steps. The drop is 10 / 3600 * 1830, about 5.083, slightly more than the 5 of
    // the continuous formula; the tolerance is tight enough to tell them apart.
    Steps(60);
    // Semi-implicit Euler over 60 steps: y drops by g * dt^2 * n(n+1)/2.
    EXPECT_NEAR(rb->transform().position().y, 100.0f - 10.0f * kStep * kStep * 60 * 61 / 2, 1e-2f);
    EXPECT_NEAR(rb->velocity().y, -10.0f, 1e-3f);
    rb->SetUseGravity(false);
    rb->SetVelocity(Vector3::zero);
    Steps(10);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeTheirAxes) {
    Rigidbody* rb = Ball("Ball", {0, 100, 0});
    rb->SetConstraints(FreezePositionY | FreezeRotation);
    // The push at the top of the ball would spin it, and gravity is still on, so both frozen
    // constraints are put to work. Along x the ball moves 10 / 60, about 0.17.
    rb->AddForceAtPosition({1, 0, 0}, {0, 100.5f, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_NEAR(rb->transform().position().y, 100.0f, 1e-5f);
    EXPECT_GT(rb->transform().position().x, 0.1f);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ACrateComesToRestOnTheGroundAndSleeps) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* crate = Box("Crate", {0, 2, 0}, {1, 1, 1});
    Rigidbody* rb = crate->AddComponent<Rigidbody>();
    // Leaves time for the fall, for settling and for the body to go to sleep by itself.
    world.AdvanceSeconds(5.0f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    // Adding a force has to wake a sleeping body, or the push would be lost.
    rb->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(RigidbodyTest, ChildCollidersMoveWithTheirBody) {
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({0, 10, 0});
    Rigidbody* rb = car->AddComponent<Rigidbody>();
    // Built at its world height and parented afterwards. It stays one unit above the car, and its
    // half thickness of 0.1 puts the top at the car's y + 1.1, as the ray below expects.
    GameObject* child = Box("Roof", {0, 11, 0}, {2, 0.2f, 2});
    child->transform().SetParent(&car->transform());
    auto* roof = child->GetComponent<BoxCollider>();
    Steps(1);
    EXPECT_EQ(roof->attachedRigidbody(), rb) << "the new parent's body takes it at the next step";
    // Together with the step above, this makes 30 steps, half a second of falling.
    Steps(29);
    const float y = car->transform().position().y;
    EXPECT_LT(y, 9.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down, hit));
    EXPECT_EQ(hit.collider, roof);
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_NEAR(hit.point.y, y + 1.1f, 0.02f);
    // Without the body the collider is static again.
    DestroyImmediate(rb);
    EXPECT_EQ(roof->attachedRigidbody(), nullptr);
    Steps(5);
    // With its body gone the car must stay where it was, so y is the height saved before.
    EXPECT_NEAR(car->transform().position().y, y, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowMovePositionAndPushDynamicOnes) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* pusher = Box("Pusher", {-3, 1, 0}, {1, 2, 4});
    Rigidbody* kin = pusher->AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    crate->AddComponent<Rigidbody>();
    Steps(10);
    for (int i = 0; i < 60; ++i) {
        // The target is taken from the pose after the previous step, so there is one MovePosition
        // per step. Sixty moves of 0.1 carry the pusher from -3 to 3.
        kin->MovePosition(pusher->transform().position() + Vector3(0.1f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 3.0f, 1e-4f);
    // The pusher's front face ends at 3.5, so a crate that was pushed ahead of it has its centre
    // near 4 or beyond.
    EXPECT_GT(crate->transform().position().x, 3.0f);
}

TEST_F(RigidbodyTest, IgnoredLayersAndPairsPassThroughEachOther) {
    Physics::IgnoreLayerCollision(9, 10);
    // Set as (9, 10) and read as (10, 9), because the rule holds in either order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    Box("GroundA", {0, -0.5f, 0}, {4, 1, 4}, 9);
    GameObject* ghost = Box("Ghost", {0, 2, 0}, {1, 1, 1}, 10);
    ghost->AddComponent<Rigidbody>();
    GameObject* solid = Box("Solid", {10, 2, 0}, {1, 1, 1}, 10);
    solid->AddComponent<Rigidbody>();
    GameObject* groundB = Box("GroundB", {10, -0.5f, 0}, {4, 1, 4}, 0);
    // Ignores just this pair of colliders. The crate on the third ground has the same layers
    // without the rule and must land, which shows that the layers are not what lets this one
    // through.
    Physics::IgnoreCollision(*solid->GetComponent<BoxCollider>(), *groundB->GetComponent<BoxCollider>());
    GameObject* normal = Box("Normal", {20, 2, 0}, {1, 1, 1}, 10);
    normal->AddComponent<Rigidbody>();
    Box("GroundC", {20, -0.5f, 0}, {4, 1, 4}, 0);
    Steps(60);
    // The grounds reach down to y = -1, so a centre below that has passed through and not merely
    // sunk in.
    EXPECT_LT(ghost->transform().position().y, -1.0f);
    EXPECT_LT(solid->transform().position().y, -1.0f);
    EXPECT_NEAR(normal->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace engine
