// Flight on the fly button and the glide of a fast fall from a height, on the game's hero.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "hero/EventManager.h"
#include "hero/LockCameraDuringClimbing.h"
#include "hero/PlayerManager.h"
#include "tests/hero/RopeKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using herotest::RopeScene;

TEST(FlightTest, APressOnTheGroundTakesOffAndTheControlsSwap) {
    RopeScene s;
    GameObject* on = GameObject::Create("FlightControls");
    GameObject* off = GameObject::Create("GroundButtons");
    // The two control groups start in their on-foot state, one hidden and one shown, so the swap
    // can be seen in both directions.
    on->SetActive(false);
    s.flying->buttonToTurnOn = {on};
    s.flying->buttonToTurnOff = {off};
    std::vector<bool> changes;
    // Records each report in order, so a repeated or missing announcement fails the comparison as
    // surely as a wrong value does.
    auto sub = QRV::EventManager::onFlyChanged.Subscribe([&](bool v) { changes.push_back(v); });
    ASSERT_TRUE(s.hero.controller->isGrounded);

    s.Press("FlyingInput");
    s.world.StepFrames(1);
    EXPECT_TRUE(s.flying->isFlying);
    EXPECT_TRUE(s.hero.controller->isFlying);
    EXPECT_FALSE(s.Gravity());
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_EQ(changes, std::vector<bool>{true});

    // Up on the up-down control, then nothing: he hovers where he is.
    s.world.SetAxis("UpDown", 1.0f);
    s.world.AdvanceSeconds(0.5f);
    s.world.SetAxis("UpDown", 0.0f);
    // A short pause after the control is released lets the climb die out before the height is
    // taken as the reference for hovering.
    s.world.AdvanceSeconds(0.1f);
    const float height = s.hero.t().position().y;
    EXPECT_GT(height, 1.0f);
    // A full second without input would show up even a slow sink: the 0.02 m tolerance allows a
    // drift of no more than 2 cm/s.
    s.world.AdvanceSeconds(1.0f);
    EXPECT_NEAR(s.hero.t().position().y, height, 0.02f) << "no input hovers";
    EXPECT_LT(s.hero.body->velocity().magnitude(), 0.01f);

    // A press in the air ends the flight there, gravity back at once.
    s.Press("FlyingInput");
    s.world.StepFrames(1);
    EXPECT_FALSE(s.flying->isFlying);
    EXPECT_TRUE(s.Gravity());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(FlightTest, FlightMovesAlongTheViewWithTheStick) {
    RopeScene s;
    s.hero.camera->mouseX = 90.0f;  // looking along +x
    // The view needs frames to follow the new mouseX before the flight starts to use it.
    s.world.StepFrames(2);
    s.Press("FlyingInput");
    // Off the ground first: while he still stands on it the ground movement's root motion holds him.
    s.world.SetAxis("UpDown", 1.0f);
    s.world.AdvanceSeconds(0.3f);
    s.world.SetAxis("UpDown", 0.0f);
    s.world.SetAxis("Vertical", 1.0f);
    s.world.AdvanceSeconds(0.3f);
    const Vector3 v = s.hero.body->velocity();
    // The vertical part is dropped, because what is left of the climb would otherwise count
    // towards the flying speed.
    EXPECT_NEAR(Vector3(v.x, 0, v.z).magnitude(), s.flying->flyingMovementSpeed, 0.5f);
    // The check on the length says nothing about direction. Requiring 0.9 of the speed along +x
    // keeps the heading within about 26 degrees of the view, since cos 26 is about 0.9.
    EXPECT_GT(v.x, 0.9f * s.flying->flyingMovementSpeed);
}

TEST(FlightTest, APressInMidAirIsIgnored) {
    // Spawned 12 m up, so he is still falling when the button is pressed. The assertion guards the
    // premise, as a grounded hero would take off.
    RopeScene s({0.0f, 12.0f, 0.0f});
    ASSERT_FALSE(s.hero.controller->isGrounded);
    s.Press("FlyingInput");
    s.world.StepFrames(1);
    EXPECT_FALSE(s.flying->isFlying);
    EXPECT_TRUE(s.Gravity());
}

TEST(FlightTest, AfterAHardEndTheControllerStillReportsFlyingUntilTheNextStep) {
    RopeScene s;
    s.Press("FlyingInput");
    s.world.AdvanceSeconds(0.2f);
    ASSERT_TRUE(s.hero.controller->isFlying);
    // The event is raised directly and no frame is stepped before the next checks, so they see
    // only what the handlers did during the call. Flight and gravity change there and then, while
    // the controller's flag lags behind.
    QRV::EventManager::endFlyingEvent.Raise();  // the hub's end-of-flight reaches the ability
    EXPECT_FALSE(s.flying->isFlying);
    EXPECT_TRUE(s.Gravity());
    EXPECT_TRUE(s.hero.controller->isFlying) << "the flag follows at the ability's next step";
    // Long enough for two physics steps of 0.02 s, so the ability gets the step it needs to pass
    // the flag on.
    s.world.AdvanceSeconds(0.04f);
    EXPECT_FALSE(s.hero.controller->isFlying);
}

TEST(FlightTest, ThePlayerManagerEndsFlightAndReportsIt) {
    RopeScene s;
    auto* manager = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    manager->robotController = s.hero.controller;
    s.Press("FlyingInput");
    s.world.AdvanceSeconds(0.1f);
    EXPECT_TRUE(manager->isRobotFlying());
    manager->HardEndFlying();
    // The manager answers from the controller's state, which follows one step after the ability's,
    // so the world has to move on before the second query.
    s.world.AdvanceSeconds(0.04f);
    EXPECT_FALSE(manager->isRobotFlying());
}

// All cases fall at the same speed, which leaves the free drop as the only difference. The 4 m
// ledge is under the five metres needed and the 20 m roof is well over. The trigger case proves
// that triggers are not counted as ground, since the zone lies closer than five metres and the
// glide must open all the same.
TEST(GlideTest, AFastFallGlidesOnlyWithFiveMetresOfFreeDropBelow) {
    struct Case {
        const char* name;
        float height;
        bool triggerBelow;  // a trigger 4 m below, the ground far under it
        bool glides;
    };
    const Case cases[] = {
        {"ledge of 4 m", 4.0f, false, false},
        {"roof of 20 m", 20.0f, false, true},
        {"trigger below", 20.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RopeScene s({0.0f, c.height, 0.0f});
        if (c.triggerBelow) {
            // The zone is 1 m thick and centred 4 m below the start, so its top is 3.5 m down.
            // Were it solid, it would block the glide.
            GameObject* zone = herotest::Block("Zone", "Untagged", {0, c.height - 4.0f, 0}, {10, 1, 10});
            zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        }
        // Just past the 10 m/s at which a glide opens. In the 0.04 s that follow he drops less
        // than half a metre, so the distances in the table still hold when the result is read.
        s.hero.body->SetVelocity({0.0f, -11.0f, 0.0f});
        s.world.AdvanceSeconds(0.04f);
        EXPECT_EQ(s.airborne->isGliding, c.glides);
        EXPECT_EQ(s.hero.controller->isGliding, c.glides);
    }
}

TEST(GlideTest, ASlowFallDoesNotGlideAndLandingEndsAGlide) {
    RopeScene s({0.0f, 30.0f, 0.0f});
    ASSERT_TRUE(s.hero.controller->particle);
    EXPECT_FALSE(s.hero.controller->particle->activeSelf());
    // Half the speed a glide needs. Gravity adds only about 0.4 m/s in the next 0.04 s, so he is
    // still well below 10 m/s at the check, with plenty of room beneath him.
    s.hero.body->SetVelocity({0.0f, -5.0f, 0.0f});
    s.world.AdvanceSeconds(0.04f);
    EXPECT_FALSE(s.airborne->isGliding);
    // Falling from 30 m the glide opens once the fall passes 10 m/s and holds to the ground.
    s.world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(s.airborne->isGliding);
    // Steps frame by frame because the landing time depends on the glide. The cap of 600 frames
    // makes a hero who never lands fail the assertion below instead of hanging the test.
    for (int i = 0; i < 600 && !s.hero.controller->isGrounded; ++i) s.world.StepFrames(1);
    ASSERT_TRUE(s.hero.controller->isGrounded);
    // A landing at glide speed sinks into the ground for a moment; the glide ends once he stands on it.
    s.world.AdvanceSeconds(0.5f);
    EXPECT_FALSE(s.airborne->isGliding);
    EXPECT_FALSE(s.hero.controller->isGliding);
    EXPECT_TRUE(s.hero.controller->particle->activeSelf()) << "the glide landing shows the landing effect";
}

TEST(GlideTest, AJumpsShortGroundRayIsRestoredOnceTheHeroFalls) {
    RopeScene s;
    // Taken before the jump, because the jump changes groundCheckDistance and the test needs the
    // untouched length to compare with.
    const float original = s.hero.controller->m_OrigGroundCheckDistance;
    s.Press("Jump");
    s.world.AdvanceSeconds(0.1f);
    EXPECT_FLOAT_EQ(s.hero.controller->groundCheckDistance, 0.01f) << "short while rising";
    // Waits for the top of the jump, where the vertical speed turns negative, because the ray gets
    // its length back on the way down and not at a fixed time.
    for (int i = 0; i < 120 && s.hero.body->velocity().y >= 0.0f; ++i) s.world.StepFrames(1);
    s.world.AdvanceSeconds(0.04f);
    EXPECT_FLOAT_EQ(s.hero.controller->groundCheckDistance, original) << "back to its length when falling";
    s.world.AdvanceSeconds(1.5f);
    EXPECT_TRUE(s.hero.controller->isGrounded);
}

TEST(ClimbingCameraTest, EveryThreeSecondsAClimbingHerosCameraTurnsBackBehindHim) {
    RopeScene s;
    // The tower's near face is at z = 20 - 10 = 10, and it is 16 m wide and 20 m high, which
    // leaves a broad wall to aim at and climb.
    herotest::Block("Tower", "Buildings", {0.0f, 10.0f, 20.0f}, {16.0f, 20.0f, 20.0f});
    auto* manager = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    manager->robotController = s.hero.controller;
    manager->robotCam = s.hero.camera->gameObject().GetComponent<engine::Camera>();
    GameObject::Create("ClimbCamera")->AddComponent<QRV::LockCameraDuringClimbing>()->tqCam = s.hero.camera;
    s.world.StepFrames(1);
    s.PressRope();
    // The rope takes some time to bring him to the wall, so the test waits for the climb itself,
    // for at most 180 frames.
    for (int i = 0; i < 180 && !s.rope->isClimbing; ++i) s.world.StepFrames(1);
    ASSERT_TRUE(s.rope->isClimbing);
    s.hero.camera->mouseX = 70.0f;  // the player looked away along the wall
    // Half a second is well short of the three-second interval, so the player's own view must
    // still stand. The 3 s that follow cover a whole interval wherever the timer stood.
    s.world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(s.hero.camera->mouseX, 70.0f, 1.0f);
    s.world.AdvanceSeconds(3.0f);
    // DeltaAngle takes the short way round, so headings such as 359 and 1 degree count as 2 apart
    // and not 358.
    EXPECT_LT(std::fabs(engine::Mathf::DeltaAngle(s.hero.camera->mouseX, s.hero.t().eulerAngles().y)), 3.0f);
}

}  // namespace
