/*
 * Drives an Animator through a small state machine held in a JSON string and checks which state it
 * reports as parameters change and frames run. The fixture hands the parsed controller to a fresh
 * Animator before each of its tests. A test then sets parameters or asks for a state directly,
 * steps the test world and reads the state info back. Parameters act on the state when a frame is
 * stepped, while Play and the cross-fade calls act at once. The tests without the fixture cover
 * parsing and loading of controllers, with problems read from the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/engine/anim/AnimTestUtil.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

using testing::ControllerFrom;
using testing::MessageLog;

// Idle loops; Run follows Speed; Jump is a trigger from any state; Wave leaves Idle on exit time only when
// Waving is set; Land returns to Idle by exit time.
constexpr const char* kLocomotion = R"({
  "name": "Locomotion",
  "parameters": [
    {"name": "Speed", "type": "float"}, {"name": "Grounded", "type": "bool", "default": true},
    {"name": "Jump", "type": "trigger"}, {"name": "Weapon", "type": "int"}, {"name": "Waving", "type": "bool"}
  ],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1.0, "loop": true, "transitions": [
        {"to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}], "duration": 0},
        {"to": "Armed", "conditions": [{"parameter": "Weapon", "mode": "equals", "threshold": 2}], "duration": 0},
        {"to": "Wave", "hasExitTime": true, "exitTime": 0.5,
         "conditions": [{"parameter": "Waving", "mode": "if"}], "duration": 0}
      ]},
      {"name": "Run", "length": 0.8, "loop": true, "transitions": [
        {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.5}], "duration": 0}
      ]},
      {"name": "Armed", "length": 1.0, "loop": true},
      {"name": "Wave", "length": 1.0},
      {"name": "Jump", "length": 0.5, "transitions": [
        {"to": "Land", "hasExitTime": true, "exitTime": 1.0, "duration": 0}
      ]},
      {"name": "Land", "length": 0.25, "transitions": [
        {"to": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0}
      ]}
    ],
    "anyState": [
      {"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}, {"parameter": "Grounded", "mode": "if"}],
       "duration": 0, "canTransitionToSelf": false}
    ]
  }]
})";

// Gives each test one object with an Animator that already has the locomotion controller, so a
// test starts in Idle at time 0 with Speed 0, Grounded true and Jump unset.
class AnimatorTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the world must stay first: it has
    // to exist before the object and its component are created, and it is destroyed after the
    // members below it.
    testing::World world;
    GameObject* go = GameObject::Create("Hero");
    Animator* animator = go->AddComponent<Animator>();

    void SetUp() override { animator->SetController(ControllerFrom(kLocomotion)); }
    // Reads layer 0, the controller's only layer. During a cross-fade this is still the state
    // being left, not the one being entered.
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithItsHashes) {
    // No frame has been stepped yet: setting the controller is enough to put the layer in its
    // default state.
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    // A state answers both to its short name and to the layer name, a dot and the state name. The
    // two forms have separate hashes, checked below.
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Run"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
}

TEST_F(AnimatorTest, StringToHashIsStableFnv1a) {
    // Fixed values: saved content and tests may hold hashes, so the function must never change.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    // One round of 32-bit FNV-1a: the byte 0x61 is xored into the start value 2166136261 and the
    // result multiplied by 16777619, keeping the low 32 bits. The top bit is set, so as an int
    // this hash is negative, hence the cast.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    // The overloads for C strings and std::string have to agree, since callers may mix them for
    // one parameter.
    EXPECT_EQ(Animator::StringToHash("Speed"), Animator::StringToHash(std::string("Speed")));
}

TEST_F(AnimatorTest, TransitionsFireOnTheirConditions) {
    struct Case {
        const char* name;
        // The lambdas in the table capture nothing, so each converts to a plain function pointer
        // and the cases can sit in a const array.
        void (*set)(Animator&);
        const char* expected;
    };
    // The pairs probe both sides of a condition. "greater" is strict, so Speed 0.5 against the
    // threshold 0.5 stays in Idle, and Weapon 1 does not equal 2. The last case shows that a
    // parameter can be addressed by its hash as well as by its name.
    const Case cases[] = {
        {"float above threshold", [](Animator& a) { a.SetFloat("Speed", 1.0f); }, "Run"},
        {"float at threshold stays", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
        {"int equal", [](Animator& a) { a.SetInteger("Weapon", 2); }, "Armed"},
        {"int not equal stays", [](Animator& a) { a.SetInteger("Weapon", 1); }, "Idle"},
        {"by hash", [](Animator& a) { a.SetFloat(Animator::StringToHash("Speed"), 2.0f); }, "Run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one Animator, so each starts by forcing Idle. Armed has no outgoing
        // transitions, and without this call the cases after "int equal" would stay there.
        animator->Play("Idle", 0, 0.0f);
        // Both parameters are cleared before the frame below. Speed left at 1.0 by the first case
        // would otherwise take Idle straight back to Run.
        animator->SetFloat("Speed", 0.0f);
        animator->SetInteger("Weapon", 0);
        world.StepFrames(1);
        c.set(*animator);
        world.StepFrames(1);
        EXPECT_TRUE(In(c.expected));
    }
}

TEST_F(AnimatorTest, GoesBackWhenTheConditionFails) {
    animator->SetFloat("Speed", 1.0f);
    world.StepFrames(1);
    ASSERT_TRUE(In("Run"));
    // Run's own transition brings it back: 0.1 is less than 0.5. Idle's "greater" condition then
    // fails, so the state does not bounce.
    animator->SetFloat("Speed", 0.1f);
    world.StepFrames(1);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForItsFractionOfTheLoop) {
    // The condition holds from the start, so only the exit time can delay the move. Idle lasts 1 s
    // and the exit time is 0.5, which puts the earliest switch at 0.5 s: 0.4 s is before it, 0.4 +
    // 0.15 = 0.55 s is past it.
    animator->SetBool("Waving", true);
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(In("Idle"));
    world.AdvanceSeconds(0.15f);
    EXPECT_TRUE(In("Wave"));
}

TEST_F(AnimatorTest, ExitTimeWithAFailedConditionWaitsForTheNextLoop) {
    world.AdvanceSeconds(0.6f);  // past 0.5 of the first loop without Waving
    animator->SetBool("Waving", true);
    // Inside the window from 0.5 to the loop's end the transition may still take; it must by the next 0.5.
    world.AdvanceSeconds(1.0f);
    // The clock stands at 0.6 + 1.0 = 1.6 s, past the second loop's exit point at 1.5 s. Wave has
    // no outgoing transitions, so the check holds whether it was entered early or at that point.
    EXPECT_TRUE(In("Wave"));
}

TEST_F(AnimatorTest, NonLoopingChainFollowsExitTimes) {
    animator->SetTrigger("Jump");
    world.StepFrames(1);
    EXPECT_TRUE(In("Jump"));
    // Jump lasts 0.5 s and leaves at exit time 1.0, its very end. Neither this transition nor
    // Land's has a condition, so time alone drives the chain.
    world.AdvanceSeconds(0.5f);
    EXPECT_TRUE(In("Land"));
    // Land lasts 0.25 s, so 0.3 s carries it past its end and into Idle.
    world.AdvanceSeconds(0.3f);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, TriggerIsResetWhenATransitionConsumesIt) {
    animator->SetTrigger("Jump");
    // A trigger is read through GetBool, and it stays set until a frame lets a transition use it.
    EXPECT_TRUE(animator->GetBool("Jump"));
    world.StepFrames(1);
    EXPECT_TRUE(In("Jump"));
    EXPECT_FALSE(animator->GetBool("Jump"));
    // Not consumed while no transition can take it: stays set until one can (canTransitionToSelf is off).
    animator->SetTrigger("Jump");
    world.StepFrames(2);
    EXPECT_TRUE(animator->GetBool("Jump"));
    animator->ResetTrigger("Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));
}

TEST_F(AnimatorTest, TriggerWaitsWhileAnotherConditionOfItsTransitionFails) {
    animator->SetBool("Grounded", false);
    animator->SetTrigger("Jump");
    // All conditions of a transition must hold together. Grounded is false, so the any-state
    // transition fails as a whole and must leave the trigger set, however many frames pass.
    world.StepFrames(3);
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    // No second SetTrigger is needed: the pending trigger fires as soon as the other condition
    // holds, and only then is it cleared.
    animator->SetBool("Grounded", true);
    world.StepFrames(1);
    EXPECT_TRUE(In("Jump"));
    EXPECT_FALSE(animator->GetBool("Jump"));
}

TEST_F(AnimatorTest, CrossFadeBlendsForItsDurationThenSwitches) {
    animator->SetFloat("Speed", 0.2f);  // Run would head back to Idle below 0.5; Idle stays below it
    animator->CrossFadeInFixedTime("Run", 0.25f);
    // The fade begins inside the call, before a frame runs. Idle stays the current state and Run
    // is reported as the next one until the fade is over.
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
    EXPECT_TRUE(In("Idle"));
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // 0.2 s of a 0.25 s fade is 0.8; the lower bound of 0.7 leaves room for frame rounding.
    EXPECT_GT(animator->GetAnimatorTransitionInfo(0).normalizedTime, 0.7f);
    // Has to happen before the fade completes. With Speed still at 0.2, Run's "less than 0.5"
    // transition could send the layer back to Idle before the checks below.
    animator->SetFloat("Speed", 1.0f);
    world.AdvanceSeconds(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(In("Run"));
    // With no transition under way there is no next state, which shows as a hash of 0.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).fullPathHash, 0);
}

TEST_F(AnimatorTest, RelativeCrossFadeLastsAFractionOfTheSourceState) {
    animator->CrossFade("Armed", 0.5f);  // half of Idle's 1 s
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Brings the total to 0.55 s, just past the 0.5 s fade, while 0.4 s above was still inside it.
    world.AdvanceSeconds(0.15f);
    EXPECT_TRUE(In("Armed"));
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndAtTheGivenTime) {
    // The last argument is a fraction of the state's length, not seconds. Armed is 1 s long, so
    // starting at 0.25 and running 0.5 s gives 0.75.
    animator->Play("Armed", 0, 0.25f);
    EXPECT_TRUE(In("Armed"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    world.AdvanceSeconds(0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-3f);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndUnscaledModeIgnoresTimeScale) {
    animator->speed = 2.0f;
    world.AdvanceSeconds(0.25f);
    // 0.25 s at speed 2 is 0.5 s of animation, half of Idle's 1 s.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);

    Time::SetTimeScale(0.0f);
    const float frozen = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    world.AdvanceSeconds(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, frozen);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    world.AdvanceSeconds(0.25f);
    // Unscaled mode drops the global time scale but keeps the Animator's own speed: 0.25 s at
    // speed 2 adds 0.5 even though the time scale is 0.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, frozen + 0.5f, 1e-3f);
    // The time scale is global rather than part of this Animator, so it is put back. The checks
    // above are EXPECTs, which do not return early, so this line is reached even when one fails.
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorHoldsItsState) {
    animator->SetEnabled(false);
    world.AdvanceSeconds(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // The component is enabled again before the object is made inactive, so each switch is tested
    // alone. The time must still be 0: the half second spent disabled is not made up later.
    animator->SetEnabled(true);
    go->SetActive(false);
    world.AdvanceSeconds(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, DampedFloatApproachesItsTarget) {
    float previous = 0.0f;
    for (int i = 0; i < 30; ++i) {
        // No world frame is stepped here; each call moves the parameter itself, using the damping
        // time 0.1 and the step passed in. Thirty calls of 1/60 s cover 0.5 s, five damping times,
        // in which the value has to rise without falling back or passing 1.0.
        animator->SetFloat("Speed", 1.0f, 0.1f, 1.0f / 60.0f);
        const float now = animator->GetFloat("Speed");
        EXPECT_GE(now, previous);
        EXPECT_LE(now, 1.0f);
        previous = now;
    }
    EXPECT_GT(previous, 0.9f);
}

TEST_F(AnimatorTest, UnknownParameterOrStateWarnsOnceAndIsHarmless) {
    animator->SetFloat("Nope", 1.0f);
    animator->SetFloat("Nope", 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Nope"), 0.0f);
    int warnings = 0;
    // The comparison binds tighter than +=, so each line that names the parameter in quotes adds
    // 1. Two sets and one get of the same unknown name must give a single warning.
    for (const LogLine& line : Debug::Captured()) warnings += line.text.find("'Nope'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // An unknown state is refused and logged, and the current state stays as it was.
    animator->Play("Missing");
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(Debug::CapturedContains("could not be found"));
}

TEST_F(AnimatorTest, ParameterTypeMismatchIsRefused) {
    animator->SetInteger("Speed", 3);
    // The integer is not converted to a float: the call is dropped and Speed keeps its starting
    // value of 0.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_TRUE(Debug::CapturedContains("another type"));
}

TEST(AnimatorControllerTest, BrokenOrMissingAssetsGiveAStillAnimator) {
    testing::World world;
    auto broken = AnimatorController::Parse("{ not json", "broken");
    // Parse gives back a usable controller even for bad JSON; the failure shows as an empty layer
    // list and a log line, not as a null pointer.
    EXPECT_TRUE(broken->layers.empty());
    EXPECT_TRUE(Debug::CapturedContains("does not parse"));

    GameObject* go = GameObject::Create("a");
    Animator* animator = go->AddComponent<Animator>();
    EXPECT_FALSE(animator->LoadController("animators/does-not-exist"));
    EXPECT_TRUE(Debug::CapturedContains("not found"));
    // Frames are stepped with no controller loaded to show that updating such an Animator is
    // harmless. The state hash of 0 below means that there is no current state.
    world.StepFrames(2);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
}

TEST(AnimatorControllerTest, DropsTransitionsToUnknownStatesAndParameters) {
    testing::World world;
    auto c = AnimatorController::Parse(R"({"parameters": [{"name": "A", "type": "bool"}],
      "layers": [{"states": [{"name": "S", "transitions": [
        {"to": "Nowhere", "conditions": [{"parameter": "A", "mode": "if"}]},
        {"to": "S", "conditions": [{"parameter": "B", "mode": "if"}]},
        {"to": "S", "conditions": [{"parameter": "A", "mode": "sideways"}]},
        {"to": "S", "conditions": [{"parameter": "A", "mode": "ifNot"}]}
      ]}]}]})",
                                       "test");
    ASSERT_EQ(c->layers.size(), 1u);
    // The JSON gives the layer no name, so this one is filled in.
    EXPECT_EQ(c->layers[0].name, "Base Layer");
    // Of the four transitions only the last survives. The first names a missing state, the second
    // a missing parameter and the third an unknown mode. Each is dropped alone, without taking the
    // state or its good transition along.
    EXPECT_EQ(c->layers[0].states[0].transitions.size(), 1u);
    EXPECT_TRUE(Debug::CapturedContains("unknown state 'Nowhere'"));
    EXPECT_TRUE(Debug::CapturedContains("unknown parameter 'B'"));
    EXPECT_TRUE(Debug::CapturedContains("sideways"));
}

TEST(AnimatorControllerTest, SampleControllerLoadsFromAssets) {
    testing::World world;
    GameObject* go = GameObject::Create("Demo");
    // The path given to AddComponent is enough to have the controller in place; no separate load
    // call is needed.
    Animator* animator = go->AddComponent<Animator>("animators/demo_bot");
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    EXPECT_GE(animator->layerCount(), 1);
    EXPECT_TRUE(animator->HasParameter("Speed"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(Debug::CapturedContains("[anim]"));
}

}  // namespace
}  // namespace engine
