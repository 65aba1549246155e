// The rope's helpers: the coil, the rope line's phases and its revealed part, the wall sensors of the hero and
// of the tutorial robot, the tween driver, and the rope-flight pose picker.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "hero/ClimbingSensors.h"
#include "hero/FlyingRopeAnimation.h"
#include "hero/Rope.h"
#include "hero/RopePointsMaker.h"
#include "hero/Tweener.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Distance from the z axis, along which the coil runs; z itself plays no part.
float Radius(const Vector3& p) { return std::sqrt(p.x * p.x + p.y * p.y); }

TEST(RopeCoilTest, TheCoilNarrowsTowardTheTargetAndEndsAtTheDistance) {
    struct Case {
        float distance;
        std::size_t points;  // the start, one per 0.1 m of the coiled length (at most 30 m), the end
    };
    // 10 m gives 10 / 0.1 = 100 coil points plus the two ends. 80 m is capped at 30 m of coil and
    // so has the same 302 points as 30 m, while 0.05 m is shorter than one spacing and leaves just
    // the ends.
    for (const Case c : {Case{10.0f, 102}, Case{30.0f, 302}, Case{80.0f, 302}, Case{0.05f, 2}}) {
        SCOPED_TRACE(c.distance);
        // The arguments are the turn per point in radians (a tenth of a full turn), the coil's
        // radius at full length, the longest coiled length and the spacing of the points.
        QRV::RopePointsMaker maker(0.6283185f, 0.225f, 30.0f, 0.1f);
        const std::vector<Vector3> pts = maker.CreateCurve(c.distance);
        ASSERT_EQ(pts.size(), c.points);
        EXPECT_EQ(pts.front(), Vector3::zero);
        EXPECT_NEAR(pts.back().z, c.distance, 1e-4f);
        EXPECT_NEAR(Radius(pts.back()), 0.0f, 1e-6f);
        // A curve of two points has no coil between its ends to measure.
        if (pts.size() < 4) continue;
        const float length = std::min(c.distance, 30.0f);
        // The radius shrinks in proportion to the coiled length still ahead. The slope is about
        // 0.0075, so the first coil point of a 10 m rope lies 0.0075 * 9.9 = 0.074 m from the
        // axis, and that of a 30 m rope 0.224 m.
        const float k = std::tan(0.225f / 30.0f);
        EXPECT_NEAR(Radius(pts[1]), k * (length - 0.1f), 1e-4f);
        EXPECT_NEAR(std::atan2(pts[1].y, pts[1].x), 0.6283185f, 1e-4f) << "a tenth of a turn per point";
        // Starts at 2 because point 0 sits on the axis, so the step from 0 to 1 widens. The last
        // point was checked above.
        for (std::size_t i = 2; i + 1 < pts.size(); ++i) ASSERT_LE(Radius(pts[i]), Radius(pts[i - 1]) + 1e-6f);
    }
}

