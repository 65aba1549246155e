/*
 * Runs camera and aiming components in a stepped test world and compares the pose they leave with
 * one worked out by hand. Most tests place the target, add the component to a fresh object, fill
 * in its fields and only then step frames, because starting offsets and targets are picked up on
 * the first frame. Mouse position and screen size are injected rather than read from a device.
 * Tests that run several cases in one world destroy or reset the camera between them, so that one
 * case cannot disturb the next.
 */
#include <gtest/gtest.h>

#include "core/CameraFollow.h"
#include "core/CameraOrbit.h"
#include "core/CameraSize.h"
#include "core/CursorTrack.h"
#include "core/FishCamera.h"
#include "core/MouseOrbitScript.h"
#include "core/OffsetCameraFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "tests/core/ComponentTestKit.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Compares axis by axis, so a failure names the axis that is off; the tolerance applies to one
// axis, not to the distance.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class SceneCameraTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Must stay below world: members are initialised in the order they are declared, and the
    // object needs a world to be created in.
    GameObject* target = GameObject::Create("Target");
};

TEST_F(SceneCameraTest, OffsetFollowHoldsZInsideFinishTriggerOnly) {
    GameObject* finish = GameObject::Create("Finish");
    finish->SetTag("Finish");
    auto* finishBox = finish->AddComponent<engine::BoxCollider>();
    GameObject* wall = GameObject::Create("Wall");
    auto* wallBox = wall->AddComponent<engine::BoxCollider>();

    // exitAfter needs a collider in entered, because the exit call dereferences it without a
    // check.
    struct Case {
        const char* name;
        engine::Collider* entered;
        bool exitAfter;
        bool movesBack;
    };
    const Case cases[] = {
        {"in finish", finishBox, false, false},
        {"untagged trigger", wallBox, false, true},
        {"left finish", finishBox, true, true},
        {"no trigger", nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target->transform().SetPosition({0, 0, 0});
        GameObject* camObject = GameObject::Create("Cam");
        camObject->transform().SetPosition({0, 5, -10});
        auto* follow = camObject->AddComponent<OffsetCameraFollow>();
        follow->target = &target->transform();
        // The first frame records the offset as camera minus target, here (0, 5, -10) minus the
        // origin. The target therefore has to be back at the origin before this step.
        world.StepFrames(1);
        ASSERT_TRUE(follow->zMove);
        ExpectNear(follow->offset, {0, 5, -10});
        // The trigger callbacks are called by hand, so neither the colliders' positions nor the
        // physics step play a part.
        if (c.entered) follow->OnTriggerEnter(*c.entered);
        if (c.exitAfter) follow->OnTriggerExit(*c.entered);

        // With the offset added, the goal is (2, 5, -16). Where z is held, the camera stays at -10
        // while x still goes to 2.
        target->transform().SetPosition({2, 0, -6});
        world.AdvanceSeconds(3.0f);
        const Vector3 p = camObject->transform().position();
        EXPECT_NEAR(p.x, 2.0f, 0.01f) << "x and y follow in every case";
        if (c.movesBack)
            EXPECT_NEAR(p.z, -16.0f, 0.01f);
        else
            EXPECT_FLOAT_EQ(p.z, -10.0f);
        // Both vectors have length one, so a dot product above 0.999 means the view is within
        // about 2.6 degrees of the target.
        EXPECT_GT(Vector3::Dot(camObject->transform().forward(), (target->transform().position() - p).normalized()),
                  0.999f)
            << "looks at the target";
        engine::DestroyImmediate(camObject);
    }
}

TEST_F(SceneCameraTest, ChaseCameraFindsThePlayerByTagFromItsFirstFrame) {
    target->SetTag("Player");
    target->transform().SetPosition({3, 1, 4});
    GameObject* camObject = GameObject::Create("Cam");
    // Already the resting pose for this target: height 1 + 5 = 6 and z 4 - 10 = -6. The first
    // frame should leave it there.
    camObject->transform().SetPosition({3, 6, -6});
    auto* follow = camObject->AddComponent<CameraFollow>();
    follow->findPlayer = true;
    world.StepFrames(1);
    ASSERT_EQ(follow->targetmp.get(), target);
    const Vector3 p = camObject->transform().position();
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p.z, 4.0f - 10.0f, 1e-3f) << "distance behind along the shared yaw";
    EXPECT_NEAR(p.y, 6.0f, 1e-3f) << "height eases from its own";

    // The target turns: the camera's yaw follows with damping, ending behind it.
    target->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    world.AdvanceSeconds(4.0f);
    // After a quarter turn the target faces +x, so behind it means 10 less in x: the camera moves
    // from (3, 6, -6) to (-7, 6, 4).
    ExpectNear(camObject->transform().position(), {3 - 10, 1 + 5, 4}, 0.05f);
}

