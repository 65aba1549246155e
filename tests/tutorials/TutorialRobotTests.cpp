// The scripted tutorial robot: the climb-up hint's threshold, sprint, the contact-normal wall rule, the drop
// and landing, and the sprint step's end on the roof after a real climb up a wall.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Tweener.h"
#include "tests/tutorials/TutorialTestKit.h"
#include "tutorials/Climbing1.h"
#include "tutorials/GroundCheckerScriptTutorial.h"
#include "tutorials/RopeTutorial.h"
#include "tutorials/TutorialSprintEnd.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Puts the robot, with its body, animator, climbing and sensors, at (0, 1, 0) beside a tutorial
// controller. Tests call the climbing directly or let it meet a real wall, and read the step's end
// from the fade.
class TutorialRobotTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject::Create("Tweener")->AddComponent<QRV::Tweener>();
        robot = GameObject::Create("Robot");
        // Kept inactive until the sensors are linked, so the climbing does not come to life
        // without them.
        robot->SetActive(false);
        robot->transform().SetPosition({0, 1, 0});
        body = robot->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        robot->AddComponent<engine::CapsuleCollider>();
        anim = robot->AddComponent<engine::Animator>("animators/tutorial_robot");
        climbing = robot->AddComponent<Climbing1>();
        GameObject* sensorObject = GameObject::Create("Sensors", &robot->transform());
        sensors = sensorObject->AddComponent<ClimbingSensors>();
        sensors->TopPoint = &GameObject::Create("Top", &sensorObject->transform())->transform();
        // With the robot at y = 1 this probe sits at 1.8 and the bottom one at 0.5, both within
        // the height of the test wall.
        sensors->TopPoint->SetLocalPosition({0, 0.8f, 0});
        sensors->BottomPoint = &GameObject::Create("Bottom", &sensorObject->transform())->transform();
        sensors->BottomPoint->SetLocalPosition({0, -0.5f, 0});
        sensors->playerTransform = &robot->transform();
        // Longer than the 0.6 m to the face of the wall from BuildWall, so the rays can reach it.
        sensors->RaycastLength = 1.0f;
        climbing->climbingSensors = sensors;
        robot->SetActive(true);
        world.StepFrames(1);
    }
    bool Fading() const { return rig.fade->activeSelf(); }
    // A wall 4 m high whose face looks down -z, 0.6 m ahead of the robot.
    void BuildWall() {
        GameObject* wall = GameObject::Create("Wall");
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->SetSize({6, 4, 1});
        // The position is the box's centre: half the depth of 1 puts the face at z = 1.1 - 0.5 =
        // 0.6, and y runs from 0 to 4.
        wall->transform().SetPosition({0, 2, 1.1f});
        world.StepFrames(1);
    }

    engine::testing::World world;
    tuttest::ControllerRig rig{4};
    GameObject* robot = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Animator* anim = nullptr;
    Climbing1* climbing = nullptr;
    ClimbingSensors* sensors = nullptr;
};

TEST_F(TutorialRobotTest, TheClimbHintNeedsMoreThanPointEightUp) {
    GameObject* hint = GameObject::Create("ClimbHint");
    GameObject* stick = GameObject::Create("Joystick");
    auto* lesson = GameObject::Create("RopeLesson")->AddComponent<RopeTutorial>();
    lesson->climbing = climbing;
    lesson->tutorial = hint;
    lesson->joystick = stick;
    lesson->isClimbing = true;
    // Exactly 0.8 must not be enough: the limit itself is excluded, and 0.81 is what hides the
    // hint and sets the climb speed.
    world.SetAxis("Vertical", 0.8f);
    world.StepFrames(3);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FALSE(lesson->climbingUPComplete);
    world.SetAxis("Vertical", 0.81f);
    world.StepFrames(2);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FLOAT_EQ(climbing->climbSpeed, 2.0f);
    // The joystick leaves about 2 s after the hint, even with the axis back at rest.
    world.SetAxis("Vertical", 0.0f);
    world.AdvanceSeconds(1.9f);
    EXPECT_TRUE(stick->activeSelf());
    world.AdvanceSeconds(0.2f);
    EXPECT_FALSE(stick->activeSelf());
}

