/*
 * Exercises how the engine finds things at run time: services by type on an Engine, components by
 * class, base or interface on a GameObject, and scripts through the per-frame lists. The service
 * and component tests query a fresh World directly. The frame tests instead give each script a
 * pointer to one shared trace, step the world a frame, and compare the order in which the hooks
 * wrote to it. The last test drives FrameList by itself, with explicit keys and no world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameList.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

// An interface beside Component, second in the base list so a look-up must adjust the pointer.
class IHitable {
public:
    virtual ~IHitable() = default;
    virtual int Hit() = 0;
};

class Plain : public MonoBehaviour {};

class Target : public MonoBehaviour, public IHitable {
public:
    int id = 1;
    int Hit() override { return id; }
};

// Sits one level below Target, so asking for Target or IHitable must accept a derived class and
// not just an exact type match.
class HeavyTarget : public Target {};

struct FirstService : EngineService {
    explicit FirstService(Engine&) {}
};
// Notes at its teardown what it could still find.
struct SecondService : EngineService {
    explicit SecondService(Engine& e) : engine(e) {}
    ~SecondService() override {
        sawItself = engine.FindService<SecondService>() != nullptr;
        sawFirst = engine.FindService<FirstService>() != nullptr;
    }
    Engine& engine;
    // Both flags start at the opposite of what the test expects, so a destructor that never ran
    // would fail the test.
    static inline bool sawItself = true, sawFirst = false;
};

// FindService only looks and gives null before first use, while Service creates on first use and
// then returns the same object. The inner block ends the world so that SecondService's destructor
// runs before its flags are read.
TEST(ServiceLookupTest, EachTypeHasOneServicePerEngineAndTeardownRunsInReverse) {
    {
        testing::World world;
        Engine& engine = Engine::Current();
        EXPECT_EQ(engine.FindService<FirstService>(), nullptr);
        FirstService& first = engine.Service<FirstService>();
        SecondService& second = engine.Service<SecondService>();
        EXPECT_EQ(&engine.Service<FirstService>(), &first);
        EXPECT_EQ(engine.FindService<FirstService>(), &first);
        EXPECT_EQ(engine.FindService<SecondService>(), &second);
        // The two types are unrelated, so their addresses can only be compared as void pointers.
        EXPECT_NE(static_cast<void*>(&first), static_cast<void*>(&second));
    }
    // The later service goes first: it still finds the earlier one, no longer itself.
    EXPECT_FALSE(SecondService::sawItself);
    EXPECT_TRUE(SecondService::sawFirst);
    testing::World fresh;
    EXPECT_EQ(Engine::Current().FindService<FirstService>(), nullptr);
    EXPECT_EQ(Engine::Current().FindService<SecondService>(), nullptr);
}

// One object holds only Plain, the other Plain and HeavyTarget, so each query has both a miss and
// a hit to tell apart.
TEST(ComponentLookupTest, FindsClassesBasesAndInterfaces) {
    testing::World world;
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<Plain>();
    GameObject* go = GameObject::Create("target");
    go->AddComponent<Plain>();
    auto* heavy = go->AddComponent<HeavyTarget>();
    heavy->id = 7;

    // Asked first of an object without one, so an answer learnt for one class cannot stand in for another.
    EXPECT_EQ(plain->GetComponent<IHitable>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Target>(), nullptr);

    IHitable* hitable = go->GetComponent<IHitable>();
    ASSERT_NE(hitable, nullptr);
    EXPECT_EQ(hitable->Hit(), 7);
    // The cast from HeavyTarget shifts the pointer to its IHitable part; the look-up must return
    // that same adjusted address, or calling Hit through it would go wrong.
    EXPECT_EQ(static_cast<IHitable*>(heavy), hitable);
    EXPECT_EQ(go->GetComponent<Target>(), heavy);
    EXPECT_EQ(go->GetComponent<HeavyTarget>(), heavy);
    // Plain and HeavyTarget make two; the transform is a Component but no MonoBehaviour, so it
    // only joins the count of three below.
    EXPECT_EQ(go->GetComponents<MonoBehaviour>().size(), 2u);
    EXPECT_EQ(go->GetComponents<Behaviour>().size(), 2u);
    EXPECT_EQ(go->GetComponent<Transform>(), &go->transform());
    EXPECT_EQ(go->GetComponents<Component>().size(), 3u) << "the transform is a component too";

    std::vector<IHitable*> all = FindObjectsOfType<IHitable>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Hit(), 7);

    // Takes effect at once, with no frame step, so both the object's own look-up and the
    // world-wide search must already miss it.
    DestroyImmediate(heavy);
    EXPECT_EQ(go->GetComponent<IHitable>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Target>(), nullptr);
}

// --- scripts are visited only in the passes their class overrides, in creation order ------------------

using Trace = std::vector<std::string>;

class Updater : public MonoBehaviour {
public:
    Trace* trace = nullptr;
    std::string label;
    void Update() override { trace->push_back(label); }
};

// Takes Update from its base: must still be visited.
class InheritsUpdate : public Updater {};

class LateOnly : public MonoBehaviour {
public:
    Trace* trace = nullptr;
    void LateUpdate() override { trace->push_back("late"); }
};

// The leading :: is needed because plain testing inside this namespace means engine::testing,
// where World lives.
class FrameListsTest : public ::testing::Test {
protected:
    // Declared before the world and so destroyed after it, because scripts in the world keep this
    // address.
    Trace trace;
    testing::World world;

    // Gives each script its own object, so deactivating one object silences one script. The trace
    // is set after AddComponent, so only hooks that run in a later frame may use it.
    template <class T>
    T* Make(const std::string& label) {
        auto* t = GameObject::Create(label)->AddComponent<T>();
        t->trace = &trace;
        // LateOnly has no label member; the check drops the assignment for such types at compile
        // time.
        if constexpr (requires { t->label; }) t->label = label;
        return t;
    }
    Trace Frame() {
        trace.clear();
        world.StepFrames(1);
        return trace;
    }
};

TEST_F(FrameListsTest, InheritedHooksRunAndOrderSurvivesReenabling) {
    auto* a = Make<Updater>("a");
    Make<InheritsUpdate>("b");
    Make<LateOnly>("c");
    Make<Updater>("d");
    // "late" comes last although its script was created before "d", because the LateUpdate pass
    // follows the whole Update pass.
    EXPECT_EQ(Frame(), (Trace{"a", "b", "d", "late"}));

    a->SetEnabled(false);
    EXPECT_EQ(Frame(), (Trace{"b", "d", "late"}));
    a->SetEnabled(true);
    EXPECT_EQ(Frame(), (Trace{"a", "b", "d", "late"})) << "back in its creation place";

    a->gameObject().SetActive(false);
    EXPECT_EQ(Frame(), (Trace{"b", "d", "late"}));
    a->gameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Trace{"a", "b", "d", "late"}));
}

// A script that switches others on and off from its Update.
class Switcher : public MonoBehaviour {
public:
    Trace* trace = nullptr;
    std::string label;
    std::vector<Behaviour*> disable, enable;
    std::vector<Object*> destroy;
    // Clears its lists after acting, so each change happens in one frame only and the next frame
    // shows its lasting effect.
    void Update() override {
        trace->push_back(label);
        for (Behaviour* b : disable) b->SetEnabled(false);
        for (Behaviour* b : enable) b->SetEnabled(true);
        for (Object* o : destroy) DestroyImmediate(o);
        disable.clear();
        enable.clear();
        destroy.clear();
    }
};

TEST_F(FrameListsTest, ChangesDuringAPassTakeEffectSafely) {
    auto* s = Make<Switcher>("s");
    auto* later = Make<Updater>("later");
    auto* doomed = Make<Updater>("doomed");
    auto* sleeper = Make<Updater>("sleeper");
    sleeper->SetEnabled(false);
    // Runs a frame with empty lists first, so that later and doomed are already being visited when
    // the switcher turns on them.
    world.StepFrames(1);

    s->disable = {later};
    s->destroy = {&doomed->gameObject()};
    EXPECT_EQ(Frame(), (Trace{"s"})) << "disabled and destroyed scripts later in the pass are skipped";

    s->enable = {later, sleeper};
    EXPECT_EQ(Frame(), (Trace{"s"})) << "scripts enabled during a pass join from the next frame";
    EXPECT_EQ(Frame(), (Trace{"s", "later", "sleeper"}));
}

// Items go in out of order and one twice under the same key. The first pass starts with keys 10,
// 20, 30; during item 1 key 20 goes and key 5 arrives, so it sees 1, 3. The second pass walks 5,
// 10, 30 and sees 4, 1, 3.
TEST(FrameListTest, KeepsKeyOrderAcrossPasses) {
    struct Item {
        int v;
    };
    Item a{1}, b{2}, c{3}, d{4};
    FrameList<Item> list;
    list.Add(c, 30);
    list.Add(a, 10);
    list.Add(a, 10);
    list.Add(b, 20);
    std::vector<int> seen;
    list.ForEach([&](Item& i) {
        seen.push_back(i.v);
        if (i.v == 1) {
            list.Remove(20);
            list.Add(d, 5);  // new during the pass: next pass, but in key order
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    seen.clear();
    list.ForEach([&](Item& i) { seen.push_back(i.v); });
    EXPECT_EQ(seen, (std::vector<int>{4, 1, 3}));
    EXPECT_EQ(list.size(), 3u);
    // Removing an unknown key must leave the list as it was.
    list.Remove(99);
    EXPECT_TRUE(list.Contains(30));
    EXPECT_FALSE(list.Contains(20));
}

}  // namespace
}  // namespace engine
