/*
 * Checks the order of script callbacks and the lifetime of objects as they are created, switched,
 * built in a scope, destroyed or looked up. Recorder components write a labelled line to the
 * fixture's trace for each callback, and the tests compare that trace after stepping the world.
 * Destroy is expected to wait for the end of a frame, so many tests step once more before they
 * look. The last tests cover neighbouring behaviour: failing callbacks, look-ups, messages and
 * transforms.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/core/Recorder.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

using testing::Recorder;
using Trace = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    Trace trace;  // outlives the world, whose teardown still records OnDisable and OnDestroy
    testing::World world;

    // Switching the object back on is what triggers Awake, by which time trace and label are set.
    // An object that was inactive stays so, and its recorder stays asleep.
    Recorder* Make(GameObject* go, const std::string& label = "r") {
        // Fields are set while the object is inactive, as a scene file would have them before Awake.
        const bool wasActive = go->activeSelf();
        go->SetActive(false);
        auto* r = go->AddComponent<Recorder>();
        r->trace = &trace;
        r->label = label;
        go->SetActive(wasActive);
        return r;
    }
    // Drops FixedUpdate lines so traces read the same whatever the frame/fixed-step ratio.
    Trace Calls() const {
        Trace out;
        for (const auto& t : trace)
            if (t.find("FixedUpdate") == std::string::npos) out.push_back(t);
        return out;
    }
};

// Start appears once although the script is enabled twice. After Destroy the object still gets a
// full Update and LateUpdate, and only then OnDisable and OnDestroy.
TEST_F(LifecycleTest, FullOrderFromCreationToDestroy) {
    GameObject* go = GameObject::Create("a");
    Make(go);
    world.StepFrames(1);
    go->SetActive(false);
    go->SetActive(true);
    world.StepFrames(1);
    Destroy(go);
    EXPECT_EQ(Calls().back(), "r.LateUpdate") << "destroy waits for the end of the frame";
    world.StepFrames(1);
    const Trace expected{"r.Awake",     "r.OnEnable",  "r.Start",     "r.Update",     "r.LateUpdate",
                         "r.OnDisable", "r.OnEnable",  "r.Update",    "r.LateUpdate", "r.Update",
                         "r.LateUpdate", "r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(Calls(), expected);
}

// One combination of the two switches and the calls expected after a single frame.
struct ActivationCase {
    const char* name;
    bool objectActive;
    bool componentEnabled;
    Trace afterFrame;
};

class ActivationTest : public LifecycleTest, public ::testing::WithParamInterface<ActivationCase> {};

// Both switches are set while the object is inactive, so the last SetActive alone decides which
// callbacks follow. The label keeps its default, which the expected lines show as "r".
TEST_P(ActivationTest, CallsMatchState) {
    const auto& c = GetParam();
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->trace = &trace;
    r->SetEnabled(c.componentEnabled);
    go->SetActive(c.objectActive);
    world.StepFrames(1);
    EXPECT_EQ(Calls(), c.afterFrame);
}

// Awake depends on the object being active, not on the component being enabled; OnEnable, Start
// and the updates need both.
INSTANTIATE_TEST_SUITE_P(
    States, ActivationTest,
    ::testing::Values(
        ActivationCase{"ActiveEnabled", true, true, {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}},
        ActivationCase{"ActiveDisabledStillWakes", true, false, {"r.Awake"}},
        ActivationCase{"InactiveNeverWakes", false, true, {}},
        ActivationCase{"InactiveDisabled", false, false, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// Two frames pass with the component disabled and add nothing after Awake. Enabling it then brings
// OnEnable, and Start comes in the next frame just ahead of Update.
TEST_F(LifecycleTest, EnablingLaterStartsBeforeFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->trace = &trace;
    r->SetEnabled(false);
    go->SetActive(true);
    world.StepFrames(2);
    r->SetEnabled(true);
    world.StepFrames(1);
    EXPECT_EQ(Calls(), (Trace{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

// The child's own switch stays on while its state in the hierarchy turns off. The callbacks come
// within SetActive itself, as no frame is stepped before the trace is read.
TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    Make(child, "c");
    world.StepFrames(1);
    trace.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(Calls(), (Trace{"c.OnDisable", "c.OnEnable"}));
}

// Without the scope AddComponent on an active object would wake the script at once, before trace
// is set. EndBuild releases the held Awake and OnEnable.
TEST_F(LifecycleTest, ObjectsBuiltInAScopeWakeAfterTheirFieldsAreSet) {
    world.engine().BeginBuild(nullptr);
    GameObject* go = GameObject::Create("built");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_FALSE(r->hasAwoken());
    r->trace = &trace;
    world.engine().EndBuild();
    EXPECT_EQ(Calls(), (Trace{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, HandleTurnsFalseOnlyOnceTheObjectIsGone) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> goRef(go);
    Ref<Recorder> rRef(r);
    Destroy(go);
    Destroy(go);  // twice is harmless
    EXPECT_TRUE(goRef) << "still there until the end of the frame";
    world.StepFrames(1);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(rRef);
    // Using a dead handle throws, so stale access shows up as an error and never reaches freed
    // memory.
    EXPECT_THROW((void)rRef->label, DeadReference);
    // A new object reusing the slot does not revive the old handle.
    GameObject* other = GameObject::Create("b");
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(Ref<GameObject>(other));
}

// One second at scale zero does not count towards the delay of 0.5 s; the 0.6 s at normal scale
// does.
TEST_F(LifecycleTest, TimedDestroyRunsOnScaledTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1.0f);
    world.AdvanceSeconds(0.6f);
    EXPECT_FALSE(ref);
}

// The component gets the rest of its last frame before it goes, while the object itself stays and
// can still be queried.
TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("a");
    Make(go);
    world.StepFrames(1);
    trace.clear();
    Destroy(go->GetComponent<Recorder>());
    world.StepFrames(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Calls(), (Trace{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

// Two updates in two frames show that a script that threw is called again in the next frame. The
// log line names the callback, the object and the error.
TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndPlayGoesOn) {
    struct Thrower : MonoBehaviour {
        int updates = 0;
        void Update() override {
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    auto* t = GameObject::Create("bad")->AddComponent<Thrower>();
    world.StepFrames(2);
    EXPECT_EQ(t->updates, 2);
    EXPECT_TRUE(Debug::CapturedContains("Update of 'bad' failed: boom"));
}

// A path or a bare name can find an object. Once b is inactive the plain look-ups miss it, and
// those given true still reach it.
TEST_F(LifecycleTest, FindAndLookupsSkipInactiveUnlessAsked) {
    GameObject* a = GameObject::Create("a");
    a->SetTag("Player");
    GameObject* b = GameObject::Create("b", &a->transform());
    b->AddComponent<Recorder>();
    EXPECT_EQ(GameObject::Find("a/b"), b);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(a->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

// Awake has already run when AddComponent returns, so the handler is in place without a frame
// step. The damage is 5 plus 2.0 converted to 2, which makes 7.
TEST_F(LifecycleTest, SendMessageReachesRegisteredHandlersOnly) {
    struct Target : MonoBehaviour {
        int damage = 0;
        void Awake() override {
            RegisterMessage<int>("TakeDamage", [this](int d) { damage += d; });
        }
    };
    GameObject* go = GameObject::Create("t");
    auto* t = go->AddComponent<Target>();
    go->SendMessage("TakeDamage", 5);
    go->SendMessage("TakeDamage", 2.0f);  // numbers convert
    go->SendMessage("Nobody");
    EXPECT_EQ(t->damage, 7);
    // Checked before the strict send below, which logs this very text; an unheard message is
    // silent by default.
    EXPECT_FALSE(Debug::CapturedContains("has no receiver"));
    go->SendMessage("Nobody", {}, SendMessageOptions::RequireReceiver);
    EXPECT_TRUE(Debug::CapturedContains("[engine] SendMessage Nobody has no receiver"));
}

// The local offset (0, 0, 1) turns into (1, 0, 0) and adds to the parent's (10, 0, 0), giving x =
// 11. Unparenting must recompute the local pose to keep that.
TEST_F(LifecycleTest, WorldPoseFollowsParent) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition(Vector3(10, 0, 0));
    parent->transform().SetEulerAngles(Vector3(0, 90, 0));
    GameObject* child = GameObject::Create("c", &parent->transform());
    child->transform().SetLocalPosition(Vector3(0, 0, 1));
    const Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, 11.0f, 1e-4f);  // +Z of a parent turned 90 degrees about Y is world +X
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().x, 11.0f, 1e-4f) << "world pose stays when unparented";
}

}  // namespace
}  // namespace engine