TEST_F(SceneCameraTest, ChaseCameraWithoutTargetStaysStill) {
    // A player can be found, so the camera stands still because findPlayer is off and not for want
    // of a target.
    target->SetTag("Player");
    GameObject* camObject = GameObject::Create("Cam");
    camObject->transform().SetPosition({1, 2, 3});
    camObject->AddComponent<CameraFollow>();  // findPlayer stays false
    world.StepFrames(10);
    ExpectNear(camObject->transform().position(), {1, 2, 3});
}

TEST_F(SceneCameraTest, FishCameraSitsBehindThePivotOrAtTheBlockingWall) {
    constexpr int kWallLayer = 8;
    GameObject* wall = GameObject::Create("Wall");
    wall->SetLayer(kWallLayer);
    wall->transform().SetPosition({0, 0, -3});
    // The wall is 0.2 thick around z = -3, so its near face is at -2.9. Unblocked, a camera 5
    // units from the pivot at 20 degrees sits at about z = -4.7, beyond the wall, so the line of
    // sight does cross it.
    wall->AddComponent<engine::BoxCollider>()->SetSize({20, 20, 0.2f});
    struct Case {
        const char* name;
        int mask;
        bool blocked;
    };
    // The wall stands in all three cases; only the mask decides whether it blocks. Layer 8 is
    // tested by bit 1 << 8, not by the number 8.
    const Case cases[] = {{"default empty mask", 0, false}, {"other layer", 1 << 3, false},
                          {"wall layer", 1 << kWallLayer, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* camObject = GameObject::Create("Cam");
        auto* fish = camObject->AddComponent<FishCamera>();
        fish->target = &target->transform();
        fish->lineOfSightMask = c.mask;
        world.StepFrames(20);
        const Vector3 pivot{0, 1, 0};
        const Vector3 p = camObject->transform().position();
        EXPECT_NEAR(camObject->transform().eulerAngles().x, 20.0f, 0.1f);
        if (c.blocked) {
            EXPECT_NEAR(p.z, -2.9f, 0.02f) << "in front of the wall";
            EXPECT_LT(Vector3::Distance(p, pivot), 5.0f);
        } else {
            EXPECT_NEAR(Vector3::Distance(p, pivot), 5.0f, 1e-3f);
        }
        engine::DestroyImmediate(camObject);
    }
}

TEST_F(SceneCameraTest, OrbitEasesToItsStartAnglesAroundTheTargetAndFreezesItsBody) {
    target->transform().SetPosition({0, 0, 10});
    GameObject* camObject = GameObject::Create("Cam");
    camObject->transform().SetRotation(Quaternion::Euler(30, 45, 0));
    auto* body = camObject->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* orbit = camObject->AddComponent<MouseOrbitScript>();
    orbit->target = &target->transform();
    world.AdvanceSeconds(5.0f);
    // x holds the turn around the vertical axis and y the tilt, the reverse of the Euler order
    // used above: Euler(30, 45, 0) gives x = 45 and y = 30.
    EXPECT_NEAR(orbit->x, 45.0f, 1e-3f);
    EXPECT_NEAR(orbit->y, 30.0f, 1e-3f);
    EXPECT_EQ(body->constraints() & engine::FreezeRotation, engine::FreezeRotation);
    const Vector3 expected = Vector3{0, 0, 10} + Quaternion::Euler(30, 45, 0) * Vector3{0, 0, -5};
    ExpectNear(camObject->transform().position(), expected, 0.01f);

    // Without a target it copies the fallback pose.
    GameObject* pose = GameObject::Create("Pose");
    pose->transform().SetPositionAndRotation({7, 8, 9}, Quaternion::Euler(0, 10, 0));
    orbit->target = nullptr;
    orbit->position = &pose->transform();
    world.StepFrames(1);
    ExpectNear(camObject->transform().position(), {7, 8, 9});
}

TEST(MouseOrbitClampTest, WrapsOneTurnThenClamps) {
    struct Case {
        float angle, min, max, expected;
    };
    // At most one turn is added or taken away before clamping: -370 + 360 = -10, but -730 + 360 =
    // -370, which the wide range of 720 lets stand. 100 needs no turn and is cut to 80.
    const Case cases[] = {{-370, -360, 360, -10}, {370, -360, 360, 10}, {100, -20, 80, 80},
                          {-30, -20, 80, -20},    {40, -20, 80, 40},    {-730, -720, 720, -370}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MouseOrbitScript::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

class CameraOrbitTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* camObject = GameObject::Create("Cam");
    CameraOrbit* orbit = nullptr;

    void SetUp() override {
        // The mouse positions in the tests below rely on this size: 799 and 599 are the last
        // pixels of the right and top edges.
        engine::Screen::SetSize(800, 600);
        orbit = camObject->AddComponent<CameraOrbit>();
        world.StepFrames(1);
    }
};

TEST_F(CameraOrbitTest, EdgeScrollTakesTheFirstMatchingDirection) {
    struct Case {
        float x, y;
        Vector3 direction;
    };
    // Sideways wins over forward and back: the corner (799, 599) moves only right and (0, 0) only
    // left, never diagonally.
    const Case cases[] = {
        {799, 300, {1, 0, 0}},  {0, 300, {-1, 0, 0}}, {400, 599, {0, 0, 1}}, {400, 0, {0, 0, -1}},
        {799, 599, {1, 0, 0}},  {0, 0, {-1, 0, 0}},   {400, 300, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        camObject->transform().SetPosition({0, 0, 0});
        engine::InputInjector::MoveMouse({c.x, c.y});
        world.StepFrames(30);
        const Vector3 moved = camObject->transform().position();
        // 2 units per second over 30 frames at 60 per second is 1 unit. The tolerance of 0.05
        // leaves room for one step of 0.033 more or less.
        ExpectNear(moved, c.direction * (2.0f * 30.0f / 60.0f), 0.05f);
    }
}

TEST_F(CameraOrbitTest, EdgeScrollStopsAtItsLimit) {
    engine::InputInjector::MoveMouse({799, 300});
    world.AdvanceSeconds(5.0f);  // 2 units per second: would reach 10
    const float x = camObject->transform().position().x;
    EXPECT_GT(x, 5.0f);
    EXPECT_LT(x, 5.0f + 2.0f / 60.0f + 1e-4f) << "one step past the limit, then no more";
}

TEST(CameraSizeTest, FitsTheSceneWidthToTheScreen) {
    struct Case {
        int width, height;
        float sceneWidth, expected;
    };
    // Expected size is sceneWidth / width * 0.8 * height: 10 / 1920 * 0.8 * 1080 = 4.5 and 20 /
    // 800 * 0.8 * 600 = 12. The tall screen in the middle comes to about 14.2, so height counts as
    // well as width.
    const Case cases[] = {{1920, 1080, 10, 4.5f}, {1080, 1920, 10, 10.0f / 1080 * 0.8f * 1920}, {800, 600, 20, 12}};
    for (const Case& c : cases) {
        // A new world for each size, so the camera of the previous case is gone.
        engine::testing::World world;
        engine::Screen::SetSize(c.width, c.height);
        GameObject* go = GameObject::Create("Cam");
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographic = true;
        go->AddComponent<CameraSize>()->sceneWidth = c.sceneWidth;
        world.StepFrames(1);
        EXPECT_NEAR(cam->orthographicSize, c.expected, 1e-4f) << c.width << "x" << c.height;
    }
}

TEST_F(SceneCameraTest, CursorTrackPutsTheGunAtTheRayOriginAimingAtTheHit) {
    engine::Screen::SetSize(800, 600);
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<engine::Camera>();
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 20});
    wall->AddComponent<engine::BoxCollider>()->SetSize({100, 100, 1});
    auto* track = GameObject::Create("Tracker")->AddComponent<CursorTrack>();
    track->gun = &target->transform();
    // Right of the centre of an 800 pixel screen, so the ray leaves at an angle and a gun pointing
    // straight ahead would fail.
    engine::InputInjector::MoveMouse({600, 300});
    world.StepFrames(3);
    const engine::Ray ray = camObject->GetComponent<engine::Camera>()->ScreenPointToRay({600, 300, 0});
    ExpectNear(target->transform().position(), ray.origin);
    EXPECT_GT(Vector3::Dot(target->transform().forward(), ray.direction), 0.999f);

    // Out of reach: the gun still moves but keeps its aim.
    track->camRayLength = 5.0f;
    // Taken before the cursor crosses to the left half. The wall's face is at z = 19.5, out of a
    // reach of 5, so a gun that still turned towards the cursor would differ from this.
    const Quaternion aim = target->transform().rotation();
    engine::InputInjector::MoveMouse({200, 300});
    world.StepFrames(2);
    EXPECT_TRUE(target->transform().rotation() == aim);
}

}  // namespace