TEST_F(TutorialRobotTest, OnlyStopSprintingEndsASprint) {
    std::vector<bool> raised;
    auto sub = Climbing1::sprintDuringClimbingEvent.Subscribe([&raised](bool v) { raised.push_back(v); });
    climbing->SetSprinting(true);
    // Asking for false neither clears the flag nor announces an end: the event is raised with true
    // again, as the recorded true, true, false shows.
    climbing->SetSprinting(false);
    EXPECT_TRUE(climbing->isSprinting);
    climbing->StopSprinting();
    EXPECT_FALSE(climbing->isSprinting);
    EXPECT_EQ(raised, (std::vector<bool>{true, true, false}));
}

TEST_F(TutorialRobotTest, TheContactNormalsDecideTheWallAndTheTurn) {
    struct Case {
        const char* name;
        std::vector<Vector3> normals;
        Vector3 wall;
        bool reverse;
    };
    // Normals that count as wall are added up and then normalised: (0, 0, -1) and (0, 0.2, -0.98)
    // give (0, 0.2, -1.98). An upward part of 0.2 still counts, 0.6 does not, and two walls at
    // right angles set the reverse turn. Because the floor case follows a wall case, it also shows
    // that the old normal is cleared, not kept.
    const Case cases[] = {
        {"one wall", {{0, 0, -1}}, {0, 0, -1}, false},
        {"floor only", {{0, 1, 0}}, {0, 0, 0}, false},
        {"floor then wall", {{0, 1, 0}, {0, 0, -1}}, {0, 0, -1}, false},
        {"two points of one wall", {{0, 0, -1}, {0, 0.2f, -0.98f}}, {0, 0.2f, -1.98f}, false},
        {"a corner", {{0, 0, -1}, {1, 0, 0}}, {1, 0, -1}, true},
        {"a steep slope is no wall", {{0, 0.6f, -0.8f}}, {0, 0, 0}, false},
    };
    BuildWall();
    // The climb has to be on and the sensors have to see the wall, which leaves the normals as the
    // one thing that differs between cases.
    climbing->startClimbing = true;
    world.StepFrames(1);  // the sensors see the wall
    ASSERT_TRUE(climbing->hasWall());
    for (const Case& c : cases) {
        // Facing +x, which is none of the expected wall directions, so a missing turn and an
        // unwanted one both show.
        robot->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
        std::vector<engine::ContactPoint> contacts;
        for (const Vector3& n : c.normals) contacts.push_back({Vector3(), n});
        climbing->FaceWall(contacts);
        EXPECT_EQ(climbing->reverseTurn, c.reverse) << c.name;
        if (c.wall == Vector3::zero) {
            EXPECT_EQ(climbing->WallNormal, Vector3::zero) << c.name;
            EXPECT_NEAR(robot->transform().forward().x, 1.0f, 1e-4f) << c.name << ": no turn without a wall";
        } else {
            const Vector3 n = c.wall.normalized();
            EXPECT_NEAR(Vector3::Distance(climbing->WallNormal, n), 0.0f, 1e-4f) << c.name;
            // The robot looks against the normal: for the corner, (1, 0, -1) leads to a forward of
            // about (-0.71, 0, 0.71).
            EXPECT_NEAR(Vector3::Distance(robot->transform().forward(), -n), 0.0f, 1e-3f) << c.name;
        }
    }
}