TEST(RopeCoilTest, StraighteningScalesEveryRadiusAndKeepsTheLength) {
    QRV::RopePointsMaker maker(0.6283185f, 0.225f, 30.0f, 0.1f);
    const std::vector<Vector3> coil = maker.CreateCurve(12.0f);
    // straighteningPoints takes no curve and works on the one the last CreateCurve made, so that
    // call has to come first. The radius is scaled by one minus the argument: 0.5 leaves half of
    // it and 1 leaves none.
    const std::vector<Vector3> half = maker.straighteningPoints(0.5f);
    const std::vector<Vector3> line = maker.straighteningPoints(1.0f);
    ASSERT_EQ(half.size(), coil.size());
    for (std::size_t i = 0; i < coil.size(); ++i) {
        EXPECT_NEAR(Radius(half[i]), Radius(coil[i]) * 0.5f, 1e-5f);
        EXPECT_NEAR(Radius(line[i]), 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ(line[i].z, coil[i].z);
    }
}

TEST(RopeLineTest, OnlyTheRevealedFractionOfTheLineIsDrawn) {
    const std::vector<Vector3> line = {{0, 0, 0}, {0, 0, 4}, {0, 0, 10}};
    struct Case {
        float fraction;
        std::vector<Vector3> want;
    };
    // The line is 10 long with its middle point at 4. A fraction of 0.25 cuts the first segment at
    // 2.5, 0.4 lands on the middle point without doubling it, 0.7 ends 3 into the second segment,
    // 0 leaves the start alone, and 3 is clamped to the whole line.
    const Case cases[] = {
        {0.0f, {{0, 0, 0}}},
        {0.25f, {{0, 0, 0}, {0, 0, 2.5f}}},
        {0.4f, {{0, 0, 0}, {0, 0, 4}}},
        {0.7f, {{0, 0, 0}, {0, 0, 4}, {0, 0, 7}}},
        {1.0f, line},
        {3.0f, line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        const std::vector<Vector3> got = engine::LinePrefix(line, c.fraction);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR((got[i] - c.want[i]).magnitude(), 0.0f, 1e-4f);
    }
}

class RopeDrawingTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // These initialisers run in the order they are written, so the world must come first and go
    // must exist before the two components are added to it.
    GameObject* hook = GameObject::Create("Hook");
    GameObject* go = GameObject::Create("Rope");
    engine::LineRenderer* line = go->AddComponent<engine::LineRenderer>();
    QRV::Rope* rope = go->AddComponent<QRV::Rope>();

    void SetUp() override {
        // Assigned before the first frame, so the rope has its hand point when it starts. The hook
        // stays at the origin, which makes a target's position also its offset from the hand.
        rope->HookPlaceholder = &hook->transform();
        world.StepFrames(1);
    }
    float Progress() const { return rope->mat->GetFloat(QRV::Rope::kProgress); }
};

TEST_F(RopeDrawingTest, AShotExtendsStraightensAndThenFollowsItsTarget) {
    EXPECT_FALSE(rope->RopeEnabled()) << "hidden until shot";
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({0, 0, 20});
    // Half a second to extend and half a second to straighten. The offset puts the end 1 m above
    // the car, at a distance of about 20.02 m, which still gives 200 coil points and the two ends.
    rope->ShootMovingTarget(car->transform(), {0, 1, 0}, 0.5f, 0.5f);
    EXPECT_TRUE(rope->RopeEnabled());
    EXPECT_EQ(rope->state, QRV::Rope::State::increasing);
    EXPECT_EQ(static_cast<int>(line->positions().size()), 202) << "the coil over 20 m";
    world.AdvanceSeconds(0.25f);
    EXPECT_NEAR(Progress(), 0.5f, 0.06f);
    // 0.6 s after the shot the extending is over and the straightening is under way; the next wait
    // leads to 1.1 s, past both phases.
    world.AdvanceSeconds(0.35f);
    EXPECT_EQ(rope->state, QRV::Rope::State::straightening);
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(rope->state, QRV::Rope::State::decreasing);
    // Once straight, the coil is replaced by a plain line of two points. The state is already
    // called decreasing, but the rope stays out until Decrease is called.
    ASSERT_EQ(line->positionCount(), 2);
    car->transform().SetPosition({5, 0, 20});
    world.StepFrames(1);
    const std::vector<Vector3> world_ = line->WorldPositions();
    EXPECT_NEAR((world_[1] - Vector3(5, 1, 20)).magnitude(), 0.0f, 1e-3f) << "the end follows the moving target";

    rope->Decrease();
    // The first 0.05 s catches the rope while it draws in, and at 0.15 s it is gone.
    world.AdvanceSeconds(0.05f);
    EXPECT_LT(Progress(), 0.9f);
    world.AdvanceSeconds(0.1f);
    EXPECT_EQ(rope->state, QRV::Rope::State::disabled);
    EXPECT_FALSE(rope->RopeEnabled());
}

TEST_F(RopeDrawingTest, AShotWithinOneMetreOfTheHandDrawsNothingNew) {
    rope->ShootTarget({0, 0, 0.8f}, 0.5f, 0.5f);
    EXPECT_EQ(rope->state, QRV::Rope::State::disabled);
    EXPECT_FALSE(rope->RopeEnabled());
    // The short shot must not leave the rope stuck: a shot at 5 m straight after it starts as
    // usual.
    rope->ShootTarget({0, 0, 5.0f}, 0.5f, 0.5f);
    EXPECT_EQ(rope->state, QRV::Rope::State::increasing);
}

TEST_F(RopeDrawingTest, AMovingTargetDestroyedMidShotLeavesTheEndWhereItWas) {
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({0, 0, 10});
    rope->ShootMovingTarget(car->transform(), {0, 0, 0}, 0.1f, 0.1f);
    world.AdvanceSeconds(0.1f);
    engine::Destroy(car);
    // 0.4 s in total outlasts both phases of 0.1 s, so the rope passes from extending to straight
    // with its target gone.
    world.AdvanceSeconds(0.3f);
    ASSERT_EQ(rope->state, QRV::Rope::State::decreasing);
    EXPECT_NEAR((line->WorldPositions().back() - Vector3(0, 0, 10)).magnitude(), 0.0f, 1e-3f);
}

// Two sensors on a probe facing a wall 0.5 m ahead.
class SensorTest : public ::testing::Test {
protected:
    engine::testing::World world;
    GameObject* wall = nullptr;
    GameObject* probe = GameObject::Create("Probe");

    template <class Sensors>
    Sensors* Make() {
        // Works for both sensor classes used below, the one in QRV and the one in the global
        // namespace, since their fields have the same names.
        auto* s = probe->AddComponent<Sensors>();
        GameObject* top = GameObject::Create("Top", &probe->transform());
        top->transform().SetLocalPosition({0, 1.7f, 0});
        GameObject* bottom = GameObject::Create("Bottom", &probe->transform());
        bottom->transform().SetLocalPosition({0, 0.6f, 0});
        s->TopPoint = &top->transform();
        s->BottomPoint = &bottom->transform();
        s->playerTransform = &probe->transform();
        return s;
    }
    void WallOfHeight(float height) {
        // The old wall is removed at once, so a higher one cannot linger and answer the rays meant
        // for a lower one.
        if (wall) engine::DestroyImmediate(wall);
        wall = GameObject::Create("Wall");
        wall->AddComponent<engine::BoxCollider>()->SetSize({4, height, 1});
        // The wall stands on height 0, and its depth of 1 centred at z = 1 puts the near face at
        // 0.5. A height of 4 blocks both sensor points, at 0.6 and 1.7, while a height of 1 blocks
        // just the lower one.
        wall->transform().SetPosition({0, height / 2.0f, 1.0f});
        world.AdvanceSeconds(0.04f);  // a physics step takes the moved wall
    }
    void NoWall() {
        // Moves the wall out of reach instead of destroying it, so a wall must have been built
        // before.
        wall->transform().SetPosition({0, 0, 50});
        world.AdvanceSeconds(0.04f);
    }
    template <class Sensors>
    std::pair<bool, bool> Check(Sensors& s) {
        bool has = false, top = false;
        s.CheckWall(has, top);
        return {has, top};
    }
};

TEST_F(SensorTest, BothRaysMakeAWallAndOnlyTheLowerOneMakesTheTop) {
    auto* s = Make<QRV::ClimbingSensors>();
    WallOfHeight(4.0f);
    EXPECT_EQ(Check(*s), std::make_pair(true, false));
    WallOfHeight(1.0f);
    world.StepFrames(1);
    EXPECT_EQ(Check(*s), std::make_pair(false, true));
    s->DisableSensorsForJumpOffTheWall();
    WallOfHeight(4.0f);
    // The tall wall is in front again, so the two false results come from the switch-off and not
    // from a missing wall.
    world.StepFrames(1);
    EXPECT_EQ(Check(*s), std::make_pair(false, false)) << "switched off after a jump";
    world.AdvanceSeconds(1.05f);
    EXPECT_EQ(Check(*s), std::make_pair(true, false)) << "back on after a second";
}

TEST_F(SensorTest, TheHerosSensorsCarryALostWallOverOnlyWithinTheSameInstant) {
    auto* s = Make<QRV::ClimbingSensors>();
    WallOfHeight(4.0f);
    ASSERT_TRUE(Check(*s).first);
    NoWall();
    EXPECT_FALSE(Check(*s).first) << "one check per physics step: the lost wall shows at once";
    WallOfHeight(4.0f);
    world.StepFrames(1);
    ASSERT_TRUE(Check(*s).first);
    // The wall goes without the world advancing, so the checks that follow share their instant
    // with the successful one above. NoWall would not do here, because it lets time pass.
    wall->transform().SetPosition({0, 0, 50});
    engine::DestroyImmediate(wall);
    wall = nullptr;
    // Repeated at the same instant, up to ten checks still count.
    int counted = 0;
    // Twelve calls go past the limit of ten, so the last two must report no wall.
    for (int i = 0; i < 12; ++i) counted += Check(*s).first ? 1 : 0;
    EXPECT_EQ(counted, 10);
}

TEST_F(SensorTest, TheRobotsSensorsCarryALostWallOverForHalfASecond) {
    auto* s = Make<::ClimbingSensors>();
    WallOfHeight(4.0f);
    ASSERT_TRUE(Check(*s).first);
    NoWall();
    world.AdvanceSeconds(0.3f);
    EXPECT_TRUE(Check(*s).first) << "0.3 s after the last check";
    // By now about 0.64 s have passed since the wall was there, more than the half second, so a
    // true result is possible just because the check at 0.3 s started the window again.
    world.AdvanceSeconds(0.3f);
    EXPECT_TRUE(Check(*s).first) << "each check renews the window";
    world.AdvanceSeconds(0.6f);
    EXPECT_FALSE(Check(*s).first) << "more than 0.5 s since the last check";
}

class TweenTest : public ::testing::Test {
protected:
    engine::testing::World world;
    QRV::Tweener* tweener = GameObject::Create("Tweener")->AddComponent<QRV::Tweener>();
    GameObject* box = GameObject::Create("Box");

    // One frame lets the tweener start and register itself as Instance. After that the tests call
    // Step with their own time, so progress does not depend on the frame rate.
    void SetUp() override { world.StepFrames(1); }
};

TEST_F(TweenTest, MovesAndTurnsReachTheirTargetsAndCallBackOnce) {
    EXPECT_EQ(QRV::Tweener::Instance.get(), tweener);
    int moved = 0, turned = 0;
    tweener->MoveTo(box->transform(), {10, 0, 0}, 0.2f, [&] { ++moved; });
    const engine::Quaternion back = engine::Quaternion::Euler(0, 90, 0);
    tweener->RotateTo(box->transform(), back, 0.4f, [&] { ++turned; });
    // Five steps make 0.1 s, which is half of the 0.2 s move (x = 5) and a quarter of the 0.4 s
    // turn (22.5 of 90 degrees), so both run linearly.
    for (int i = 0; i < 5; ++i) tweener->Step(0.02f);
    EXPECT_NEAR(box->transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(box->transform().eulerAngles().y, 22.5f, 0.5f);
    for (int i = 0; i < 5; ++i) tweener->Step(0.02f);
    EXPECT_NEAR(box->transform().position().x, 10.0f, 1e-4f);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(turned, 0);
    // Brings the total to 0.5 s, past the end of the turn and well past the move, whose callback
    // must not be called again.
    for (int i = 0; i < 15; ++i) tweener->Step(0.02f);
    EXPECT_EQ(moved, 1) << "a finished tween is dropped";
    EXPECT_EQ(turned, 1);
    EXPECT_LT(engine::Quaternion::Angle(box->transform().rotation(), back), 0.5f);
    EXPECT_TRUE(tweener->tweens.empty());
}

TEST_F(TweenTest, ACallbackMayStartTheNextTweenAndADestroyedTransformIsDropped) {
    tweener->MoveTo(box->transform(), {1, 0, 0}, 0.02f,
                    [&] { tweener->MoveTo(box->transform(), {1, 2, 0}, 0.02f); });
    tweener->Step(0.02f);
    // The callback adds a tween while Step is still at work, so the list has to bear growing at
    // that point. The finished tween is gone, and the new one waits for the next Step; had it been
    // advanced too, its 0.02 s would be used up and the list empty.
    EXPECT_EQ(tweener->tweens.size(), 1u);
    tweener->Step(0.02f);
    EXPECT_NEAR((box->transform().position() - Vector3(1, 2, 0)).magnitude(), 0.0f, 1e-4f);

    bool called = false;
    tweener->MoveTo(box->transform(), {5, 5, 5}, 1.0f, [&] { called = true; });
    engine::DestroyImmediate(box);
    // 60 steps of 0.02 s are 1.2 s, longer than the tween's 1 s, so its callback would have been
    // due if the box still existed.
    for (int i = 0; i < 60; ++i) tweener->Step(0.02f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(tweener->tweens.empty());
}

TEST(FlyingRopeAnimationTest, EachEntryPicksTheNextPoseWhileAdditionsArePlayable) {
    engine::testing::World world;
    auto* animator = GameObject::Create("Hero")->AddComponent<engine::Animator>();
    // A minimal controller with the two parameters the pose picker uses; additions are playable by
    // default, so the loop below starts without setting the flag.
    animator->SetController(engine::AnimatorController::Parse(
        R"({"parameters": [{"name": "canPlayAddition", "type": "bool", "default": true},
            {"name": "ropeRandomAnimations", "type": "int"}],
            "layers": [{"name": "Base Layer", "states": [{"name": "rope_Flying", "length": 1}]}]})",
        "rope pose test"));
    QRV::FlyingRopeAnimation pose;
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        pose.OnStateEnter(*animator, {}, 0);
        seen.push_back(animator->GetInteger("ropeRandomAnimations"));
    }
    // The number moves on before it is written, so the first entry gives 1, and after 2 it wraps
    // to 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    animator->SetBool("canPlayAddition", false);
    // With additions switched off the entry leaves the parameter alone; otherwise it would now
    // read 2.
    pose.OnStateEnter(*animator, {}, 0);
    EXPECT_EQ(animator->GetInteger("ropeRandomAnimations"), 1);
}

}  // namespace
