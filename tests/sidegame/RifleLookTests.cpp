// The rifle rig's look controller: yaw and pitch limits, the finished level, the camera reset and the kick.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/testing/World.h"
#include "tests/sidegame/RifleRig.h"

namespace {

using namespace rifle_test;

// Tests how the look controller turns drags, kicks and a lock target into yaw, pitch and camera
// rotation. Some tests set its fields and call Update by hand, which isolates one step of the
// arithmetic; others hold the mouse axes and step frames, so that the input controller supplies
// the drag. Yaw and pitch build up separately from the rotation shown, which is why a reset can
// hold the view level while they go on changing.
class RifleLookTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

struct YawCase {
    const char* name;
    float startYaw;
    float dragX;  // × sensitivity 15
    float expectedYaw;
};

class RifleYawTest : public RifleLookTest, public ::testing::WithParamInterface<YawCase> {};

// Update is called directly after the drag is set, so no frame runs in between in which the input
// controller could replace it.
TEST_P(RifleYawTest, YawWrapsToZeroAtAFullTurnInEitherDirection) {
    Rig rig(2);
    world.StepFrames(1);
    rig.look->rotationXtemp = GetParam().startYaw;
    rig.look->mouseDirection = {GetParam().dragX, 0.0f};
    rig.look->Update();
    EXPECT_FLOAT_EQ(rig.look->rotationX, GetParam().expectedYaw);
    EXPECT_FLOAT_EQ(rig.look->rotationXtemp, GetParam().expectedYaw);
}

// A drag of 1 adds 15 degrees: 344 + 15 = 359 stays, while 350 + 15 = 365 passes a full turn and
// becomes 0, not 5. In the same way -350 - 15 = -365 becomes 0.
INSTANTIATE_TEST_SUITE_P(Cases, RifleYawTest,
                         ::testing::Values(YawCase{"JustShort", 344.0f, 1.0f, 359.0f},
                                           YawCase{"Beyond", 350.0f, 1.0f, 0.0f},
                                           YawCase{"NegativeTurn", -350.0f, -1.0f, 0.0f},
                                           YawCase{"Inside", 10.0f, 1.0f, 25.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RifleLookTest, PitchIsClampedToSixtyDegreesBothWays) {
    Rig rig(2);
    world.StepFrames(1);
    rig.look->mouseDirection = {0.0f, 10.0f};
    rig.look->Update();
    EXPECT_FLOAT_EQ(rig.look->rotationY, 60.0f);
    // Twice the first drag, because this one starts at the upper limit and must cross all 120
    // degrees in a single update.
    rig.look->mouseDirection = {0.0f, -20.0f};
    rig.look->Update();
    EXPECT_FLOAT_EQ(rig.look->rotationY, -60.0f);
}

TEST_F(RifleLookTest, NoTurnWhileTheLevelIsComplete) {
    Rig rig(2);
    world.StepFrames(1);
    world.SetAxis("Mouse X", 1.0f);
    world.SetAxis("Mouse Y", 1.0f);
    world.StepFrames(2);
    // Without this guard the zeros checked at the end would also pass on a rig that ignores the
    // mouse altogether.
    ASSERT_GT(rig.look->rotationX, 1.0f) << "the drag turns the view in play";
    rig.manager->isCompleted = true;
    world.StepFrames(1);  // the input controller's next Aim clears the drag
    // The accumulated values are cleared together with the shown ones, since Update derives the
    // shown angle from them and would bring the old one back.
    rig.look->rotationX = rig.look->rotationXtemp = 0.0f;
    rig.look->rotationY = rig.look->rotationYtemp = 0.0f;
    // Both axes are still held at 1, so only the completed level can be keeping the angles at
    // zero.
    world.StepFrames(5);
    EXPECT_FLOAT_EQ(rig.look->rotationX, 0.0f);
    EXPECT_FLOAT_EQ(rig.look->rotationY, 0.0f);
}

TEST_F(RifleLookTest, AfterAResetTheViewStaysLevelUntilANewBase) {
    Rig rig(2);
    world.StepFrames(1);
    rig.look->ReserCamera();
    world.SetAxis("Mouse X", 1.0f);
    world.SetAxis("Mouse Y", 1.0f);
    world.StepFrames(3);
    EXPECT_GT(std::abs(rig.look->rotationX), 1.0f) << "the drag still accumulates";
    const engine::Quaternion r = rig.view->transform().localRotation();
    EXPECT_NEAR(engine::Quaternion::Angle(r, engine::Quaternion::identity), 0.0f, 1e-3f);

    // The drag stops before the new base is taken, so the turn seen afterwards comes from the
    // angles built up during the reset and not from fresh movement.
    world.SetAxis("Mouse X", 0.0f);
    world.SetAxis("Mouse Y", 0.0f);
    rig.look->UpdateCameraRotation();
    world.StepFrames(1);
    EXPECT_GT(engine::Quaternion::Angle(rig.view->transform().localRotation(), engine::Quaternion::identity), 1.0f);
    EXPECT_FLOAT_EQ(rig.look->mouseDirection.x, 0.0f);
}

// The kick raises the pitch by its power and loses a twentieth of what is left each frame.
TEST_F(RifleLookTest, TheKickDecaysByATwentiethPerFrame) {
    Rig rig(2);
    // With the input controller off, nothing but the manual Update calls below should act on the
    // kick.
    rig.input->SetEnabled(false);
    world.StepFrames(1);
    for (const auto& [subMode, power] : {std::pair{2, 10.0f}, std::pair{3, 5.0f}}) {
        SCOPED_TRACE(subMode);
        rig.manager->modeNoToStartForTesting = subMode;
        // The same kick of 10 gives 10 in sub-mode 2 and half of it in sub-mode 3. About 7.74 is
        // left from the first pass when the second begins, so reading exactly 5 shows that a new
        // kick replaces the old one.
        rig.look->Stun(10.0f);
        EXPECT_FLOAT_EQ(rig.look->stunY, power);
        float expected = power;
        for (int frame = 0; frame < 5; ++frame) {
            rig.look->Update();
            // Each loss is taken from what remains, not from the starting power: 10, 9.5, 9.025
            // and so on.
            expected -= expected / 20.0f;
            EXPECT_NEAR(rig.look->stunY, expected, 1e-4f) << "frame " << frame;
        }
    }
}

}  // namespace

namespace {

// The tutorial's scope lock turns the view onto its zombie, wherever the rig faces, and keeps the horizon level.
TEST_F(RifleLookTest, LockingOnTurnsTheLevelViewToFaceTheZombie) {
    struct Case {
        const char* name;
        float rigYaw;
        engine::Vector3 zombie;
    };
    for (const Case c : {Case{"ahead", 0, {0, 0, 30}}, Case{"right and below", 0, {20, -2, 20}},
                         Case{"left of a turned rig", 90, {0, 5, 30}}, Case{"behind", 0, {3, 0, -30}}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world, so the rig and zombie of the case before cannot affect it.
        world.Restart();
        Rig rig(2);
        world.StepFrames(1);
        rig.root->transform().SetEulerAngles({0, c.rigYaw, 0});
        GameObject* zombie = GameObject::Create("Zombie");
        zombie->transform().SetPosition(c.zombie);
        rig.look->targetZombie = zombie;
        rig.look->LockToZombie();
        const engine::Vector3 forward = rig.view->transform().forward();
        engine::Vector3 to = c.zombie - rig.view->transform().position();
        // The height is dropped because the lock turns the view sideways only. For the zombie at
        // (20, -2, 20) the view must point 45 degrees right and stay level, not tilt down towards
        // it.
        to.y = 0;
        EXPECT_NEAR(engine::Vector3::Angle(forward, to), 0.0f, 0.5f);
        EXPECT_NEAR(rig.view->transform().up().y, 1.0f, 1e-4f) << "no roll";
        // The turn must not be stored as yaw, although the view itself now faces the zombie.
        EXPECT_EQ(rig.look->rotationX, 0.0f);
    }
}

}  // namespace
