// The kit-based hero set on the kit stand-in: wall climbing and gliding, the rope, the tutorial rope, the web
// and the hooks the set calls on the kit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "city/DestroyablePedestrian.h"
#include "city/DestroyableTrafficCar.h"
#include "city/HumanoidAi.h"
#include "city/TrafficCarHealth.h"
#include "core/LocalGameManager.h"
#include "core/TextPopup.h"
#include "core/TextPopupController.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Text.h"
#include "hero/HeroWeb.h"
#include "hero/PlayerManager.h"
#include "hero/RopeMoves.h"
#include "hero/TutorialClimbing.h"
#include "hero/TutorialRope.h"
#include "platform/shooterkit/ResetOnDeath.h"
#include "tests/hero/KitHeroKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using kittest::Box;
using kittest::KitScene;
using State = RopeManager::RopeShootState;

// --- climbing ---

TEST(KitClimbingTest, OnlyNearVerticalContactsTurnTheClimberAndACornerStopsThePush) {
    // normals is what FaceWall is given, turns says whether the body should swing round to the
    // wall, and reverse is the reverseTurn value expected afterwards.
    struct Case {
        const char* name;
        std::vector<Vector3> normals;
        bool turns;
        bool reverse;
    };
    // The ramp's normal points about 45 degrees upward, between floor and wall. The wall facing -x
    // stands at a right angle to the block the character hangs on, so obeying it means a clear
    // quarter turn.
    const Case cases[] = {
        {"floor", {Vector3::up}, false, false},
        {"ceiling", {Vector3::down}, false, false},
        {"steep ramp", {Vector3(0.0f, 0.7f, -0.71f).normalized()}, false, false},
        {"wall facing -x", {Vector3(-1.0f, 0.0f, 0.0f)}, true, false},
        {"corner of two walls", {Vector3(-1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, -1.0f)}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitScene s;
        Box("Block", "Buildings", {0.0f, 20.0f, 15.0f}, {20.0f, 40.0f, 20.0f});
        s.world.StepFrames(1);
        ASSERT_TRUE(s.RopeOntoBuilding());
        s.world.StepFrames(2);
        ASSERT_TRUE(s.climbing->hasWall());
        const Vector3 before = s.character->transform().forward();
        std::vector<engine::ContactPoint> contacts;
        // These contacts are made by hand: the point is zero and the pointers are null, so
        // FaceWall has nothing but the normals to tell one case from another.
        for (const Vector3& n : c.normals) contacts.push_back({Vector3::zero, n, 0.0f, nullptr, nullptr});
        s.climbing->FaceWall(contacts);
        EXPECT_EQ(s.climbing->reverseTurn, c.reverse);
        const Vector3 after = s.character->transform().forward();
        if (c.turns) {
            EXPECT_NEAR(after.y, 0.0f, 1e-3f);
            // The expected heading comes from the normal the climber stored, so the corner case
            // doesn't prescribe which of the two walls it picks. A dot product above 0.999 allows
            // under 3 degrees of error.
            EXPECT_GT(Vector3::Dot(after, -s.climbing->WallNormal), 0.999f);
        } else {
            EXPECT_GT(Vector3::Dot(after, before), 0.999f) << "the body keeps its heading";
        }
        // The root-motion push toward the wall is off at a corner.
        s.climbing->OnAnimatorMove();
        // The velocity is turned into the body's own axes, so z is the push toward the wall
        // whichever way the case has turned the character.
        const Vector3 local = s.character->transform().InverseTransformDirection(s.body->velocity());
        EXPECT_NEAR(local.z, c.reverse ? 0.0f : s.climbing->ClimbingForwardSpeed, 1e-3f);
    }
}

TEST(KitClimbingTest, TheRopeLandsTheCharacterOnTheWallAndSprintClimbsStraightUp) {
    KitScene s;
    Box("Block", "Buildings", {0.0f, 20.0f, 15.0f}, {20.0f, 40.0f, 20.0f});
    s.world.StepFrames(1);
    ASSERT_TRUE(s.RopeOntoBuilding());
    // The block is 20 deep and centred at z = 15, so its near face is at 5 and the character
    // should hang at 4.5.
    EXPECT_NEAR(s.position().z, 5.0f - 0.5f, 0.15f) << "half a unit off the wall";
    EXPECT_FALSE(s.rope->GetIfRopeActive());
    EXPECT_TRUE(s.motor->isPerformingCustomAction) << "held by the rope's custom action while on the wall";

    // The stick is pushed sideways for the whole climb so that the unchanged x below proves a
    // sprint ignores it.
    s.world.SetAxis("Horizontal", 1.0f);
    s.climbing->SetSprinting(true);
    // Two frames let the sprint take hold before the start is measured. The climb is then timed
    // over exactly one second, so the height gained equals the speed.
    s.world.StepFrames(2);
    const Vector3 from = s.position();
    s.world.AdvanceSeconds(1.0f);
    const Vector3 to = s.position();
    EXPECT_NEAR(to.y - from.y, s.climbing->sprintSpeed, 0.5f);
    EXPECT_NEAR(to.x, from.x, 0.05f) << "the stick does not steer a sprint";
    EXPECT_TRUE(s.climbing->startClimbing);
}

TEST(KitClimbingTest, ClimbingOverTheTopReleasesTheCharacterOntoTheRoof) {
    KitScene s;
    // Five units high and centred at 2.5, the block has its roof at height 5, low enough to be
    // climbed within the 6 seconds allowed below.
    Box("Block", "Buildings", {0.0f, 2.5f, 15.0f}, {20.0f, 5.0f, 20.0f});
    s.world.StepFrames(1);
    ASSERT_TRUE(s.RopeOntoBuilding());
    s.world.SetAxis("Vertical", 1.0f);
    ASSERT_TRUE(s.StepUntil([&] { return !s.climbing->startClimbing; }, 6.0f));
    // The stick is let go as soon as the wall is released, so it doesn't drive him on across the
    // roof while he settles.
    s.world.SetAxis("Vertical", 0.0f);
    EXPECT_FALSE(s.climbing->tweening);
    EXPECT_FALSE(s.motor->isPerformingCustomAction);
    EXPECT_FALSE(s.input->ignoreAllInputsExceptCamera);
    s.world.AdvanceSeconds(1.5f);
    // The roof is at 5 and the ground at 0, so a height above 4.5 rules out a fall back down; z
    // above 5 puts him past the block's near face.
    EXPECT_GT(s.position().y, 4.5f) << "standing on the roof";
    EXPECT_GT(s.position().z, 5.0f);
}

TEST(KitClimbingTest, DropWhileNotClimbingDoesNothing) {
    KitScene s;
    s.climbing->DropButtonPressed();
    s.world.AdvanceSeconds(2.0f);
    EXPECT_FALSE(s.climbing->isDropButtonPressed);
    EXPECT_FALSE(s.climbing->isGliding);
    // A drop from a wall pushes the climber back along z, so an unmoved z shows that this push
    // didn't start either.
    EXPECT_NEAR(s.position().z, 0.0f, 1e-3f);
}

TEST(KitClimbingTest, AFallGlidesOnlyFromGlidingHeight) {
    // The expected outcome is worked out from glidingHeight. The two heights cover both outcomes
    // only while that field lies above 60 and no higher than 150; outside that range one half goes
    // untested.
    for (const float height : {60.0f, 150.0f}) {
        SCOPED_TRACE(height);
        KitScene s("KitCharacter", {0.0f, height, 0.0f});
        // The KitScene constructor has already stepped 0.2 seconds, so the character has been
        // falling for about half a second when the custom action is checked. isGliding is checked
        // 1.6 seconds later, once the start of the glide is over.
        s.world.AdvanceSeconds(0.3f);
        const bool glides = height >= s.climbing->glidingHeight;
        EXPECT_EQ(s.motor->isPerformingCustomAction, glides) << "the glide start takes the custom action \"Drop\"";
        s.world.AdvanceSeconds(1.6f);
        EXPECT_EQ(s.climbing->isGliding, glides);
        if (glides) {
            s.world.StepFrames(2);
            EXPECT_NEAR(s.motor->Gravity, s.climbing->glidingGravity, 1e-4f) << "a lighter fall without input";
        }
    }
}

TEST(KitClimbingTest, ALandingAfterAGlideResetsTwoSecondsLater) {
    KitScene s("KitCharacter", {0.0f, 130.0f, 0.0f});
    // The roof is added after the constructor's 0.2 seconds, so the fall begins with 130 units of
    // open air below. Its top is at 100, about 30 units under the start, which leaves room for the
    // glide to begin before the landing.
    Box("Roof", "", {0.0f, 99.5f, 0.0f}, {30.0f, 1.0f, 30.0f});
    auto* extra = s.character->AddComponent<engine::MonoBehaviour>();
    s.climbing->componentsToDisableDuringGliding = {extra};
    // IK is switched off by hand so that finding it on again at the end shows the landing reset
    // did it.
    s.motor->useIK = false;
    ASSERT_TRUE(s.StepUntil([&] { return s.climbing->isGliding; }, 3.0f));
    EXPECT_FALSE(extra->enabled());
    ASSERT_TRUE(s.StepUntil([&] { return !s.climbing->isDropButtonPressed; }, 4.0f)) << "lands on the roof";
    EXPECT_FALSE(s.climbing->isGliding);
    // The two waits lie on either side of the two-second reset: at 1.8 seconds nothing may be
    // restored yet, at 2.2 everything must be.
    s.world.AdvanceSeconds(1.8f);
    EXPECT_FALSE(extra->enabled()) << "still landing";
    EXPECT_FALSE(s.motor->useIK);
    s.world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(extra->enabled());
    EXPECT_TRUE(s.motor->useIK);
    EXPECT_FALSE(s.motor->isPerformingCustomAction);
}

TEST(KitClimbingTest, DropOffTheWallTurnsAwayAndGlides) {
    KitScene s;
    Box("Block", "Buildings", {0.0f, 20.0f, 15.0f}, {20.0f, 40.0f, 20.0f});
    s.world.StepFrames(1);
    ASSERT_TRUE(s.RopeOntoBuilding());
    s.world.StepFrames(2);
    s.climbing->DropButtonPressed();
    s.world.AdvanceSeconds(1.7f);
    EXPECT_TRUE(s.climbing->isGliding);
    EXPECT_FALSE(s.climbing->startClimbing);
    // He hangs facing +z, so a forward z below -0.9 means he has turned round to within about 26
    // degrees of straight away.
    EXPECT_LT(s.character->transform().forward().z, -0.9f) << "facing away from the wall";
    s.world.AdvanceSeconds(0.4f);
    // He hung at 4.5, so a z below 3 means he has been carried at least 1.5 units clear of the
    // wall.
    EXPECT_LT(s.position().z, 4.5f - 1.5f) << "pushed off the wall";
}

// --- rope ---

TEST(KitRopeTest, AShotAtTheSkyRetriesEveryFrameUntilItHitsABuilding) {
    KitScene s;
    s.rope->RopeButtonClicked();
    s.world.AdvanceSeconds(0.5f);
    // Half a second of misses leaves the rope active but still in Default, so an active rope
    // doesn't imply that anything was hit.
    EXPECT_TRUE(s.rope->GetIfRopeActive());
    EXPECT_EQ(s.rope->ropeState, State::Default);
    Box("Block", "Buildings", {0.0f, 20.0f, 15.0f}, {20.0f, 40.0f, 20.0f});
    // The button isn't pressed again; the rope that is still trying must find the new block by
    // itself.
    s.world.StepFrames(2);
    EXPECT_EQ(s.rope->ropeState, State::FlyStarting);
}

TEST(KitRopeTest, TheButtonHidesOnDisableRopeAndForOneSecondAfterAPress) {
    KitScene s;
    GameObject* button = GameObject::Create("RopeButton");
    s.rope->button = button;
    GameObject* wall = Box("Wall", "DisableRope", {0.0f, 4.0f, 10.0f}, {10.0f, 8.0f, 1.0f});
    s.world.StepFrames(2);
    EXPECT_FALSE(button->activeSelf()) << "aimed at a \"DisableRope\" wall";
    // Only the tag changes and the wall stays in place, so the button's return shows that the tag
    // had hidden it, not the obstacle.
    wall->SetTag("Untagged");
    s.world.StepFrames(2);
    EXPECT_TRUE(button->activeSelf());
    s.rope->RopeButtonClicked();  // nothing handled there: the rope keeps trying
    // Checked at 0.9 and then at 1.1 seconds after the press, on either side of the one-second
    // hiding time.
    s.world.AdvanceSeconds(0.9f);
    EXPECT_FALSE(button->activeSelf());
    s.world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(button->activeSelf());
}

TEST(KitRopeTest, ADraggedEnemyDiesWhateverItsHealthAndIsThrownAtForceToPull) {
    struct Case {
        const char* name;
        bool humanoid;
    };
    for (const Case c : {Case{"humanoid enemy", true}, Case{"enemy without a humanoid AI", false}}) {
        SCOPED_TRACE(c.name);
        KitScene s;
        GameObject* enemy = Box("Enemy", "Enemy", {0.0f, 1.0f, 8.0f}, {1.0f, 2.0f, 1.0f});
        auto* body = enemy->AddComponent<engine::Rigidbody>();
        // Starting kinematic makes the later check meaningful: the rope has to free the body
        // itself, since a kinematic one wouldn't be carried by physics after the throw.
        body->SetIsKinematic(true);
        HumanoidAi* ai = c.humanoid ? enemy->AddComponent<HumanoidAi>() : nullptr;
        if (ai) ai->totalHealth = 1000000;
        s.world.StepFrames(1);
        s.rope->RopeButtonClicked();
        s.world.StepFrames(1);
        ASSERT_EQ(s.rope->ropeState, State::DragStarting);
        // Stepping stops at the first frame on which the rope is inactive, so the speed is read
        // before gravity or a collision can change it much.
        ASSERT_TRUE(s.StepUntil([&] { return !s.rope->GetIfRopeActive(); }, 1.0f));
        if (ai) {
            EXPECT_TRUE(ai->isDead);
        }
        EXPECT_FALSE(body->isKinematic());
        EXPECT_NEAR(body->velocity().magnitude(), s.rope->ForceToPull, 1.0f);
        EXPECT_GT(body->velocity().z, 0.0f) << "away from the character";
        EXPECT_FALSE(s.input->ignoreAllInputsExceptCamera);
        EXPECT_FALSE(s.motor->isPerformingCustomAction);
    }
}

TEST(KitRopeTest, AnObstacleAheadCancelsTheFlightInMidAir) {
    KitScene s;
    // The near face is at z = 60, which makes the flight long enough to be interrupted.
    Box("Far", "Buildings", {0.0f, 30.0f, 70.0f}, {20.0f, 60.0f, 20.0f});
    s.world.StepFrames(1);
    s.rope->RopeButtonClicked();
    ASSERT_TRUE(s.StepUntil([&] { return s.rope->ropeState == State::Flying; }, 1.0f));
    // The sign goes up only once he is flying, 12 units ahead of wherever he is by then. Placed
    // earlier, it could have caught the shot meant for the building.
    Box("Sign", "", {0.0f, 1.0f, s.position().z + 12.0f}, {10.0f, 6.0f, 0.5f});
    ASSERT_TRUE(s.StepUntil([&] { return !s.rope->GetIfRopeActive(); }, 2.0f));
    EXPECT_EQ(s.rope->ropeState, State::Default);
    EXPECT_FALSE(s.climbing->startClimbing);
    EXPECT_NEAR(s.character->transform().forward().y, 0.0f, 1e-3f) << "facing its horizontal forward";
    EXPECT_FALSE(s.motor->isPerformingCustomAction);
    EXPECT_FALSE(s.input->ignoreAllInputsExceptCamera);
}

TEST(KitRopeTest, TheKitDumpSectionReportsPositionStateAndClimbing) {
    KitScene s;
    Box("Block", "Buildings", {0.0f, 20.0f, 15.0f}, {20.0f, 40.0f, 20.0f});
    s.world.StepFrames(1);
    ASSERT_TRUE(s.RopeOntoBuilding());
    // Collects the dump sections in process, so the keys that KitEndToEndTest reads from a dump
    // file are checked here without running the program.
    const nlohmann::json dump = engine::DumpSection::CollectAll()["kit"];
    EXPECT_EQ(dump["ropeShootState"], "Default");
    EXPECT_EQ(dump["climbing"], true);
    EXPECT_NEAR(dump["position"][2].get<float>(), s.position().z, 1e-4f);
}

// --- shared rope moves ---

TEST(RopeMovesTest, ThrowAndYankGoOppositeWaysAtTheGivenSpeed) {
    engine::testing::World world;
    GameObject* go = Box("Body", "", {0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f});
    auto* body = go->AddComponent<engine::Rigidbody>();
    // Without gravity the body's speed after a step is just what Throw gave it.
    body->SetUseGravity(false);
    world.StepFrames(1);
    RopeMoves::Throw(*body, Vector3::zero, 100.0f);
    EXPECT_NEAR(body->velocity().magnitude(), 100.0f, 1e-2f);
    EXPECT_GT(body->velocity().z, 0.0f);
    // Yank follows Throw at the same speed. Merely adding -100 to the +100 along z would leave 0,
    // so a negative z shows that the earlier velocity was replaced.
    RopeMoves::Yank(*body, Vector3::zero, 100.0f);
    EXPECT_LT(body->velocity().z, 0.0f);
    EXPECT_FLOAT_EQ(RopeMoves::ForceScale(10.0f), 8.0f);
}

// --- tutorial rope ---

TEST(KitTutorialRopeTest, APressInTheFirstSecondIsIgnored) {
    KitScene s("KitTutorialCharacter");
    auto* rope = s.character->GetComponent<TutorialRope>();
    s.world.PressButton("Rope");
    s.world.StepFrames(2);
    EXPECT_FALSE(rope->ropeIsActive) << "0.2 s after the start";
    // Together with the constructor's 0.2 seconds this passes the first second, so the same press
    // must now be accepted.
    s.world.AdvanceSeconds(1.0f);
    s.world.PressButton("Rope");
    s.world.StepFrames(2);
    EXPECT_TRUE(rope->ropeIsActive);
}

TEST(KitTutorialRopeTest, AFlightLongerThanOneSecondSpeedsUpAndArrivesToClimb) {
    KitScene s("KitTutorialCharacter");
    auto* rope = s.character->GetComponent<TutorialRope>();
    auto* climbing = s.character->GetComponent<TutorialClimbing>();
    rope->ropeForce = 600.0f;  // 10 m/s, so the flight lasts
    // The near face is at z = 35, about 3.5 seconds away at 10 m/s, so the flight lasts well past
    // the one second after which it speeds up.
    Box("Far", "Buildings", {0.0f, 30.0f, 45.0f}, {20.0f, 60.0f, 20.0f});
    s.world.AdvanceSeconds(1.0f);
    s.world.PressButton("Rope");
    ASSERT_TRUE(s.StepUntil([&] { return rope->ropeState == TutorialRope::RopeShootState::Flying; }, 1.0f));
    s.world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(s.body->velocity().magnitude(), 10.0f, 0.5f);
    // About 1.5 seconds into the flight the speed should be the base speed times ropeFlyTime: a
    // value of 1.5 turns 10 into 15. Half a second in, it was still the plain 10.
    s.world.AdvanceSeconds(1.0f);
    EXPECT_NEAR(s.body->velocity().magnitude(), 10.0f * rope->ropeFlyTime, 1.0f);
    EXPECT_GT(rope->ropeFlyTime, 1.4f);
    ASSERT_TRUE(s.StepUntil([&] { return climbing->startClimbing; }, 3.0f));
    EXPECT_FALSE(rope->ropeIsActive);
}

TEST(KitTutorialRopeTest, ThePullLiftsAPedestrianFiveTimesAndACarOnceTheVerticalComponent) {
    for (const float lift : {5.0f, 1.0f}) {
        SCOPED_TRACE(lift);
        KitScene s("KitTutorialCharacter");
        auto* rope = s.character->GetComponent<TutorialRope>();
        GameObject* go = Box("Dragged", "", {0.0f, 0.5f, 6.0f}, {1.0f, 1.0f, 1.0f});
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        s.world.StepFrames(1);
        // The target is filled in by hand, without a shot, so Push can be called alone with a
        // known distance and direction.
        rope->target.point = {0.0f, 0.5f, 6.0f};
        rope->movingTargetOffset = Vector3::zero;
        rope->Push(*body, 1.5f, lift);
        const Vector3 v = body->velocity();
        const float d = rope->targetDistance();
        // The expected upward speed is the lift share minus the vertical part of the pull. The
        // pull runs against the direction to the target, hence the minus, and its strength is 1.5
        // times ForceScale of the distance. No frame is stepped after Push, so the distance read
        // here is the one Push used.
        EXPECT_NEAR(v.y, rope->dragVerticalSpeedComponent * lift - rope->targetDirection().y * RopeMoves::ForceScale(d) * 1.5f,
                    1e-3f);
        EXPECT_LT(v.z, 0.0f) << "toward the character";
    }
}

TEST(KitTutorialRopeTest, TheAimLengthStaysFiniteLookingStraightUpOrDown) {
    engine::testing::World world;
    // The component isn't attached to any game object, so AimLength has to work from the direction
    // and the rope's own values alone.
    TutorialRope rope;
    struct Case {
        Vector3 direction;
        float length;
    };
    // The length grows as the aim tilts so that the horizontal reach stays 100: at 0.5235988
    // radians, 30 degrees, it is 100 / cos 30, about 115.5. Straight up or down that would divide
    // by zero, and a horizontal part of 1e-6 would give a hundred million, so those cases expect
    // the cap.
    const Case cases[] = {
        {Vector3::forward, 100.0f},
        {Vector3(0.0f, std::sin(0.5235988f), std::cos(0.5235988f)), 100.0f / std::cos(0.5235988f)},
        {Vector3::up, TutorialRope::kMaxAimLength},
        {Vector3::down, TutorialRope::kMaxAimLength},
        {Vector3(0.0f, 1.0f, 1e-6f), TutorialRope::kMaxAimLength},
    };
    for (const Case& c : cases) {
        const float length = rope.AimLength(c.direction);
        EXPECT_TRUE(std::isfinite(length));
        EXPECT_NEAR(length, c.length, 1e-2f);
    }
}

// --- web ---

class TextTemplate {
public:
    // Text is added before TextPopup so that labelText can point to the label on the same object.
    static engine::Prefab Make() {
        return {"PopupLabel", [](GameObject& root) {
                    auto* text = root.AddComponent<engine::ui::Text>();
                    root.AddComponent<TextPopup>()->labelText = text;
                }};
    }
};

// Counts popups that show some text; one with no label or an empty string is left out.
int Popups() {
    int n = 0;
    for (TextPopup* p : engine::FindObjectsOfType<TextPopup>())
        if (p->labelText && !p->labelText->text.empty()) ++n;
    return n;
}

TEST(KitWebTest, WebWaitsWhileTheRopeIsBusyTheCharacterIsAirborneOrClimbing) {
    KitScene s;
    EXPECT_TRUE(s.web->CanThrow());
    s.rope->RopeButtonClicked();
    EXPECT_FALSE(s.web->CanThrow()) << "the rope is shooting";
    // Every obstacle is undone before the next is set, so each must block the throw by itself. No
    // frame is stepped in between, which keeps the components from overwriting these hand-set
    // fields.
    s.rope->ropeIsActive = false;
    s.motor->isGrounded = false;
    EXPECT_FALSE(s.web->CanThrow()) << "airborne";
    s.motor->isGrounded = true;
    s.climbing->startClimbing = true;
    EXPECT_FALSE(s.web->CanThrow()) << "climbing";
    s.climbing->startClimbing = false;
    s.rope->ropeState = State::Flying;
    EXPECT_FALSE(s.web->CanThrow()) << "flying";
}

TEST(KitWebTest, AThrowHidesTheGunLaunchesAWebAndEndsInRealTime) {
    KitScene s;
    Box("Wall", "", {0.0f, 2.0f, 12.0f}, {10.0f, 4.0f, 1.0f});
    s.world.StepFrames(1);
    // The cast gives null for a weapon that isn't a Gun, and the assertion stops the test before
    // visiblePart is read.
    auto* gun = dynamic_cast<shooter_kit::Gun*>(s.motor->currentWeapon.get());
    ASSERT_NE(gun, nullptr);
    s.world.PressButton("Web");
    s.world.StepFrames(2);
    EXPECT_TRUE(s.web->isActive);
    EXPECT_EQ(s.motor->lastCustomAction, "WebTrigger");
    EXPECT_FALSE(gun->visiblePart->activeSelf());
    // At a tenth of normal speed, the 0.45 seconds below amount to about 0.045 of scaled time, so
    // an ending timed by the scaled clock would still be waiting.
    engine::Time::SetTimeScale(0.1f);
    s.web->ThrowRopeHere();
    ASSERT_EQ(engine::FindObjectsOfType<HeroWeb>().size(), 1u);
    s.world.AdvanceSeconds(0.45f);
    EXPECT_FALSE(s.web->isActive) << "0.4 s of real time, whatever the time scale";
    EXPECT_TRUE(gun->visiblePart->activeSelf());
    EXPECT_FALSE(s.motor->isPerformingCustomAction);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

struct WebShot {
    KitScene s;
    HeroWeb* web = nullptr;
    // Throws a web from in front of the character straight at `at`.
    void Throw(const Vector3& at) {
        s.web->point = at;
        s.web->ThrowRopeHere();
        const auto webs = engine::FindObjectsOfType<HeroWeb>();
        // Stays null when no web was launched. The search finds webs in the whole scene, so a test
        // throws one at a time.
        web = webs.empty() ? nullptr : webs.front();
    }
    // Searches the scene again instead of testing web, because that pointer isn't cleared when the
    // web object is destroyed.
    bool alive() const { return !engine::FindObjectsOfType<HeroWeb>().empty(); }
};

TEST(KitWebTest, AWallHoldsTheWebOneSecondAndASkyShotIsGoneAfterTen) {
    {
        WebShot w;
        Box("Wall", "", {0.35f, 1.3f, 8.0f}, {6.0f, 4.0f, 0.5f});
        w.s.world.StepFrames(1);
        w.Throw({0.35f, 1.3f, 8.0f});
        ASSERT_TRUE(w.s.StepUntil([&] { return w.web->stop; }, 2.0f));
        // 0.9 and then 1.1 seconds after the hit, on either side of the one second a web stays on
        // the wall.
        w.s.world.AdvanceSeconds(0.9f);
        EXPECT_TRUE(w.alive());
        w.s.world.AdvanceSeconds(0.2f);
        EXPECT_FALSE(w.alive());
    }
    {
        WebShot w;
        // Nothing stands along this line, so the web ends by its lifetime alone: still there at
        // 9.8 seconds, gone by 10.2.
        w.Throw({0.35f, 40.0f, 40.0f});
        w.s.world.AdvanceSeconds(9.8f);
        EXPECT_TRUE(w.alive());
        w.s.world.AdvanceSeconds(0.4f);
        EXPECT_FALSE(w.alive());
    }
}

TEST(KitWebTest, APedestrianScoresFortyWithOneTextAndIsKnockedOut) {
    WebShot w;
    auto* manager = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
    auto* popups = GameObject::Create("FloatingTexts")->AddComponent<TextPopupController>();
    popups->labelTemplate = TextTemplate::Make();
    GameObject* npc = Box("Pedestrian", "NPC", {0.35f, 1.3f, 7.0f}, {1.0f, 2.0f, 1.0f});
    auto* pedestrian = npc->AddComponent<DestroyablePedestrian>();
    w.s.world.StepFrames(1);
    w.Throw({0.35f, 1.3f, 7.0f});
    ASSERT_TRUE(w.s.StepUntil([&] { return pedestrian->isKilled; }, 2.0f));
    EXPECT_EQ(Popups(), 1);
    // The long wait gives a second hit or a delayed credit time to show up; the total must still
    // be one award of 40.
    w.s.world.AdvanceSeconds(4.0f);
    EXPECT_EQ(manager->creditedPoints(), 40);
}

TEST(KitWebTest, ACarIsWreckedOnlyWithAWreckModelAndScoresNothingOutsideTheCity) {
    for (const bool withWreck : {true, false}) {
        SCOPED_TRACE(withWreck);
        WebShot w;
        auto* manager = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
        GameObject* car = Box("Car", "TrafficCar", {0.35f, 1.0f, 8.0f}, {2.0f, 2.0f, 2.0f});
        auto* health = car->AddComponent<TrafficCarHealth>();
        GameObject* wreck = nullptr;
        if (withWreck) {
            wreck = GameObject::Create("Wreck", &car->transform());
            wreck->AddComponent<DestroyableTrafficCar>();
            // The wreck starts hidden, so finding it active later shows that the hit swapped the
            // models.
            wreck->SetActive(false);
            health->destroyableCar = wreck;
        }
        w.s.world.StepFrames(1);
        w.Throw({0.35f, 1.0f, 8.0f});
        // In the case without a wreck, destroyableCar stays unset and the web must still stop at
        // the car.
        ASSERT_TRUE(w.s.StepUntil([&] { return w.web->stop; }, 2.0f));
        if (wreck) {
            EXPECT_TRUE(wreck->activeSelf());
            EXPECT_FALSE(car->activeSelf());
        }
        w.s.world.AdvanceSeconds(1.5f);
        EXPECT_EQ(manager->creditedPoints(), 0) << "the test scene is not the city";
    }
}

TEST(KitWebTest, AHumanoidEnemyTakesAHundredDamage) {
    WebShot w;
    GameObject* enemy = Box("Enemy", "Enemy", {0.35f, 1.3f, 7.0f}, {1.0f, 2.0f, 1.0f});
    auto* ai = enemy->AddComponent<HumanoidAi>();
    // currentHealth isn't set here; 250 less 100 gives the expected 150 only if it is filled from
    // this value before the web hits.
    ai->totalHealth = 250;
    w.s.world.StepFrames(1);
    w.Throw({0.35f, 1.3f, 7.0f});
    ASSERT_TRUE(w.s.StepUntil([&] { return w.web->stop; }, 2.0f));
    EXPECT_EQ(ai->currentHealth, 150);
    EXPECT_FALSE(ai->isDead);
}

// --- kit hooks ---

TEST(KitHooksTest, ACustomActionWhileOneRunsIsIgnored) {
    KitScene s;
    // Cover is switched on first so that the check below can see the custom action end it.
    s.motor->isInCover = true;
    s.motor->OnCustomAction("Drop");
    s.motor->OnCustomAction("RopeDrag");
    EXPECT_EQ(s.motor->lastCustomAction, "Drop");
    EXPECT_FALSE(s.motor->isInCover);
    // Finishing frees the motor for the next action: the same "RopeDrag" that was ignored above is
    // now taken.
    s.motor->OnFinishCustomAction();
    s.motor->OnCustomAction("RopeDrag");
    EXPECT_EQ(s.motor->lastCustomAction, "RopeDrag");
}

TEST(KitHooksTest, TheCameraLocksTweenBehindTheCharacter) {
    struct Case {
        bool gliding;
        float seconds;
        float vertical;
    };
    for (const Case c : {Case{false, 0.5f, 5.0f}, Case{true, 2.0f, 23.0f}}) {
        SCOPED_TRACE(c.gliding);
        KitScene s;
        auto* cam = s.camera->GetComponent<shooter_kit::ThirdPersonCamera>();
        s.character->transform().SetLocalEulerAngles({0.0f, 40.0f, 0.0f});
        // The rotation is given to the body as well as the transform, so the next physics step
        // doesn't turn the character back to the body's old heading.
        s.body->SetRotation(s.character->transform().rotation());
        if (c.gliding)
            cam->GlidingLock();
        else
            cam->LockToPlayer();
        EXPECT_FLOAT_EQ(cam->Vertical, c.vertical) << "at once";
        s.world.AdvanceSeconds(c.seconds * 0.5f);
        // Vertical is set at once, while Horizontal is tweened. Halfway through the time it must
        // still be short of its goal, which rules out a jump straight there.
        EXPECT_LT(cam->Horizontal, 44.0f) << "still turning";
        s.world.AdvanceSeconds(c.seconds * 0.5f + 0.1f);
        // The character's heading is 40, so the goal of 45 lies 5 degrees past it. The extra tenth
        // of a second above lets the tween finish.
        EXPECT_NEAR(cam->Horizontal, 45.0f, 0.05f);
    }
}

TEST(KitHooksTest, HealCharacterHealsByMaxHealthAndTheMotorTurnsWithTheCamera) {
    KitScene s;
    auto* health = s.character->GetComponent<shooter_kit::Health>();
    // The maximum is changed first, so a heal by some fixed amount wouldn't end at 300.
    health->maxHealth = 300.0f;
    health->health = 10.0f;
    s.character->GetComponent<shooter_kit::ResetOnDeath>()->HealCharacter();
    EXPECT_FLOAT_EQ(health->health, 300.0f);
    // The scene manager's heal reaches the kit character through its reset-on-death.
    health->health = 1.0f;
    auto* manager = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
    // The manager isn't handed the character directly; currentPlayer is what ties the scene's
    // player to this one.
    GameObject::Create("PlayerManager")->AddComponent<PlayerManager>()->currentPlayer = &s.character->transform();
    s.world.StepFrames(1);
    manager->HealPlayer();
    EXPECT_FLOAT_EQ(health->health, 300.0f);

    // The camera gets both pitch and yaw, so the last two checks can tell that the yaw of 70 is
    // passed on and the pitch of 20 isn't.
    s.camera->transform().SetRotation(engine::Quaternion::Euler(20.0f, 70.0f, 0.0f));
    s.motor->RotateInCameraDirection(true);
    EXPECT_NEAR(s.character->transform().eulerAngles().y, 0.0f, 0.01f) << "not about to jump";
    s.motor->RotateInCameraDirection(false);
    EXPECT_NEAR(s.character->transform().eulerAngles().y, 70.0f, 0.01f);
    EXPECT_NEAR(s.character->transform().eulerAngles().x, 0.0f, 0.01f) << "pitch kept";
}

}  // namespace