TEST_F(TutorialRobotTest, ALandingEndsTheStepOnlyAfterADrop) {
    // Touching the ground with no drop before it must not end the step, however long the wait.
    climbing->CheckGrounded(true);
    world.AdvanceSeconds(2.0f);
    EXPECT_FALSE(Fading());
    EXPECT_TRUE(climbing->componentsEnabled);

    std::vector<bool> gliding;
    auto sub = Climbing1::glidingEvent.Subscribe([&gliding](bool v) { gliding.push_back(v); });
    climbing->DropButtonPressed();
    EXPECT_FALSE(climbing->componentsEnabled);
    // The glide starts about 1.5 s after the button, and by then the climb is over.
    world.AdvanceSeconds(1.45f);
    EXPECT_FALSE(climbing->isGliding);
    world.AdvanceSeconds(0.1f);
    EXPECT_TRUE(climbing->isGliding);
    EXPECT_FALSE(climbing->startClimbing);
    // Reports the robot as airborne, so that the later call with true is a real landing.
    climbing->CheckGrounded(false);
    world.StepFrames(2);
    const float vy = body->velocity().y;
    world.StepFrames(10);
    EXPECT_LT(body->velocity().y, vy) << "gliding adds its extra gravity";

    climbing->CheckGrounded(true);
    EXPECT_FALSE(climbing->isGliding);
    EXPECT_TRUE(climbing->componentsEnabled);
    EXPECT_FALSE(climbing->isDropButtonPressed);
    // The step ends about 0.9 s after the landing: no fade at 0.85, fade at 0.95.
    world.AdvanceSeconds(0.85f);
    EXPECT_FALSE(Fading());
    world.AdvanceSeconds(0.1f);
    EXPECT_TRUE(Fading());
    ASSERT_FALSE(gliding.empty());
    EXPECT_FALSE(gliding.back());
}

TEST_F(TutorialRobotTest, TheSprintStepEndsOnlyAfterTheClimbOverAtTheTop) {
    BuildWall();
    auto* end = GameObject::Create("SprintEnd")->AddComponent<TutorialSprintEnd>();
    GameObject* sprintButton = GameObject::Create("SprintButton");
    end->m_Climbing = climbing;
    end->tutorialRobotAnimator = anim;
    end->sprintButton = sprintButton;
    world.AdvanceSeconds(3.0f);
    EXPECT_FALSE(Fading()) << "no sprint press yet";

    climbing->startClimbing = true;
    // The top is reported before the climb has even begun to move, yet the step must wait until
    // the climb is over.
    end->EndSprintIfOnBuildingTop(true);
    climbing->SetSprinting(true);
    world.StepFrames(6);
    EXPECT_TRUE(climbing->startClimbing);
    EXPECT_GT(robot->transform().position().y, 1.2f) << "the sprint runs up the wall";
    int frames = 0;
    // Capped at 120 frames, 2 s, so a climb that never ends fails the assertion below instead of
    // hanging the test.
    while (climbing->startClimbing && frames < 120) {
        world.StepFrames(1);
        ++frames;
    }
    ASSERT_FALSE(climbing->startClimbing) << "the climb-over at the top ended the climb";
    // 3.2 is the wall's 4 m less the 0.8 m by which the top probe sits above the robot's centre:
    // from there on the probe is past the edge.
    EXPECT_GT(robot->transform().position().y, 3.2f) << "the sprint reached the top edge";
    // One more frame lets the sprint end component notice that the climb is over.
    world.StepFrames(1);
    EXPECT_FALSE(sprintButton->activeSelf());
    EXPECT_FALSE(climbing->isSprinting);
    world.AdvanceSeconds(1.9f);
    EXPECT_FALSE(Fading());
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(Fading());
}

TEST_F(TutorialRobotTest, TheGroundProbeReportsSolidGroundOnly) {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 10});
    ground->transform().SetPosition({0, -0.45f, 0});  // top at 0.05, 0.95 m below the robot
    auto* probe = robot->AddComponent<GroundCheckerScriptTutorial>();
    world.StepFrames(2);
    EXPECT_TRUE(probe->isGrounded);
    EXPECT_TRUE(climbing->isGrounded) << "the climbing hears the probe";
    robot->transform().SetPosition({0, 3, 0});
    // Transform and body are moved together, so the two agree on the new place in the next physics
    // step. The ground is now 2.95 m below, out of the probe's reach.
    body->SetPosition({0, 3, 0});
    world.StepFrames(2);
    EXPECT_FALSE(probe->isGrounded);
    EXPECT_FALSE(climbing->isGrounded);
}

}  // namespace
