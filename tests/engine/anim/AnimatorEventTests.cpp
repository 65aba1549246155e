/*
 * Checks what the animator passes on to scripts while it plays: timed events, state behaviours,
 * root motion, IK values and bones. Small controllers are written as JSON text and parsed for each
 * test, with lengths of one second so that expected times and distances can be worked out by hand.
 * The shared fixture records event messages in a log; other scripts and behaviours write down the
 * calls they get. Parameters are set first, then the world is stepped, and the records are
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "tests/engine/anim/AnimTestUtil.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

using testing::ControllerFrom;
using testing::MessageLog;

// The transitions between Stand and Walk have no duration, so a change of Go switches states
// without a blend. Walk plays at the rate given by Pace, which also scales its root motion. Once
// has no way out, so it stays current after its end.
constexpr const char* kWalker = R"({
  "parameters": [{"name": "Go", "type": "bool"}, {"name": "Pace", "type": "float", "default": 1}],
  "layers": [{
    "name": "Base Layer", "ikPass": true,
    "states": [
      {"name": "Stand", "length": 1.0, "loop": true,
       "transitions": [{"to": "Walk", "conditions": [{"parameter": "Go", "mode": "if"}], "duration": 0}]},
      {"name": "Walk", "length": 1.0, "loop": true, "speedParameter": "Pace",
       "rootMotion": {"velocity": [0, 0, 2], "turnRate": 90},
       "events": [{"time": 0.25, "function": "Step", "arg": 1}, {"time": 0.75, "function": "Step", "arg": 2},
                  {"time": 0.0, "function": "Cycle"}],
       "transitions": [{"to": "Stand", "conditions": [{"parameter": "Go", "mode": "ifNot"}], "duration": 0}]},
      {"name": "Once", "length": 1.0, "events": [{"time": 0.5, "function": "Half"}]}
    ]
  }]
})";

// Writes the calls a state behaviour receives into one list. Several instances share that list,
// which is how the order between two states becomes visible.
class Trace : public StateMachineBehaviour {
public:
    explicit Trace(std::vector<std::string>* out) : out_(out) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        out_->push_back("enter " + Name(info) + " " + std::to_string(layer));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
        // Repeated updates of the same state are written once, so the expected list does not
        // depend on how many frames a state lasted.
        if (out_->empty() || out_->back() != "update " + Name(info)) out_->push_back("update " + Name(info));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { out_->push_back("exit " + Name(info)); }

private:
    static std::string Name(const AnimatorStateInfo& info) {
        for (const char* n : {"Stand", "Walk", "Once"})
            if (info.IsName(n)) return n;
        return "?";
    }
    // Not owned: it points at the vector inside the test.
    std::vector<std::string>* out_;
};

// A script with OnAnimatorMove takes the movement over from the animator. It adds up the offsets
// it is offered and does not apply them, so the object must stay where it is.
class Mover : public MonoBehaviour {
public:
    Animator* animator = nullptr;
    Vector3 taken;
    int calls = 0;
    int ikCalls = 0;
    void OnAnimatorMove() override {
        ++calls;
        taken += animator->deltaPosition();
    }
    void OnAnimatorIK(int) override { ++ikCalls; }
};

class AnimatorEventTest : public ::testing::Test {
protected:
    // Declared first because members are set up in order of declaration, and the object and
    // components below are created in this world.
    testing::World world;
    GameObject* go = GameObject::Create("Walker");
    MessageLog* log = go->AddComponent<MessageLog>();
    Animator* animator = go->AddComponent<Animator>();

    void SetUp() override {
        animator->SetController(ControllerFrom(kWalker));
        log->ListenNumber("Step");
        log->Listen("Cycle");
        log->Listen("Half");
    }
};

TEST_F(AnimatorEventTest, EventsFireOncePerLoopAtTheirTimesWithTheirArguments) {
    // Walk leaves for Stand as soon as Go is false, so the flag has to be set before Walk is
    // played.
    animator->SetBool("Go", true);
    animator->Play("Walk");
    world.AdvanceSeconds(2.5f);
    // In 2.5 s the two steps of each loop fall at 0.25, 0.75, 1.25, 1.75 and 2.25 s, which makes
    // five; the next would be at 2.75.
    EXPECT_EQ(log->Count("Step"), 5);
    // Time 0 fires on entry and at each loop boundary: 0, 1 and 2 s.
    EXPECT_EQ(log->Count("Cycle"), 3);
    std::vector<float> stepTimes;
    std::vector<float> args;
    for (const auto& e : log->entries)
        if (e.name == "Step") {
            stepTimes.push_back(e.time);
            args.push_back(e.arg);
        }
    const float expected[] = {0.25f, 0.75f, 1.25f, 1.75f, 2.25f};
    ASSERT_EQ(stepTimes.size(), std::size(expected));
    for (std::size_t i = 0; i < stepTimes.size(); ++i) {
        // An event can go out no earlier than the first frame that reaches its time, so it may
        // arrive up to one frame late.
        EXPECT_NEAR(stepTimes[i], expected[i], 1.0f / 60.0f + 1e-4f) << i;
        EXPECT_FLOAT_EQ(args[i], i % 2 == 0 ? 1.0f : 2.0f);
    }
}

TEST_F(AnimatorEventTest, FastPlaybackStillFiresEveryPassInOrder) {
    animator->SetBool("Go", true);
    animator->Play("Walk");
    animator->SetFloat("Pace", 10.0f);  // ten loops a second: several events per frame
    world.AdvanceSeconds(1.0f);
    // Ten loops with two steps each. A frame covers a sixth of a loop here, so events must be
    // found by the span passed and not by meeting their exact time.
    EXPECT_EQ(log->Count("Step"), 20);
    for (std::size_t i = 1; i < log->entries.size(); ++i) EXPECT_LE(log->entries[i - 1].time, log->entries[i].time);
}

TEST_F(AnimatorEventTest, NonLoopingEventFiresOnce) {
    animator->Play("Once");
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(log->Count("Half"), 1);
    // The normalized time runs on past 1 after a clip without loop has ended. It is near 3 here,
    // so the event stayed at one call although time kept growing.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.9f);
}

TEST_F(AnimatorEventTest, BehavioursGetEnterUpdateAndExitInOrder) {
    std::vector<std::string> trace;
    ASSERT_NE(animator->AddStateBehaviour<Trace>("Stand", &trace), nullptr);
    ASSERT_NE(animator->AddStateBehaviour<Trace>("Walk", &trace), nullptr);
    // Adding a behaviour to a state the controller lacks gives null and no behaviour, and nothing
    // from it may appear in the trace.
    EXPECT_EQ(animator->AddStateBehaviour<Trace>("Nowhere", &trace), nullptr);
    world.StepFrames(2);
    animator->SetBool("Go", true);
    world.StepFrames(2);
    animator->SetBool("Go", false);
    world.StepFrames(1);
    // On a switch the old state's exit comes before the new state's enter, and the new state gets
    // its first update within the same frame, as the single last step shows.
    const std::vector<std::string> expected = {"enter Stand 0", "update Stand", "exit Stand", "enter Walk 0",
                                               "update Walk", "exit Walk", "enter Stand 0", "update Stand"};
    EXPECT_EQ(trace, expected);
    EXPECT_NE(animator->GetBehaviour<Trace>(), nullptr);
}

TEST_F(AnimatorEventTest, RootMotionMovesTheObjectByItsStateVelocity) {
    animator->SetBool("Go", true);
    animator->Play("Walk");
    world.AdvanceSeconds(1.0f);
    // 2 m/s forward while turning 90 degrees/s: ends 90 degrees round, on an arc of chord 2*sqrt(2)*2/pi.
    EXPECT_NEAR(Quaternion::Angle(go->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.5f);
    // The turn rate of 90 degrees a second is pi/2 radians, so the arc has a radius of 2 / (pi/2)
    // = 1.27 m and a quarter of it spans 1.27 * sqrt(2) = 1.80 m.
    const Vector3 p = go->transform().position();
    EXPECT_NEAR(p.magnitude(), 2.0f * 2.0f * std::sqrt(2.0f) / Mathf::PI, 0.05f);
    EXPECT_GT(p.x, 0.0f);
    EXPECT_GT(p.z, 0.0f);
    // The speed along the arc stays 2 m/s, although the straight distance covered in that second
    // is shorter.
    EXPECT_NEAR(animator->velocity().magnitude(), 2.0f, 1e-4f);
}

TEST_F(AnimatorEventTest, RootMotionFollowsTheSpeedParameterAndStopsWhenOff) {
    animator->SetBool("Go", true);
    animator->Play("Walk");
    animator->SetFloat("Pace", 0.5f);
    world.StepFrames(1);
    // Half pace turns 2 m/s into 1 m/s, which is 1/60 m in one frame.
    EXPECT_NEAR(animator->deltaPosition().magnitude(), 1.0f / 60.0f, 1e-5f);
    // The Walk state goes on playing; only the movement of the object is switched off, so the
    // position must stay exactly the same.
    animator->applyRootMotion = false;
    const Vector3 before = go->transform().position();
    world.StepFrames(10);
    EXPECT_EQ(go->transform().position(), before);
}

TEST_F(AnimatorEventTest, ScriptThatReadsTheDeltaTakesRootMotionOver) {
    Mover* mover = go->AddComponent<Mover>();
    mover->animator = animator;
    animator->SetBool("Go", true);
    animator->Play("Walk");
    world.StepFrames(30);
    EXPECT_EQ(mover->calls, 30);
    EXPECT_EQ(go->transform().position(), Vector3::zero);
    // Half a second at 2 m/s gives a path of 1 m. Even bent by the 45 degrees turned in that time,
    // the sum of the offsets is still about 0.97 m long.
    EXPECT_GT(mover->taken.magnitude(), 0.9f);
    EXPECT_EQ(mover->ikCalls, 30);  // the layer asks for an IK pass
}

// An axis parameter multiplies one component of a state's velocity. Strafe takes x from Side and z
// from Forward, while Bad names a bool and a parameter that is not declared.
constexpr const char* kStrafer = R"({
  "parameters": [{"name": "Forward", "type": "float"}, {"name": "Side", "type": "float"},
                 {"name": "Aim", "type": "bool"}, {"name": "Flag", "type": "bool"}],
  "layers": [{"states": [
      {"name": "Run", "length": 1.0, "loop": true, "rootMotion": {"velocity": [0, 0, 4]},
       "transitions": [{"to": "Strafe", "conditions": [{"parameter": "Aim", "mode": "if"}], "duration": 1.0}]},
      {"name": "Strafe", "length": 1.0, "loop": true,
       "rootMotion": {"velocity": [2, 0, 3], "axisParameters": ["Side", "", "Forward"]}},
      {"name": "Bad", "length": 1.0,
       "rootMotion": {"velocity": [1, 1, 1], "axisParameters": ["Flag", "Missing", "Side"]}}
  ]}]
})";

TEST(AnimatorRootBlendTest, AxisParametersScaleEachAxisOfTheRootVelocity) {
    testing::World world;
    GameObject* go = GameObject::Create("Strafer");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(ControllerFrom(kStrafer));
    // The velocity is still worked out with root motion off, so it can be read while the object
    // stays in place.
    animator->applyRootMotion = false;
    animator->Play("Strafe");
    struct Case {
        float forward, side;
        Vector3 velocity;
    };
    // The state's velocity is (2, 0, 3), so with both parameters at 0.5 the result is (1, 0, 1.5),
    // and a negative parameter reverses its axis.
    for (const Case c : {Case{1, 0, {0, 0, 3}}, Case{0, -1, {-2, 0, 0}}, Case{0.5f, 0.5f, {1, 0, 1.5f}},
                         Case{-1, 1, {2, 0, -3}}, Case{0, 0, {0, 0, 0}}}) {
        animator->SetFloat("Forward", c.forward);
        animator->SetFloat("Side", c.side);
        world.StepFrames(1);
        SCOPED_TRACE(::testing::Message() << c.forward << ", " << c.side);
        EXPECT_NEAR((animator->velocity() - c.velocity).magnitude(), 0.0f, 1e-4f);
    }

    // Half-way through a one-second blend from a plain 4 m/s run, the two motions mix evenly.
    animator->Play("Run");
    // With both parameters at 1 Strafe gives its full (2, 0, 3). Mixed half and half with Run's
    // (0, 0, 4) that is (1, 0, 3.5).
    animator->SetFloat("Forward", 1.0f);
    animator->SetFloat("Side", 1.0f);
    world.StepFrames(1);
    animator->SetBool("Aim", true);
    world.AdvanceSeconds(0.5f);
    ASSERT_TRUE(animator->IsInTransition(0));
    const Vector3 v = animator->velocity();
    EXPECT_NEAR(v.x, 1.0f, 0.1f);
    EXPECT_NEAR(v.z, 3.5f, 0.1f);

    // Axes naming a bool or an unknown parameter are left unscaled.
    animator->Play("Bad");
    // Side still works as the factor for z and brings it to 0, while x and y keep their 1. An axis
    // with an unusable name therefore does not spoil the others.
    animator->SetFloat("Side", 0.0f);
    world.StepFrames(1);
    EXPECT_NEAR((animator->velocity() - Vector3(1, 1, 0)).magnitude(), 0.0f, 1e-4f);
}

TEST_F(AnimatorEventTest, IKGoalsAndLookAtAreStoredAndBonesFoundByName) {
    animator->SetIKPosition(AvatarIKGoal::LeftHand, Vector3(1, 2, 3));
    // Weights are limited to 1, so the 2.0 given here is read back as 1.0. A goal that was never
    // set has weight 0.
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 2.0f);
    animator->SetIKRotation(AvatarIKGoal::RightFoot, Quaternion::Euler(0, 45, 0));
    animator->SetLookAtPosition(Vector3(0, 1, 5));
    // The second argument is the body's share, read back separately from the overall weight.
    animator->SetLookAtWeight(0.8f, 0.1f);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_EQ(animator->GetIKRotation(AvatarIKGoal::RightFoot), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(animator->lookAtPosition(), Vector3(0, 1, 5));
    EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.8f);
    EXPECT_FLOAT_EQ(animator->lookAtBodyWeight(), 0.1f);

    GameObject* hips = GameObject::Create("Hips", &go->transform());
    GameObject* head = GameObject::Create("Head", &GameObject::Create("Spine", &hips->transform())->transform());
    // The head lies two levels below the hips and is inactive. It must still be found, so the
    // search goes down through the children and does not skip inactive objects.
    head->SetActive(false);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Head), &head->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Hips), &hips->transform());
    // No object has this bone's name, and the answer is null, so callers have to check it.
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);
}

}  // namespace
}  // namespace engine
