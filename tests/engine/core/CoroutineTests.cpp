/*
 * Checks when coroutines and delayed calls run, pause and end, by stepping a world and reading
 * counters on a script. Runner supplies one routine for each kind of wait, and Invoker does the
 * same for calls scheduled by method name. The fixture gives every test its own world, object and
 * Runner. Time moves only through StepFrames or AdvanceSeconds, so the results don't depend on the
 * real clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

// Counts the steps its coroutines take; each test starts the routine it needs.
class Runner : public MonoBehaviour {
public:
    int steps = 0;
    bool finished = false;

    Coroutine EveryFrame() {
        for (;;) {
            ++steps;
            co_await nullptr;
        }
    }
    Coroutine AfterSeconds(float s) {
        co_await WaitForSeconds(s);
        finished = true;
    }
    Coroutine AfterRealSeconds(float s) {
        co_await WaitForSecondsRealtime(s);
        finished = true;
    }
    // Counts its step only after two waits, so steps stays 0 until the child has really finished.
    Coroutine Child() {
        co_await nullptr;
        co_await nullptr;
        ++steps;
    }
    Coroutine Parent() {
        co_await Child();
        finished = true;
    }
    // Reads the flag through the pointer at each check, so the flag must live as long as the wait
    // does.
    Coroutine Until(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        finished = true;
    }
    Coroutine EndOfFrame(std::vector<std::string>* trace) {
        co_await WaitForEndOfFrame{};
        trace->push_back("end");
    }
    void LateUpdate() override {
        // Most tests leave the pointer null, and the hook then does nothing.
        if (lateTrace) lateTrace->push_back("late");
    }
    std::vector<std::string>* lateTrace = nullptr;
};

class CoroutineTest : public ::testing::Test {
protected:
    testing::World world;
    GameObject* go = GameObject::Create("runner");
    Runner* runner = go->AddComponent<Runner>();
};

// The first step happens inside StartCoroutine, then one more in each frame: 1 + 3 = 4.
TEST_F(CoroutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
    runner->StartCoroutine(runner->EveryFrame());
    EXPECT_EQ(runner->steps, 1);
    world.StepFrames(3);
    EXPECT_EQ(runner->steps, 4);
}

// One step at the start and two frames while disabled give 3. Reactivating the object does not
// resume the routine, so the count stays there.
TEST_F(CoroutineTest, DeactivatingTheObjectStopsButDisablingTheComponentDoesNot) {
    runner->StartCoroutine(runner->EveryFrame());
    runner->SetEnabled(false);
    world.StepFrames(2);
    EXPECT_EQ(runner->steps, 3) << "a disabled component's coroutines go on";
    go->SetActive(false);
    go->SetActive(true);
    world.StepFrames(2);
    EXPECT_EQ(runner->steps, 3) << "deactivation stopped it for good";
    EXPECT_EQ(world.engine().coroutines().RunningCount(), 0u);
}

// Steps stays 0, which also shows that calling the routine alone runs none of its body;
// StartCoroutine does that.
TEST_F(CoroutineTest, StartOnInactiveObjectIsRefused) {
    go->SetActive(false);
    EXPECT_FALSE(runner->StartCoroutine(runner->EveryFrame()));
    EXPECT_EQ(runner->steps, 0);
}

struct WaitCase {
    const char* name;
    bool realtime;
    bool expectFinishedWhilePaused;
};

class PausedWaitTest : public CoroutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Two seconds at scale zero finish the one-second realtime wait but add nothing to the scaled one.
// Another 1.1 seconds at normal scale then finishes that too.
TEST_P(PausedWaitTest, ScaledWaitsFreezeAtTimeScaleZero) {
    const auto& c = GetParam();
    runner->StartCoroutine(c.realtime ? runner->AfterRealSeconds(1.0f) : runner->AfterSeconds(1.0f));
    Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(runner->finished, c.expectFinishedWhilePaused);
    Time::SetTimeScale(1.0f);
    world.AdvanceSeconds(1.1f);
    EXPECT_TRUE(runner->finished);
}

INSTANTIATE_TEST_SUITE_P(Waits, PausedWaitTest,
                         ::testing::Values(WaitCase{"Scaled", false, false}, WaitCase{"Realtime", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Checks on both sides of the limit: 0.45 s is short of 0.5 s, 0.55 s is past it.
TEST_F(CoroutineTest, ScaledWaitEndsAtItsTime) {
    runner->StartCoroutine(runner->AfterSeconds(0.5f));
    world.AdvanceSeconds(0.45f);
    EXPECT_FALSE(runner->finished);
    world.AdvanceSeconds(0.1f);
    EXPECT_TRUE(runner->finished);
}

// After one frame the child has reached its second wait, so the parent can't have gone on. Two
// more frames are enough for both to end.
TEST_F(CoroutineTest, AwaitingAChildWaitsForItsEnd) {
    runner->StartCoroutine(runner->Parent());
    world.StepFrames(1);
    EXPECT_FALSE(runner->finished);
    world.StepFrames(2);
    EXPECT_EQ(runner->steps, 1);
    EXPECT_TRUE(runner->finished);
}

TEST_F(CoroutineTest, WaitUntilAndStopByName) {
    bool flag = false;
    runner->StartCoroutine(runner->Until(&flag));
    world.StepFrames(2);
    EXPECT_FALSE(runner->finished);
    flag = true;
    world.StepFrames(1);
    EXPECT_TRUE(runner->finished);

    runner->StartCoroutine("loop", runner->EveryFrame());
    runner->StopCoroutine("loop");
    world.StepFrames(2);
    // The one step comes from the start itself; the stop by name came before any frame could add
    // another.
    EXPECT_EQ(runner->steps, 1);
}

TEST_F(CoroutineTest, EndOfFrameRunsAfterLateUpdate) {
    std::vector<std::string> trace;
    runner->lateTrace = &trace;
    // Lets one frame pass and drops its lines, so the trace compared below holds a single frame.
    world.StepFrames(1);
    trace.clear();
    runner->StartCoroutine(runner->EndOfFrame(&trace));
    world.StepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "end"}));
    // The trace is a local that dies before the fixture's world, so the script must let go of it.
    runner->lateTrace = nullptr;
}

TEST_F(CoroutineTest, DestroyingTheComponentEndsItsCoroutines) {
    runner->StartCoroutine(runner->EveryFrame());
    Destroy(runner);
    world.StepFrames(2);
    EXPECT_EQ(world.engine().coroutines().RunningCount(), 0u);
}

class Invoker : public MonoBehaviour {
public:
    int calls = 0;
    void Tick() { ++calls; }
    void Once(float delay) { ENGINE_INVOKE(Tick, delay); }
    void Every(float period) { ENGINE_INVOKE_REPEATING(Tick, 0.0f, period); }
    void Cancel() { ENGINE_CANCEL_INVOKE(Tick); }
    bool Pending() const { return ENGINE_IS_INVOKING(Tick); }
};

// The single call is still pending at 0.4 s and has run by 0.6 s, after which nothing is
// scheduled. The repeating check is a loose lower bound, since calls already stands at 1.
TEST_F(CoroutineTest, DelayedCallsByName) {
    auto* inv = go->AddComponent<Invoker>();
    inv->Once(0.5f);
    EXPECT_TRUE(inv->Pending());
    world.AdvanceSeconds(0.4f);
    EXPECT_EQ(inv->calls, 0);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(inv->calls, 1);
    EXPECT_FALSE(inv->IsInvoking());

    inv->Every(0.25f);
    world.AdvanceSeconds(1.0f);
    EXPECT_GE(inv->calls, 4);
    inv->Cancel();
    const int before = inv->calls;
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(inv->calls, before);
}

TEST_F(CoroutineTest, DelayedCallsHoldWhilePausedAndDieWithTheirOwner) {
    auto* inv = go->AddComponent<Invoker>();
    inv->Once(0.1f);
    Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(inv->calls, 0);
    Time::SetTimeScale(1.0f);
    // This second call is still waiting when the owner is destroyed at about 0.2 s; the first, due
    // after 0.1 s of scaled time, has run by then.
    inv->Once(1.0f);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(inv->calls, 1);
    Ref<Invoker> ref(inv);
    Destroy(inv);
    world.AdvanceSeconds(2.0f);  // the pending call must not touch the destroyed component
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine
