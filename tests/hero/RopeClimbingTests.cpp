// The rope ability on the game's hero: what a shot does by what it hits, flights that stick to walls or
// cancel, drags that kill, pay and yank, climbing, reshooting and dropping off walls, and death mid-action.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "city/DestroyablePedestrian.h"
#include "city/HumanoidAi.h"
#include "core/LocalGameManager.h"
#include "core/TextPopup.h"
#include "core/TextPopupController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Text.h"
#include "hero/DrageableTessting.h"
#include "hero/EventManager.h"
#include "hero/Health.h"
#include "tests/hero/RopeKit.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using herotest::Block;
using herotest::RopeScene;
using QRV::RopeShootState;

// The heading in degrees around the vertical axis; compare it through AngleTo, since a raw
// difference breaks where the angle wraps at 360.
float Yaw(const RopeScene& s) { return s.hero.t().eulerAngles().y; }
// DeltaAngle takes the shorter way round the circle, so a yaw of 359 against a wanted 1 counts as
// 2 degrees and not 358.
float AngleTo(float yaw, float want) { return std::fabs(engine::Mathf::DeltaAngle(yaw, want)); }

// A building whose wall faces the hero 10 m ahead.
GameObject* Wall(float height = 20.0f, float depth = 20.0f) {
    // Half the height and half the depth go into the centre, so the base stands at y 0 and the
    // near face at z 10 whatever the size. Wall(3, 20) has its centre at (0, 1.5, 20) and its roof
    // at y 3, running from z 10 to z 30.
    return Block("Tower", "Buildings", {0.0f, height / 2.0f, 10.0f + depth / 2.0f}, {16.0f, height, depth});
}

// Steps until the hero sticks to a wall (or the time runs out); answers whether he did.
bool UntilClimbing(RopeScene& s, float seconds = 3.0f) {
    // Counts frames at 60 a second, so the default 3 s allows 180 of them. It stops on the first
    // climbing frame, which lets callers time what follows from the moment he sticks.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !s.rope->isClimbing; ++i) s.world.StepFrames(1);
    return s.rope->isClimbing;
}

