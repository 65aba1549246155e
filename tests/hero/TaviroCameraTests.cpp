// The hero camera on the game's own hero: look limits, the offsets each hero state asks for, walls and
// ceilings pulling it in, steering, the camera values asset, and no NaN from degenerate culling settings.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/Resources.h"
#include "hero/CameraValues.h"
#include "hero/ChangeCameraFOVDuringSprint.h"
#include "tests/engine/testing/World.h"
#include "tests/hero/HeroOnFootKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using QRV::CameraValues;
using QRV::TaviroCamera;

// The position is the box's centre, so a face lies half the size away from it: at z = -1.75 with a
// depth of 0.5, the side toward the hero is at -1.5.
GameObject* Wall(const Vector3& at, const Vector3& size) {
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<engine::BoxCollider>()->SetSize(size);
    wall->transform().SetPosition(at);
    return wall;
}

// False as soon as one component is NaN or infinite.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class TaviroCameraTest : public ::testing::Test {
protected:
    // Declaration order is build order: the world first, then the ground, then the hero who stands
    // on it.
    engine::testing::World world;
    GameObject* ground = herotest::Ground();
    herotest::OnFoot hero = herotest::SpawnHero();
    TaviroCamera* cam = nullptr;

    void SetUp() override {
        ASSERT_TRUE(hero.hero);
        cam = hero.camera;
        world.AdvanceSeconds(0.3f);
    }
};

// Holds small and extreme looks in both directions for 200 calls. The limits are checked inside
// the loop, because a single call beyond them would already show on screen.
TEST_F(TaviroCameraTest, PitchAndYawStayWithinTheirLimitsWhateverTheLook) {
    struct Case {
        float x, y;
    };
    for (const Case c : {Case{50, 50}, Case{-50, -50}, Case{200, -3}, Case{-0.5f, 400}}) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        for (int i = 0; i < 200; ++i) {
            cam->RotateCamera(c.x, c.y, 0.0f, 0.0f, 0.0f);
            ASSERT_GE(cam->mouseY, -40.0f);
            ASSERT_LE(cam->mouseY, 80.0f);
            ASSERT_GE(cam->mouseX, -360.0f);
            ASSERT_LE(cam->mouseX, 360.0f);
        }
    }
    // The angle is first wrapped by a full turn and then clamped: -400 becomes -40, which is
    // within the limits. 100 needs no wrap and is cut to 80.
    EXPECT_FLOAT_EQ(TaviroCamera::ClampAngle(-400.0f, -360.0f, 360.0f), -40.0f);
    EXPECT_FLOAT_EQ(TaviroCamera::ClampAngle(100.0f, -40.0f, 80.0f), 80.0f);
}

