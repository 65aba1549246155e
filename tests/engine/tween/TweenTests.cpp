/*
 * Checks tweens by running whole engine frames and reading back the values they drive. The tests
 * share a fixture with a fresh world and one object; each starts its tweens, steps the world by
 * frames or seconds, and compares positions, callbacks and active states. At 60 frames a second
 * the expected sample counts and halfway values follow from the durations. The ease curves are
 * also evaluated directly, with one table feeding both the curve test and the tween test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the engine is up before the object is created,
    // and the transform is bound last.
    testing::World world;
    GameObject* go = GameObject::Create("box");
    Transform& t = go->transform();
};

// One ease and its value halfway through. In and Out rows mirror each other, so their values add
// up to 1 (0.29289 + 0.70711 for the sine pair), and the InOut rows pass through 0.5. Elastic and
// back curves leave the 0 to 1 range.
struct EaseMid {
    Ease ease;
    float atHalf;
};

// Values at t = 0.5 fix each curve's shape; every curve's ends must be exact.
const EaseMid kEases[] = {
    {Ease::Linear, 0.5f},        {Ease::InSine, 0.29289f},     {Ease::OutSine, 0.70711f},
    {Ease::InOutSine, 0.5f},     {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},     {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},    {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},    {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},    {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},     {Ease::InCirc, 0.13397f},     {Ease::OutCirc, 0.86603f},
    {Ease::InOutCirc, 0.5f},     {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},  {Ease::InBack, -0.08770f},    {Ease::OutBack, 1.08770f},
    {Ease::InOutBack, 0.5f},     {Ease::InBounce, 0.23438f},   {Ease::OutBounce, 0.76563f},
    {Ease::InOutBounce, 0.5f},
};
// Only the count is compared, so list each ease once when adding rows.
static_assert(std::size(kEases) == kEaseCount, "every ease has a row");

class EaseTest : public TweenTest, public ::testing::WithParamInterface<EaseMid> {};

TEST_P(EaseTest, CurveHasExactEndsAndItsShape) {
    const EaseMid c = GetParam();
    EXPECT_EQ(EaseEvaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseEvaluate(c.ease, 1.0f), 1.0f);
    // The tolerance absorbs the rounding of the table to about five decimals.
    EXPECT_NEAR(EaseEvaluate(c.ease, 0.5f), c.atHalf, 1e-4f);
    // Continuous near the ends: no jump onto the exact end values.
    EXPECT_NEAR(EaseEvaluate(c.ease, 1e-4f), 0.0f, 2e-2f);
    // The circular eases need this much slack: InCirc is 1 - sqrt(1 - t * t), which at t = 0.9999
    // gives about 0.9859, some 0.0141 short of 1.
    EXPECT_NEAR(EaseEvaluate(c.ease, 1.0f - 1e-4f), 1.0f, 2e-2f);
}

TEST_P(EaseTest, TweenLandsExactlyOnItsEndValue) {
    float value = 0.1f;
    std::vector<float> seen;
    // The getter supplies the start value 0.1, and the setter records each application. Half a
    // second at 60 frames a second makes 30 of them.
    Tweens::To([&] { return value; }, [&](float v) { value = v; seen.push_back(v); }, 0.7f, 0.5f)
        .SetEase(GetParam().ease);
    EXPECT_EQ(value, 0.1f) << "nothing is applied synchronously";
    world.AdvanceSeconds(0.5f);
    // Exact equality, because a final value computed as start plus difference could miss 0.7 by a
    // rounding step.
    EXPECT_EQ(value, 0.7f);
    ASSERT_EQ(seen.size(), 30u) << "one application per frame";
    world.StepFrames(2);
    EXPECT_EQ(seen.size(), 30u) << "a completed tween stops applying";
}

// GoogleTest builds test names from this result, so the ease names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTest, ::testing::ValuesIn(kEases),
                         [](const auto& p) { return std::string(EaseName(p.param.ease)); });

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
    std::vector<float> trace;
    // Each of the four loops lasts 0.25 s, or 15 frames, so the whole run leaves 60 samples, one
    // per update.
    Tweens::MoveX(t, 10.0f, 0.25f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo).OnUpdate([&] {
        trace.push_back(t.position().x);
    });
    world.AdvanceSeconds(1.0f);
    ASSERT_EQ(trace.size(), 60u);
    // Samples at the quarter points of the whole run (frames 15, 30, 45, 60).
    EXPECT_NEAR(trace[14], 10.0f, 1e-4f);
    EXPECT_NEAR(trace[29], 0.0f, 1e-4f);
    EXPECT_NEAR(trace[44], 10.0f, 1e-4f);
    EXPECT_EQ(trace[59], 0.0f) << "an even yoyo ends where it started";
    // Index 21 is frame 22, seven frames into the second loop, which runs backwards: 10 - 10 * 7 /
    // 15 is about 5.33.
    EXPECT_NEAR(trace[21], 10.0f - 10.0f * 7.0f / 15.0f, 1e-3f);
}

TEST_F(TweenTest, InfiniteRestartLoopsNeverComplete) {
    bool completed = false;
    // A loop count of -1 means no end: the 2 s below hold about twenty runs of 0.1 s without a
    // completion.
    Tween tw = Tweens::LocalMoveY(t, 1.0f, 0.1f).SetLoops(-1).OnComplete([&] { completed = true; });
    world.AdvanceSeconds(2.0f);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsFrozen) {
    // The world advances by unscaled time, so frames still run while scaled tweens stand still.
    Time::SetTimeScale(0.0f);
    Tween scaled = Tweens::MoveX(t, 5.0f, 0.5f);
    auto* other = GameObject::Create("other");
    // SetUpdate(true) moves this tween to unscaled time; the last argument of DelayedCall below
    // does the same for the callback.
    Tweens::MoveX(other->transform(), 5.0f, 0.5f).SetUpdate(true);
    bool called = false;
    Tweens::DelayedCall(0.2f, [&] { called = true; }, true);
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(t.position().x, 0.0f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(other->transform().position().x, 5.0f);
    EXPECT_TRUE(called);
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, TweensDieQuietlyWithTheirTarget) {
    int callbacks = 0;
    // Both callbacks share the counter, so completing or killing this tween aloud would push it
    // past 1.
    Tween tw = Tweens::Scale(t, 3.0f, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveX(t, 4.0f, 0.2f)).AppendCallback([&] { ++callbacks; });
    world.StepFrames(3);
    Destroy(go);
    world.StepFrames(1);
    // This outlasts both the 1 s scale tween and the 0.2 s sequence. The sequence keeps its own
    // time after its child's target is gone, so its callback still fires once.
    world.AdvanceSeconds(1.5f);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(callbacks, 1) << "only the sequence's callback, which has no target of its own";
    EXPECT_FALSE(seq.IsActive()) << "the sequence ran out with its child skipped";
}

TEST_F(TweenTest, KillByTargetOrIdAndComplete) {
    auto* group = GameObject::Create("panel")->AddComponent<ui::CanvasGroup>();
    Tweens::Fade(*group, 0.0f, 1.0f);
    Tweens::MoveX(t, 9.0f, 1.0f).SetId("slide");
    float v = 0.0f;
    bool done = false;
    // The id is given as a number here and matched as the text "7" below, so both forms name the
    // same tween.
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 4.0f, 1.0f).SetId(7).OnComplete([&] { done = true; });
    world.StepFrames(1);
    EXPECT_TRUE(Tweens::IsTweening(*group));
    EXPECT_TRUE(Tweens::IsTweening(group->gameObject())) << "a GameObject stands for its components";
    // Kill returns how many tweens it stopped. Without the second argument they stop where they
    // are; with true they jump to the end and call OnComplete.
    EXPECT_EQ(Tweens::Kill(group->gameObject()), 1);
    EXPECT_FALSE(Tweens::IsTweening(*group));
    EXPECT_EQ(Tweens::Kill("slide"), 1);
    // Read after the kill, so that the five frames below show the position no longer moves.
    const float stoppedAt = t.position().x;
    EXPECT_EQ(Tweens::Kill("7", true), 1);
    EXPECT_EQ(v, 4.0f) << "kill with complete jumps to the end";
    EXPECT_TRUE(done);
    world.StepFrames(5);
    EXPECT_EQ(t.position().x, stoppedAt);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnItsTimeline) {
    std::vector<std::string> events;
    auto* b = GameObject::Create("b");
    Sequence seq = Tweens::NewSequence();
    // Timeline: MoveX runs from 0 to 0.5 s with the joined tween beside it from 0 to 0.25 s, the
    // interval lasts until 0.75 s, the callback fires there, and MoveY fills the rest up to 1 s.
    // The callback inserted at 0.1 s does not lengthen the sequence.
    seq.Append(Tweens::MoveX(t, 1.0f, 0.5f).OnComplete([&] { events.push_back("a done"); }))
        .Join(Tweens::MoveX(b->transform(), 2.0f, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback([&] { events.push_back("callback"); })
        .Append(Tweens::MoveY(t, 3.0f, 0.25f))
        .InsertCallback(0.1f, [&] { events.push_back("early"); })
        .OnComplete([&] { events.push_back("seq done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    world.AdvanceSeconds(0.3f);
    EXPECT_EQ(b->transform().position().x, 2.0f) << "the joined tween ran alongside";
    EXPECT_LT(t.position().x, 1.0f);
    world.AdvanceSeconds(0.8f);
    EXPECT_EQ(t.position(), Vector3(1, 3, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"early", "a done", "callback", "seq done"}));
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItRuns) {
    t.SetPosition(Vector3(1, 0, 0));
    Tweens::MoveX(t, 2.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    world.AdvanceSeconds(0.25f);
    // After the next 0.5 s the tween is 0.25 s into its 0.5 s run, halfway from 1.5 to 2, which is
    // 1.75. A start read at creation would give 1.5 instead.
    t.SetPosition(Vector3(1.5f, 0, 0));  // moved during the delay: the tween starts from here
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(t.position().x, 1.75f, 1e-3f);
    world.AdvanceSeconds(0.3f);
    EXPECT_EQ(t.position().x, 2.0f);
}

TEST_F(TweenTest, RotationTakesTheShortWay) {
    // From 0 to 350 degrees the short way is 10 degrees backwards, so halfway is -5, read back as
    // 355. The long way would show 175.
    Tweens::Rotate(t, Vector3(0, 350, 0), 1.0f).SetEase(Ease::Linear);
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(t.eulerAngles().y, 355.0f, 0.05f);
    world.AdvanceSeconds(0.6f);
    // Compares the angle between rotations, since 350 and -10 degrees are the same orientation.
    EXPECT_NEAR(Quaternion::Angle(t.rotation(), Quaternion::Euler(0, 350, 0)), 0.0f, 0.01f);
}

TEST_F(TweenTest, ShakesAndPunchesMoveThenComeBackToTheStart) {
    t.SetLocalPosition(Vector3(3, 4, 5));
    t.SetLocalScale(Vector3(2, 2, 2));
    float maxOffset = 0.0f;
    Tweens::ShakePosition(t, 0.5f, 10.0f, 10, 90.0f, false, true).OnUpdate([&] {
        maxOffset = std::max(maxOffset, (t.localPosition() - Vector3(3, 4, 5)).magnitude());
    });
    // The three effects drive position, scale and rotation separately, so they can share one
    // transform, and all end after the same 0.5 s.
    Tweens::PunchScale(t, Vector3(0.5f, 0.5f, 0.5f), 0.5f);
    Tweens::ShakeRotation(t, 0.5f, Vector3(0, 0, 20), 50, 20, true);
    world.AdvanceSeconds(0.5f);
    EXPECT_GT(maxOffset, 1.0f);
    // Each axis may stray by up to 10, so the offset's length is bounded by 10 * sqrt(3), about
    // 17.32.
    EXPECT_LE(maxOffset, 10.0f * std::sqrt(3.0f) + 1e-3f);
    EXPECT_EQ(t.localPosition(), Vector3(3, 4, 5));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(t.localRotation(), Quaternion::identity);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(TweenTest, TweenAnimationsPlayByTheirIdAndPutTheirValueBackWhenHidden) {
    // Two animations sit on one object and are told apart by id alone. The shrink runs linearly
    // from scale 1 to 0 in 1 s, so half a second leaves about 0.5.
    auto* shrink = go->AddComponent<TweenAnimation>();
    shrink->id = "2";
    shrink->endValue = 0.0f;
    shrink->duration = 1.0f;
    shrink->ease = Ease::Linear;
    auto* fade = go->AddComponent<TweenAnimation>();
    fade->id = "1";
    fade->animationType = TweenAnimationType::Fade;
    fade->endValue = 0.0f;
    auto* group = go->AddComponent<ui::CanvasGroup>();
    world.StepFrames(1);

    // PlayById returns the number of animations it started, so an unknown id gives 0. The fade,
    // whose id is "1", stays idle and the group's alpha stays at 1.
    EXPECT_EQ(TweenAnimation::PlayById(*go, "2"), 1);
    EXPECT_EQ(TweenAnimation::PlayById(*go, "7"), 0);
    Time::SetTimeScale(0.0f);  // by default they run on real time, as UI does while paused
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(t.localScale().x, 0.5f, 0.05f);
    EXPECT_FALSE(fade->isPlaying());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    // No frame is stepped after this, so stopping and restoring the scale must happen within the
    // call.
    go->SetActive(false);
    EXPECT_FALSE(shrink->isPlaying());
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
}

}  // namespace
}  // namespace engine