// Fires one shot per row at a target of another kind and reads the result before a flight or a
// drag has had time to finish. Each row builds its own scene, so no rope state carries over from
// the row before.
TEST(RopeShotTest, WhatTheShotHitDecidesTheStageTheRopeAndGravity) {
    struct Case {
        const char* name;
        const char* tag;
        bool dragable;
        // The two rows that end in Default start with gravity off on purpose: another tag must
        // leave it off, while a shot at nothing must switch it back on. Starting with it on would
        // hide that difference.
        bool gravityBefore;
        bool nothing;  // aims at the sky
        RopeShootState state;
        bool active;
        bool line;
        bool gravityAfter;
        bool turns;  // faces the target horizontally
    };
    const Case cases[] = {
        {"dragable crate", "Untagged", true, true, false, RopeShootState::DragStarting, true, true, true, true},
        {"building", "Buildings", false, true, false, RopeShootState::FlyStarting, true, true, false, true},
        {"car", "TrafficCar", false, true, false, RopeShootState::DragStarting, true, true, true, false},
        {"police car", "Police", false, true, false, RopeShootState::DragStarting, true, true, true, false},
        {"enemy", "Enemy", false, true, false, RopeShootState::DragStarting, true, true, true, false},
        {"pedestrian", "NPC", false, true, false, RopeShootState::DragStarting, true, true, true, false},
        {"another tag", "Untagged", false, false, false, RopeShootState::Default, false, false, false, false},
        {"nothing", "Untagged", false, false, true, RopeShootState::Default, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RopeScene s;
        ASSERT_TRUE(s.rope);
        // The block stands 4 m to the side, so a hero who turns to it ends at a yaw clearly
        // different from the 0 he starts with.
        GameObject* target = Block("Target", c.tag, {4.0f, 1.0f, 8.0f}, {2.0f, 2.0f, 1.0f});
        auto* body = target->AddComponent<engine::Rigidbody>();
        // A kinematic, fully frozen body keeps the target still, and gives the constraints check
        // at the end of the row a known starting value.
        body->SetIsKinematic(true);
        body->SetConstraints(engine::FreezeAll);
        if (c.dragable) target->AddComponent<QRV::DrageableTessting>();
        s.world.StepFrames(1);
        s.AimFrom({0.0f, 1.5f, -2.0f}, c.nothing ? Vector3(0.0f, 50.0f, 0.0f) : Vector3(4.0f, 1.2f, 8.0f));
        // Set after the aim and right before the press, so the value compared below results from
        // the shot and not from the hero's setup.
        s.hero.body->SetUseGravity(c.gravityBefore);

        s.PressRope();

        EXPECT_EQ(s.rope->ropeState, c.state);
        EXPECT_EQ(s.rope->ropeIsActive, c.active);
        EXPECT_EQ(s.LineShown(), c.line);
        EXPECT_EQ(s.Gravity(), c.gravityAfter);
        if (c.turns) {
            // The wanted yaw is measured to the near face, at z 8 - 0.5 = 7.5: atan2(4, 7.5) is
            // about 28 degrees. The 3 degree margin also admits the block's centre, at about 26.6.
            EXPECT_LT(AngleTo(Yaw(s), engine::Mathf::Atan2(4.0f, 7.5f) * engine::Mathf::Rad2Deg), 3.0f);
        } else {
            EXPECT_LT(AngleTo(Yaw(s), 0.0f), 1.0f);
        }
        const bool car = std::string(c.tag) == "TrafficCar" || std::string(c.tag) == "Police";
        EXPECT_EQ(body->constraints(), car ? engine::RigidbodyConstraintsNone : engine::FreezeAll)
            << "only a car is freed to be yanked";
    }
}

TEST(RopeShotTest, TheRopeStateEventReportsEveryStepOfARopeAction) {
    RopeScene s;
    Wall();
    std::vector<RopeShootState> seen;
    // The event is static and belongs to no single hero. The subscription is held in a local
    // declared after the vector, so it goes out of scope before the vector its callback writes to.
    auto sub = QRV::RopeClimbingAbility::getRopeStateEvent.Subscribe([&](RopeShootState st) { seen.push_back(st); });
    s.world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(seen.empty()) << "nothing while no rope action runs";
    s.Press("Rope");
    s.world.AdvanceSeconds(0.2f);
    ASSERT_FALSE(seen.empty());
    // Checks just the first value, because how many reports follow in the 0.2 s is not part of
    // this rule.
    EXPECT_EQ(seen.front(), RopeShootState::FlyStarting) << "the state reached by the shot";
}

TEST(RopeFlightTest, AFlightToAWallWaitsLaunchesAndSticksFacingTheWall) {
    RopeScene s;
    Wall();
    s.world.StepFrames(1);
    s.PressRope();
    ASSERT_EQ(s.rope->ropeState, RopeShootState::FlyStarting);
    const Vector3 start = s.hero.t().position();
    // PressRope has already used 0.04 s, so this reads the state at 0.32 s, short of the 0.4 s
    // wait. The next 0.2 s brings it to 0.52 s, past the take-off.
    s.world.AdvanceSeconds(0.28f);
    EXPECT_EQ(s.rope->ropeState, RopeShootState::FlyStarting) << "waits 0.4 s before the take-off";
    EXPECT_LT((s.hero.t().position() - start).magnitude(), 0.05f);
    s.world.AdvanceSeconds(0.2f);
    EXPECT_EQ(s.rope->ropeState, RopeShootState::Flying);
    EXPECT_NEAR(s.hero.body->velocity().magnitude(), 500.0f * 0.02f, 0.5f) << "10 m/s at 50 steps a second";

    ASSERT_TRUE(UntilClimbing(s));
    EXPECT_TRUE(s.hero.controller->isClimbing || s.rope->isClimbing);
    EXPECT_FALSE(s.rope->ropeIsActive);
    EXPECT_FALSE(s.rope->isFlying);
    EXPECT_FALSE(s.LineShown());
    EXPECT_FALSE(s.Gravity()) << "gravity stays off on the wall";
    s.world.AdvanceSeconds(0.5f);
    EXPECT_TRUE(s.hero.controller->isClimbing);
    EXPECT_LT(AngleTo(Yaw(s), 0.0f), 1.0f) << "flat against the wall";
    // The wall's near face is at z 10, so a hero held against it stands wallOffset short of that.
    EXPECT_NEAR(s.hero.t().position().z, 10.0f - s.rope->wallOffset, 0.05f);
}

TEST(RopeFlightTest, ClimbingCarriesTheHeroUpTheWallByTheAnimationAfterTheFirstSecond) {
    RopeScene s;
    Wall();
    s.world.StepFrames(1);
    s.Press("Rope");
    ASSERT_TRUE(UntilClimbing(s));
    // The axis is never released in this test, so he keeps being driven upward through all the
    // measurements below.
    s.world.SetAxis("Vertical", 1.0f);
    s.world.AdvanceSeconds(0.5f);
    const float held = s.hero.t().position().y;
    s.world.AdvanceSeconds(0.8f);  // the first second after the press is over
    const float before = s.hero.t().position().y;
    s.world.AdvanceSeconds(1.0f);
    // Measured over exactly one second that begins 1.3 s after he stuck, so the held first second
    // cannot lower the figure. The band of 1.2 to 2.8 m leaves room for uneven speed in the
    // animation.
    const float climbed = s.hero.t().position().y - before;
    EXPECT_GT(climbed, 1.2f) << "about 2 m/s up the wall";
    EXPECT_LT(climbed, 2.8f);
    // He may rise between the two readings but must not slide down; the 5 cm is tolerance.
    EXPECT_GE(before, held - 0.05f);
    EXPECT_TRUE(s.rope->isClimbing);
    EXPECT_NEAR(s.hero.t().position().z, 10.0f - s.rope->wallOffset, 0.1f) << "stays on the wall";
}

TEST(RopeFlightTest, AFlatSurfaceInTheWayCancelsTheFlightWithGravityBack) {
    // The hero hangs above a flat roof and ropes down onto it: the probe meets the roof (normal up).
    RopeScene s({0.0f, 10.0f, 0.0f});
    // The scene's constructor has already run the world for 0.3 s, so both gravity and any speed
    // gained are cleared here to make him hang. For the same reason his position is read
    // afterwards and not assumed to be y 10.
    s.hero.body->SetUseGravity(false);
    s.hero.body->SetVelocity(Vector3::zero);
    // The box is 1 m high around y 2, so its top is at y 2.5, the height the aim point uses. It
    // spans z 9 to 19, which puts the aim point at z 13 well inside the roof.
    Block("Roof", "Buildings", {0.0f, 2.0f, 14.0f}, {10.0f, 1.0f, 10.0f});
    const Vector3 at = s.hero.t().position();
    s.AimFrom(at + Vector3(0.0f, 1.5f, -1.0f), {0.0f, 2.5f, 13.0f});
    s.world.StepFrames(1);
    s.PressRope();
    ASSERT_EQ(s.rope->ropeState, RopeShootState::FlyStarting);
    // Allows for the 0.4 s wait plus 1.6 s of flight, which at 10 m/s is 16 m, a little more than
    // the way to the aim point.
    s.world.AdvanceSeconds(2.0f);
    EXPECT_FALSE(s.rope->ropeIsActive);
    EXPECT_FALSE(s.rope->isClimbing);
    EXPECT_FALSE(s.rope->isFlying);
    EXPECT_TRUE(s.Gravity());
    EXPECT_FALSE(s.LineShown());
    EXPECT_NEAR(s.hero.t().forward().y, 0.0f, 1e-3f) << "turned back to the horizontal";
}

TEST(RopeFlightTest, MoreThanThreeSecondsOfContactWithNonBuildingsCancelsTheFlight) {
    RopeScene s;
    // Puts the ability straight into mid-flight and calls its contact handler by hand. The world
    // is not stepped, so the handler's calls alone move the timer.
    s.rope->ropeIsActive = true;
    s.rope->ropeState = RopeShootState::Flying;
    s.hero.body->SetUseGravity(false);
    engine::Collision other;  // no collider: not a building
    // Each call counts as one physics step of 0.02 s, so 140 calls make 2.8 s. The 20 more allowed
    // below reach 3.2 s and so cross the 3 s limit.
    for (int i = 0; i < 140; ++i) s.rope->OnCollisonEnterSteps(other);
    EXPECT_TRUE(s.rope->ropeIsActive) << "2.8 s of contact";
    for (int i = 0; i < 20 && s.rope->ropeIsActive; ++i) s.rope->OnCollisonEnterSteps(other);
    EXPECT_FALSE(s.rope->ropeIsActive);
    EXPECT_EQ(s.rope->ropeState, RopeShootState::Default);
    EXPECT_TRUE(s.Gravity());
    // The timer must be back at zero, or the next flight would begin with contact time left over
    // from this one.
    EXPECT_FLOAT_EQ(s.rope->elapsedCancelingTime, 0.0f);
}

// A target for the drag table, 6 m ahead on the ground.
struct DragCase {
    const char* name;
    const char* tag;
    // The next three flags choose which component the target carries: DestroyablePedestrian,
    // HumanoidAi or DrageableTessting. They are separate from the tag so that a tag can be tested
    // without its usual component.
    bool pedestrian;
    bool humanoid;
    bool dragable;
    // Adds both the LocalGameManager that is credited and the TextPopupController that shows the
    // label.
    bool manager;
    bool killed;
    // Expects the body to lose its kinematic flag and leave at about 20 m/s along the ground.
    bool yanked;
    bool paid;
};

class TextTemplate {
public:
    // Builds a minimal label in code. The Text is added first because the popup needs a pointer to
    // it, and the drag test reads the shown amount through that pointer.
    static engine::Prefab Make() {
        return {"PopupLabel", [](GameObject& root) {
                    auto* text = root.AddComponent<engine::ui::Text>();
                    root.AddComponent<TextPopup>()->labelText = text;
                }};
    }
};

// Tag and component decide together. An NPC tag without a pedestrian gives no kill, yank or pay,
// while an enemy without its AI is still yanked though there is nothing to kill.
TEST(RopeDragTest, TheDragEndsByTheTargetsTagKillingPayingAndYanking) {
    const DragCase cases[] = {
        {"pedestrian in the city", "NPC", true, false, false, true, true, true, true},
        {"pedestrian without the scene manager", "NPC", true, false, false, false, true, true, false},
        {"NPC that is no pedestrian", "NPC", false, false, false, true, false, false, false},
        {"parked car", "TrafficCar", false, false, false, true, false, true, false},
        {"enemy", "Enemy", false, true, false, true, true, true, false},
        {"enemy without its AI", "Enemy", false, false, false, true, false, true, false},
        {"crate", "Untagged", false, false, true, true, false, false, false},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        RopeScene s;
        LocalGameManager* manager = nullptr;
        TextPopupController* popups = nullptr;
        if (c.manager) {
            manager = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
            popups = GameObject::Create("FloatingTexts")->AddComponent<TextPopupController>();
            popups->labelTemplate = TextTemplate::Make();
        }
        GameObject* target = Block("Target", c.tag, {0.0f, 1.0f, 6.0f}, {1.0f, 2.0f, 1.0f});
        auto* body = target->AddComponent<engine::Rigidbody>();
        // Starts kinematic so the target does not move during the pull, and so a yank has to
        // release it before a velocity can carry it.
        body->SetIsKinematic(true);
        DestroyablePedestrian* pedestrian = c.pedestrian ? target->AddComponent<DestroyablePedestrian>() : nullptr;
        HumanoidAi* ai = c.humanoid ? target->AddComponent<HumanoidAi>() : nullptr;
        if (c.dragable) target->AddComponent<QRV::DrageableTessting>();
        s.world.StepFrames(1);
        s.PressRope();
        ASSERT_EQ(s.rope->ropeState, RopeShootState::DragStarting);

        // With the 0.04 s inside PressRope this is 1.04 s after the press, still inside the 1.2 s
        // hold, so nobody may be dead yet.
        s.world.AdvanceSeconds(1.0f);
        EXPECT_TRUE(s.rope->ropeIsActive) << "the rope holds for 1.2 s";
        if (pedestrian) {
            EXPECT_FALSE(pedestrian->isKilled);
        }
        // Goes frame by frame, for at most half a second, so the velocity is read in the very
        // frame the drag ends, before gravity or friction can change it much.
        for (int i = 0; i < 30 && s.rope->ropeIsActive; ++i) s.world.StepFrames(1);
        ASSERT_FALSE(s.rope->ropeIsActive);
        EXPECT_EQ(s.rope->ropeState, RopeShootState::Default);
        EXPECT_EQ(s.rope->actualRope->state, QRV::Rope::State::dragDecreasing) << "the rope retracts";

        const bool dead = (pedestrian && pedestrian->isKilled) || (ai && ai->isDead);
        EXPECT_EQ(dead, c.killed);
        const Vector3 v = body->velocity();
        if (c.yanked) {
            EXPECT_FALSE(body->isKinematic());
            const Vector3 flat(v.x, 0.0f, v.z);
            EXPECT_NEAR(flat.magnitude(), 20.0f, 1.5f);
            // Toward a point 3 m to one side of the hero.
            const Vector3 hero = s.hero.t().position();
            // With the hero near the origin, the flattened direction from the target is about
            // (-0.45, 0, -0.89). A pull straight at him, (0, 0, -1), would score only 0.89 against
            // it and fail the 0.98 limit below.
            const Vector3 left = (hero + Vector3(-3.0f, 0.0f, 0.0f) - Vector3(0.0f, 1.0f, 6.0f)).normalized();
            const Vector3 right = (hero + Vector3(3.0f, 0.0f, 0.0f) - Vector3(0.0f, 1.0f, 6.0f)).normalized();
            const Vector3 dir = flat.normalized();
            // Either side of the hero is accepted, so the better match of the two counts.
            const float best = std::max(Vector3::Dot(dir, Vector3(left.x, 0, left.z).normalized()),
                                        Vector3::Dot(dir, Vector3(right.x, 0, right.z).normalized()));
            EXPECT_GT(best, 0.98f);
        } else {
            EXPECT_LT(v.magnitude(), 0.5f);
        }
        // Without a manager both payment checks are skipped; that row shows that the kill and the
        // yank do not depend on one.
        if (popups) {
            bool shown = false;
            for (TextPopup* p : engine::FindObjectsOfType<TextPopup>())
                if (p->labelText && p->labelText->text == "20+") shown = true;
            EXPECT_EQ(shown, c.paid);
        }
        if (manager) {
            // The label is looked for as soon as the drag ends, but the points are read 1.2 s
            // later, so a credit that arrives with a delay is still counted.
            s.world.AdvanceSeconds(1.2f);
            EXPECT_EQ(manager->creditedPoints(), c.paid ? 20 : 0);
        }
    }
}

TEST(RopeDragTest, ATargetDestroyedDuringThePullEndsTheDragWithTheRopeRetracted) {
    RopeScene s;
    GameObject* target = Block("Target", "NPC", {0.0f, 1.0f, 6.0f}, {1.0f, 2.0f, 1.0f});
    target->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    target->AddComponent<DestroyablePedestrian>();
    s.world.StepFrames(1);
    s.Press("Rope");
    s.world.AdvanceSeconds(0.5f);
    ASSERT_EQ(s.rope->ropeState, RopeShootState::DragStarting);
    // Destroyed about 0.5 s after the press, long before the 1.2 s hold runs out, so an end within
    // the next 0.1 s can only come from losing the target.
    engine::Destroy(target);
    s.world.AdvanceSeconds(0.1f);
    EXPECT_FALSE(s.rope->ropeIsActive);
    EXPECT_EQ(s.rope->ropeState, RopeShootState::Default);
    s.world.AdvanceSeconds(1.5f);
    EXPECT_FALSE(s.LineShown()) << "retracted and hidden";
    EXPECT_FALSE(s.hero.controller->isRopeActive);
}

TEST(ClimbingTest, RopeOnTheWallPushesOffTurnsAroundAndShootsAgainLater) {
    RopeScene s;
    Wall();
    s.world.StepFrames(1);
    s.Press("Rope");
    ASSERT_TRUE(UntilClimbing(s));
    // Lets the first second on the wall pass before he tries to leave it.
    s.world.AdvanceSeconds(1.2f);
    s.PressRope();
    EXPECT_FALSE(s.rope->isClimbing);
    // Active while the state is still Default marks the gap between pushing off and the second
    // shot: the action is running but nothing has been fired.
    EXPECT_TRUE(s.rope->ropeIsActive);
    EXPECT_EQ(s.rope->ropeState, RopeShootState::Default);
    s.world.AdvanceSeconds(0.3f);
    EXPECT_LT(AngleTo(Yaw(s), 180.0f), 2.0f) << "turned around in 0.3 s";
    EXPECT_EQ(s.rope->ropeState, RopeShootState::Default) << "the shot waits";
    s.world.AdvanceSeconds(0.35f);
    EXPECT_EQ(s.rope->ropeState, RopeShootState::Default);
    // Together with the 0.04 s in PressRope the readings fall at 0.34, 0.69 and 0.84 s, so the
    // last two lie on either side of the 0.8 s delay. The aim object does not turn with the hero,
    // so this shot meets the same wall.
    s.world.AdvanceSeconds(0.15f);
    EXPECT_EQ(s.rope->ropeState, RopeShootState::FlyStarting) << "shot 0.8 s after the press";
}

TEST(ClimbingTest, TheClimbOverWaitsForTheFirstSecondAndTweensOverTheEdge) {
    RopeScene s;
    Wall(3.0f, 20.0f);  // the top sensor clears the edge as soon as he sticks
    s.world.StepFrames(1);
    s.Press("Rope");
    ASSERT_TRUE(UntilClimbing(s));
    s.world.AdvanceSeconds(0.5f);
    EXPECT_TRUE(s.rope->isClimbing) << "no climb-over in the first second";
    EXPECT_FALSE(s.rope->isTweening);
    // Stops on the frame the climb ends, so the position taken below is close to the start of the
    // tween and the distance moved is nearly the whole of it.
    for (int i = 0; i < 60 && s.rope->isClimbing; ++i) s.world.StepFrames(1);
    ASSERT_FALSE(s.rope->isClimbing);
    EXPECT_TRUE(s.rope->isTweening);
    EXPECT_TRUE(s.Gravity());
    const Vector3 from = s.hero.t().position();
    s.world.AdvanceSeconds(0.25f);
    EXPECT_FALSE(s.rope->isTweening) << "the tween takes 0.2 s";
    const Vector3 moved = s.hero.t().position() - from;
    // He starts just short of z 10, so 9 m more puts him near z 19, well inside a roof that ends
    // at z 30. A much thinner wall would let him overshoot it.
    EXPECT_GT(moved.z, 9.0f) << "over the edge onto the roof";
    EXPECT_GT(s.hero.t().position().y, 3.0f);
    s.world.AdvanceSeconds(1.0f);
    EXPECT_NEAR(s.hero.t().position().y, 3.0f, 0.1f) << "standing on the roof";
}

TEST(ClimbingTest, AWallLostAfterTheFirstSecondDropsTheHeroWithGravity) {
    RopeScene s;
    GameObject* wall = Wall();
    s.world.StepFrames(1);
    s.Press("Rope");
    ASSERT_TRUE(UntilClimbing(s));
    // Moves the near face from z 10 to z 50 without destroying the object, so the wall still
    // exists but is far out of reach.
    wall->transform().SetPosition({0.0f, 10.0f, 60.0f});  // the wall is gone from in front of him
    s.world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(s.rope->isClimbing) << "held during the first second";
    s.world.AdvanceSeconds(0.8f);
    EXPECT_FALSE(s.rope->isClimbing);
    EXPECT_TRUE(s.Gravity());
    const auto next = s.hero.animator->GetNextAnimatorStateInfo(0);
    const auto now = s.hero.animator->GetCurrentAnimatorStateInfo(0);
    // The animator may still be blending into the jump, be playing it, or have gone on to the
    // fall, so all three count.
    EXPECT_TRUE(next.IsName("JumpFromWall") || now.IsName("JumpFromWall") || now.IsName("Fall"));
}

TEST(ClimbingTest, JumpOnTheWallTurnsAroundAndDropsAfterAQuarterSecond) {
    RopeScene s;
    Wall();
    s.world.StepFrames(1);
    s.Press("Rope");
    ASSERT_TRUE(UntilClimbing(s));
    s.world.AdvanceSeconds(1.2f);
    s.Press("Jump");
    EXPECT_TRUE(s.rope->isClimbing) << "the drop waits";
    // Longer than the quarter second of delay, so both the turn and the drop are over when they
    // are checked.
    s.world.AdvanceSeconds(0.35f);
    EXPECT_FALSE(s.rope->isClimbing);
    EXPECT_TRUE(s.Gravity());
    EXPECT_LT(AngleTo(Yaw(s), 180.0f), 2.0f);
}

TEST(RopeDeathTest, DeathInEachRopeStageAndOnTheWallLeavesGravityOnAndTheRopeHidden) {
    struct Case {
        const char* name;
        const char* tag;
        // 0.1 s is inside the 0.4 s wait. 0.55 s is about 0.15 s into the flight, or 1.5 m of the
        // 10 m, so he cannot have reached the wall. 0.5 s is inside the 1.2 s drag. The climbing
        // row ignores this value.
        float after;  // seconds after the press
        bool climb;
    };
    const Case cases[] = {
        {"fly start", "Buildings", 0.1f, false},
        {"flight", "Buildings", 0.55f, false},
        {"drag", "NPC", 0.5f, false},
        {"climbing", "Buildings", 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RopeScene s;
        if (std::string(c.tag) == "Buildings") {
            Wall();
        } else {
            Block("Target", c.tag, {0.0f, 1.0f, 6.0f}, {1.0f, 2.0f, 1.0f})->AddComponent<DestroyablePedestrian>();
        }
        s.world.StepFrames(1);
        s.Press("Rope");
        if (c.climb) {
            ASSERT_TRUE(UntilClimbing(s));
        } else {
            s.world.AdvanceSeconds(c.after);
        }
        // Confirms the row reached its stage: sticking to a wall clears ropeIsActive, so it is
        // false for the climber and true for the others.
        ASSERT_EQ(s.rope->ropeIsActive, !c.climb);
        int dropped = 0;
        auto sub = QRV::EventManager::onPlayerDied.Subscribe([&] { ++dropped; });
        // No step is run between the damage and the checks, so the rope, flight and climb must be
        // cleaned up within this call and not on a later frame.
        s.hero.hero->GetComponent<QRV::Health>()->ApplyDamage(1e6f, false, Vector3::zero);
        EXPECT_TRUE(s.hero.controller->isDead);
        EXPECT_TRUE(s.Gravity());
        EXPECT_FALSE(s.LineShown());
        EXPECT_FALSE(s.rope->ropeIsActive);
        EXPECT_FALSE(s.rope->isClimbing);
        EXPECT_FALSE(s.rope->isFlying);
        // Exactly one report: ending a rope action as he dies must not announce the death a second
        // time.
        EXPECT_EQ(dropped, 1);
        s.Press("Rope");
        s.world.AdvanceSeconds(0.2f);
        EXPECT_FALSE(s.rope->ropeIsActive) << "a dead hero shoots no rope";
    }
}

}  // namespace