TEST_F(TaviroCameraTest, EachHeroStateMovesTheOffsetsAsItsValuesSay) {
    CameraValues v;
    v.normalX = 1.0f, v.normalY = 2.0f, v.normalZ = 3.0f;
    v.aimX = 2.0f, v.aimY = 4.0f, v.aimZ = 1.0f;
    v.tornadoX = 0.5f, v.tornadoY = 6.0f, v.tornadoZ = 10.0f;
    v.glidingValues = {5.0f, 7.0f, 9.0f};
    v.flyingIdleX = 0.0f, v.flyingIdleY = 1.0f, v.flyingIdleZ = 5.0f;
    v.aimMoveX = 3.0f, v.aimMoveY = 3.5f, v.aimMoveZ = 4.0f;
    v.aimIdleX = 1.0f, v.aimIdleY = 1.0f, v.aimIdleZ = 1.0f;
    // The camera only points at v, so v has to live as long as the camera uses it, here until the
    // test ends.
    cam->cameraValues = &v;
    QRV::TaviroController& c = *hero.controller;

    struct Case {
        const char* state;
        std::function<void()> set;
        // Steering input for the call; in flight it separates aiming on the move from aiming while
        // still.
        float horizontal;
        Vector3 expected;  // side, height, distance after one step from (0, -, 0)
    };
    // A state can build on others in one call, each easing a tenth of the gap. Gliding: side 0
    // becomes 0.1 on the normal values, then 0.1 + 0.1 * (5 - 0.1) = 0.59. Aiming still in flight
    // passes three: distance 0.3 (normal), 0.3 + 0.1 * (5 - 0.3) = 0.77 (flying idle), then 0.77 +
    // 0.1 * (1 - 0.77) = 0.793.
    const Case cases[] = {
        {"normal", [] {}, 0.0f, {0.1f, 2.0f, 0.3f}},
        {"aiming", [&] { c.isStrafing = true; }, 0.0f, {0.2f, 2.2f, 0.1f}},
        {"custom action", [&] { c.isStrafing = c.customAction = true; }, 0.0f, {0.0f, 1.75f, 0.25f}},
        {"tornado: set at once", [&] { c.isTornadoActive = true; }, 0.0f, {0.5f, 6.0f, 10.0f}},
        {"gliding", [&] { c.isGliding = true; }, 0.0f, {0.59f, 2.5f, 1.17f}},
        {"aiming in flight, moving: snaps", [&] { c.isFlying = c.isAiming = true; }, 1.0f, {3.0f, 3.5f, 4.0f}},
        {"aiming in flight, still: eases", [&] { c.isFlying = c.isAiming = true; }, 0.0f, {0.181f, 1.81f, 0.793f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        // The flags are cleared before each case sets its own; one left over would choose another
        // branch.
        c.isStrafing = c.customAction = c.isTornadoActive = c.isGliding = c.isFlying = c.isAiming = false;
        k.set();
        // Side and distance start again from 0, but the height carries over, so the order of the
        // cases matters: aiming starts from the 2.0 left by the normal case and gives 2.0 + 0.1 *
        // (4 - 2) = 2.2.
        cam->rightOffset = 0.0f;
        cam->defaultDistance = 0.0f;
        cam->RotateCamera(0.0f, 0.0f, k.horizontal, 0.0f, 0.0f);
        EXPECT_NEAR(cam->rightOffset, k.expected.x, 1e-3f);
        EXPECT_NEAR(cam->height, k.expected.y, 1e-3f);
        EXPECT_NEAR(cam->defaultDistance, k.expected.z, 1e-3f);
    }

    // During a tornado the look input is ignored.
    c.isTornadoActive = true;
    // Look smoothing left from before could still turn the camera, so it is emptied first; any
    // change in yaw would then come from the new input.
    cam->smoothX = cam->smoothY = cam->smoothXvelocity = cam->smoothYvelocity = 0.0f;
    const float yaw = cam->mouseX;
    for (int i = 0; i < 20; ++i) cam->RotateCamera(5.0f, 5.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(cam->mouseX, yaw);
}

TEST_F(TaviroCameraTest, AWallBehindTheHeroPullsTheCameraToJustShortOfIt) {
    // Without a values asset the camera keeps the fields set below; with one, the hero's state
    // would overwrite them.
    cam->cameraValues = nullptr;  // a plain 2.5 m distance, no side offset
    cam->rightOffset = 0.0f;
    cam->defaultDistance = 2.5f;
    cam->height = 1.4f;
    // Time to settle in the open first, so that the later move can only be the wall's doing.
    world.AdvanceSeconds(1.0f);
    ASSERT_NEAR(cam->transform().position().z, -2.5f, 0.05f) << "behind the hero, at its default distance";

    Wall({0.0f, 2.0f, -1.75f}, {6.0f, 4.0f, 0.5f});  // its near face 1.5 m behind the hero
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(cam->transform().position().z, -1.3f, 0.06f) << "0.2 m short of the wall";
    EXPECT_NEAR(cam->distance, 1.3f, 0.06f);
    EXPECT_FLOAT_EQ(cam->currentHeight, cam->height) << "a wall this far keeps the orbit height";
}

TEST_F(TaviroCameraTest, CloseToAWallTheOrbitHeightDropsTowardTheCullingHeight) {
    cam->cameraValues = nullptr;
    cam->rightOffset = 0.0f;
    cam->defaultDistance = 2.5f;
    cam->height = 1.4f;
    // The height blend compares the hit distance with this scale; at 0.5 a wall half a metre away
    // counts as close.
    cam->cullingMinDist = 0.5f;
    Wall({0.0f, 2.0f, -0.6f}, {6.0f, 4.0f, 0.2f});  // near face 0.5 m behind the hero's back
    world.AdvanceSeconds(1.0f);
    // Only the range is checked: below the orbit height, but never under the culling height, the
    // lower end of the blend.
    EXPECT_LT(cam->currentHeight, cam->height);
    EXPECT_GE(cam->currentHeight, cam->cullingHeight);
    EXPECT_TRUE(Finite(cam->transform().position()));
}

TEST_F(TaviroCameraTest, SteeringOnTheGroundTurnsTheCameraFourTimesAsFastAsLooking) {
    // Yaw and smoothing start from 0 in each measurement, so ten calls with equal input can be
    // compared directly.
    auto yawTurnedBy = [&](float lookX, float horizontal) {
        cam->mouseX = 0.0f;
        cam->smoothX = cam->smoothXvelocity = 0.0f;
        for (int i = 0; i < 10; ++i) cam->RotateCamera(lookX, 0.0f, horizontal, 0.0f, 0.0f);
        return cam->mouseX;
    };
    ASSERT_TRUE(hero.controller->isGrounded);
    const float looked = yawTurnedBy(0.5f, 0.0f);
    const float steered = yawTurnedBy(0.0f, 0.5f);
    // Guards the division below and shows that looking turns the camera at all.
    ASSERT_GT(looked, 0.0f);
    EXPECT_NEAR(steered / looked, 4.0f, 1e-3f);
    // With both inputs present, the result equals looking alone: the two are not added.
    EXPECT_NEAR(yawTurnedBy(0.5f, 0.5f), looked, 1e-3f) << "the look input wins over steering";

    hero.controller->isGrounded = false;
    hero.controller->groundCheckDistance = 0.0f;  // keeps him airborne for the grounding check too
    EXPECT_FLOAT_EQ(yawTurnedBy(0.0f, 0.5f), 0.0f) << "in the air the stick does not turn the camera";
}

TEST(TaviroCameraCullingTest, TheCullingBlendsSkipWhereTheyWouldDivideByZero) {
    // Ceiling: a hit exactly at the orbit height plus its margin would be 0 / 0.
    EXPECT_FLOAT_EQ(TaviroCamera::CeilingCullingHeight(1.4f, 1.4f, 1.6f), 1.4f);
    // The blend is (1.0 - 0.2 - 1.4) / (0.2 - 1.4) = 0.5, which gives a height of 0.8. When
    // culling and orbit height are equal the divisor is 0, and the orbit height is returned
    // instead.
    EXPECT_NEAR(TaviroCamera::CeilingCullingHeight(1.4f, 0.2f, 1.0f), 1.4f - 1.2f * 0.5f, 1e-5f)
        << "(1.0 - 0.2 - 1.4) / (0.2 - 1.4): half way from the orbit height to the culling one";
    // Walls: a hit at 0 with no distance scale would be 0 / 0; with a scale the height eases toward the culling one.
    EXPECT_FLOAT_EQ(TaviroCamera::WallOrbitHeight(0.9f, 1.4f, 0.2f, 0.0f, 0.0f), 0.9f);
    // The first argument, 0.9, is only the value to keep when no blend is possible. Here the blend
    // is 0.5 and gives 0.8; in the next line the hit is far beyond the scale, so the full orbit
    // height of 1.4 returns.
    EXPECT_FLOAT_EQ(TaviroCamera::WallOrbitHeight(0.9f, 1.4f, 0.2f, 0.15f, 0.1f), 0.2f + 1.2f * 0.5f);
    EXPECT_FLOAT_EQ(TaviroCamera::WallOrbitHeight(0.9f, 1.4f, 0.2f, 1.0f, 0.1f), 1.4f);
}

TEST_F(TaviroCameraTest, DegenerateCullingSettingsNeverMakeANaNCamera) {
    struct Case {
        const char* what;
        float cullingHeight;
        float cullingMinDist;
    };
    // The ceiling's underside is at 1.8 and the wall's near face at z = -0.4, close enough for
    // both culling paths to matter.
    Wall({0.0f, 1.9f, 0.0f}, {6.0f, 0.2f, 6.0f});   // a low ceiling over the hero's head
    Wall({0.0f, 1.0f, -0.5f}, {6.0f, 2.0f, 0.2f});  // and a wall at his back
    cam->cameraValues = nullptr;
    for (const Case c : {Case{"ceiling height equal to the orbit height", 1.4f, 0.1f},
                         Case{"no culling distance scale", 0.2f, 0.0f}}) {
        SCOPED_TRACE(c.what);
        cam->height = 1.4f;
        cam->cullingHeight = c.cullingHeight;
        cam->cullingMinDist = c.cullingMinDist;
        world.AdvanceSeconds(0.5f);
        // The stored fields are checked as well as the transform, since a NaN kept in one of them
        // would spread into later frames.
        EXPECT_TRUE(std::isfinite(cam->cullingHeight));
        EXPECT_TRUE(std::isfinite(cam->currentHeight));
        EXPECT_TRUE(std::isfinite(cam->distance));
        EXPECT_TRUE(Finite(cam->transform().position()));
        EXPECT_TRUE(Finite(cam->transform().eulerAngles()));
    }
}

TEST_F(TaviroCameraTest, ResetsTurnTheViewBehindTheHeroAtOnceOrOverTime) {
    hero.hero->GetComponent<QRV::CharacterInput>()->SetEnabled(false);  // no look turns meanwhile
    // The body is turned, and two frames follow so that the hero's transform has taken over the
    // new heading before the reset reads it.
    hero.body->SetRotation(engine::Quaternion::Euler(0.0f, 120.0f, 0.0f));
    world.StepFrames(2);
    cam->mouseX = 0.0f;
    // Over half a second the yaw runs from 0 to 120. At 0.25 s it must be clearly between the two;
    // by 0.6 s in total it has arrived.
    cam->SoftReset(0.5f);
    world.AdvanceSeconds(0.25f);
    EXPECT_GT(cam->mouseX, 10.0f);
    EXPECT_LT(cam->mouseX, 115.0f) << "on its way";
    world.AdvanceSeconds(0.35f);
    EXPECT_NEAR(cam->mouseX, 120.0f, 0.01f);
    EXPECT_NEAR(cam->transform().forward().x, std::sin(120.0f * engine::Mathf::Deg2Rad), 0.05f)
        << "the camera looks the hero's way";

    cam->mouseX = 10.0f;
    cam->mouseY = 30.0f;
    // No frame runs before the checks, so yaw and pitch must both be set within the call itself.
    cam->HaradResetCamera();
    EXPECT_NEAR(cam->mouseX, 120.0f, 0.01f);
    EXPECT_NEAR(cam->mouseY, 0.0f, 0.01f);
}

TEST_F(TaviroCameraTest, RopeAndGlideFramingEaseEachOffsetTowardItsOwnTarget) {
    hero.hero->GetComponent<QRV::CharacterInput>()->SetEnabled(false);  // no per-state offsets meanwhile
    auto* framing = cam->GetComponent<QRV::ChangeCameraFOVDuringSprint>();
    ASSERT_NE(framing, nullptr);
    // The values named for flying are the ones used on the rope. The two sets differ in each
    // component, so an offset eased toward the wrong one would show.
    framing->targetFlyingOffset = {1.5f, 2.0f, 6.0f};
    framing->targetGlidingOffset = {-1.0f, 0.5f, 3.0f};
    struct Case {
        const char* state;
        bool rope, gliding;
        Vector3 expected;  // side, height, distance
    };
    for (const Case c : {Case{"rope", true, false, {1.5f, 2.0f, 6.0f}}, Case{"glide", false, true, {-1.0f, 0.5f, 3.0f}},
                         Case{"rope over glide", true, true, {1.5f, 2.0f, 6.0f}}}) {
        SCOPED_TRACE(c.state);
        hero.controller->isRopeActive = c.rope;
        hero.controller->isGliding = c.gliding;
        // Each case starts where the last one ended; a second is long enough to settle within
        // 0.01. With both flags set, the rope's values win.
        world.AdvanceSeconds(1.0f);
        EXPECT_NEAR(cam->rightOffset, c.expected.x, 0.01f);
        EXPECT_NEAR(cam->height, c.expected.y, 0.01f);
        EXPECT_NEAR(cam->distance, c.expected.z, 0.01f);
    }
    hero.controller->isRopeActive = hero.controller->isGliding = false;
    cam->SetOffset({0.3f, 1.0f, 2.0f});
    world.AdvanceSeconds(0.5f);
    // Compared exactly, not within a tolerance: with neither state active, the offsets must not be
    // touched at all.
    EXPECT_EQ(QRV::ChangeCameraFOVDuringSprint::Offsets(*cam), Vector3(0.3f, 1.0f, 2.0f)) << "on foot it leaves them";
}

// Asset loads on first use and remembers the result, a failure included. Forget clears that
// memory, so it has to be called whenever the source changes.
TEST(CameraValuesTest, TheAssetFillsItsFieldsAndAMissingOrBrokenOneIsLoggedOnceAndLeavesNone) {
    engine::testing::World world;
    CameraValues::Forget();
    const CameraValues* shipped = CameraValues::Asset();
    ASSERT_NE(shipped, nullptr);
    EXPECT_GT(shipped->normalZ, 0.0f) << "the game's camera sits behind the hero";

    // Three kinds of field at once: valid ones are read, aimZ holds text and keeps its default of
    // -0.5, and adaptSpeed is absent and keeps 9.
    const auto v = CameraValues::FromJson(R"({"normalX": 0.25, "glidingValues": [1, 2, 3], "aimZ": "far"})", "test");
    ASSERT_NE(v, nullptr);
    EXPECT_FLOAT_EQ(v->normalX, 0.25f);
    EXPECT_EQ(v->glidingValues, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(v->aimZ, -0.5f) << "an ill-typed field keeps its default";
    EXPECT_FLOAT_EQ(v->adaptSpeed, 9.0f);

    const std::filesystem::path dir = std::filesystem::path(world.dataDir()) / "assets";
    std::filesystem::create_directories(dir / "hero");
    for (const char* text : {"", "{not json"}) {
        SCOPED_TRACE(text);
        // The file is written only when there is text for it, so one round finds no asset and the
        // other finds a malformed one.
        if (*text) std::ofstream(dir / "hero" / "CameraValues.json") << text;
        engine::Resources::SetAssetRoot(dir.string());
        // Needed after the root has moved, or the result remembered from the earlier load would be
        // returned again.
        CameraValues::Forget();
        engine::Debug::ClearCapture();
        EXPECT_EQ(CameraValues::Asset(), nullptr);
        // Asked twice on purpose: the second call must return the remembered failure without
        // reading, or logging, again.
        EXPECT_EQ(CameraValues::Asset(), nullptr);
        int notes = 0;
        for (const auto& line : engine::Debug::Captured())
            notes += line.text.find("camera values") != std::string::npos;
        EXPECT_EQ(notes, 1) << "logged once, not on every use";

        // A camera without the asset keeps its own numbers.
        herotest::Ground();
        herotest::OnFoot hero = herotest::SpawnHero();
        world.AdvanceSeconds(1.0f);
        EXPECT_EQ(hero.camera->cameraValues, nullptr);
        EXPECT_FLOAT_EQ(hero.camera->height, 1.4f);
        EXPECT_NEAR(hero.camera->distance, 2.5f, 0.01f);
    }
    // Root and remembered result are global; both are reset so that later tests do not inherit
    // this test's failure.
    engine::Resources::SetAssetRoot("");
    CameraValues::Forget();
}

}  // namespace
