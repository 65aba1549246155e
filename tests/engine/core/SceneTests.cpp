/*
 * Drives scene loading, prefabs, preferences, quitting and tag look-ups through a World that the
 * tests step frame by frame. A scene is a builder function registered under a name, and loading it
 * runs the builder and then wakes what was built. Many expectations rest on that order: values set
 * by a builder must already be there in Awake. Objects that a load or a quit may destroy are
 * watched through Ref, or leave their story in a trace vector that the test owns.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/Recorder.h"
#include "tests/engine/testing/World.h"

namespace engine {
namespace {

class SceneTest : public ::testing::Test {
protected:
    // Runs once, before the first World is built, so the tests rely on registrations outliving
    // each World.
    static void SetUpTestSuite() {
        SceneManager::RegisterScene("TestA", [] { GameObject::Create("inA"); });
        SceneManager::RegisterScene("TestB", [] { GameObject::Create("inB"); });
    }
    testing::World world;
};

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrame) {
    struct Loader : MonoBehaviour {
        std::string sceneAfterCall;
        void Update() override {
            if (!sceneAfterCall.empty()) return;
            SceneManager::LoadScene("TestA");
            sceneAfterCall = SceneManager::GetActiveScene().name();
        }
    };
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    // The raw pointer dangles once the scene is replaced; the Ref turns false instead and can
    // still be asked.
    Ref<Loader> ref(loader);
    world.StepFrames(1);
    EXPECT_FALSE(ref) << "the old scene's objects went with it";
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestA");
    EXPECT_NE(GameObject::Find("inA"), nullptr);
    // Registering a known name again gives back its index, which is how the test learns the value
    // buildIndex should have.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(),
              SceneManager::RegisterScene("TestA", [] { GameObject::Create("inA"); }));
}

TEST_F(SceneTest, PersistentObjectsSurviveAndOthersDie) {
    world.LoadScene("TestA");
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* child = GameObject::Create("child", &keeper->transform());
    DontDestroyOnLoad(child);  // moves the whole root
    Ref<GameObject> keeperRef(keeper);
    // Taken before the load, while inA still exists, so that its end can be seen afterwards.
    Ref<GameObject> sceneObj(GameObject::Find("inA"));
    world.LoadScene("TestB");
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(sceneObj);
    // The kept root now belongs to a scene of this name rather than to TestB, yet look-ups by path
    // still reach it and its child.
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    EXPECT_NE(GameObject::Find("keeper/child"), nullptr);
}

TEST_F(SceneTest, SceneLoadedIsRaisedAfterAwakeAndBeforeStart) {
    std::vector<std::string> trace;
    // The builder holds a reference to a local vector, so nothing may load TestTrace once this
    // test has returned.
    SceneManager::RegisterScene("TestTrace", [&trace] {
        auto* r = GameObject::Create("r")->AddComponent<testing::Recorder>();
        // Set after AddComponent, and r.Awake is still recorded: inside a scene builder Awake
        // waits until the builder is done.
        r->trace = &trace;
    });
    Subscription sub = SceneManager::sceneLoaded.Subscribe(
        [&](Scene s, LoadSceneMode) { trace.push_back("loaded:" + s.name()); });
    world.LoadScene("TestTrace");
    world.StepFrames(1);
    // The frame can add more records after Start, so only the first four are pinned. The size
    // check must be an ASSERT, because the indexing below would otherwise run past the end.
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(trace[0], "r.Awake");
    EXPECT_EQ(trace[1], "r.OnEnable");
    EXPECT_EQ(trace[2], "loaded:TestTrace");
    EXPECT_EQ(trace[3], "r.Start");
    world.LoadScene("TestA");  // the recorder goes while its trace still exists
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("TestB");
    ASSERT_TRUE(op);
    // With activation held back, stepping further doesn't finish the load: after ten frames it
    // still waits at 0.9 and the old scene stays active.
    op->allowSceneActivation = false;
    world.StepFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(SceneManager::GetActiveScene().name(), "TestB");
    // Once allowed, the switch needs a single frame, and progress goes from 0.9 to 1.
    op->allowSceneActivation = true;
    world.StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestB");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingChanges) {
    world.LoadScene("TestA");
    SceneManager::LoadScene("Nowhere");
    world.StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestA");
    EXPECT_TRUE(Debug::CapturedContains("[engine] Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(SceneTest, ReloadingBuildsAFreshCopy) {
    world.LoadScene("TestA");
    Ref<GameObject> first(GameObject::Find("inA"));
    // Loading the scene that is already active isn't skipped: the old inA is destroyed and the
    // builder makes another under the same name.
    world.LoadScene("TestA");
    EXPECT_FALSE(first);
    EXPECT_NE(GameObject::Find("inA"), nullptr);
}

TEST_F(SceneTest, InstantiateRunsTheBuilderBeforeAwake) {
    struct Speed : MonoBehaviour {
        float speed = 0;
        // Three outcomes stay apart: -1 means Awake never ran, 0 that it ran before the builder
        // set speed, and 12 that it ran afterwards.
        float seenAtAwake = -1;
        void Awake() override { seenAtAwake = speed; }
    };
    Prefab prefab{"Car", [](GameObject& root) {
                      root.AddComponent<Speed>()->speed = 12;
                      GameObject::Create("Wheel", &root.transform());
                  }};
    GameObject* car = Instantiate(prefab, Vector3(1, 2, 3), Quaternion::identity);
    ASSERT_NE(car, nullptr);
    // Instantiate adds "(Clone)" to the prefab's name; PrefabRegistry::Place, tested further down,
    // keeps the name as it is.
    EXPECT_EQ(car->name(), "Car(Clone)");
    EXPECT_FLOAT_EQ(car->GetComponent<Speed>()->seenAtAwake, 12.0f);
    EXPECT_NE(car->transform().Find("Wheel"), nullptr);
    EXPECT_FLOAT_EQ(car->transform().position().y, 2.0f);
}

TEST_F(SceneTest, RegisteredPrefabsLoadByName) {
    PrefabRegistry::Register({"Crate", [](GameObject& root) { root.SetTag("Crate"); }});
    auto crate = Resources::LoadPrefab("Crate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(Instantiate(*crate)->tag(), "Crate");
    // An unknown name gives an empty result and a log line, so callers must test the result before
    // using it.
    EXPECT_FALSE(Resources::LoadPrefab("Nothing"));
    EXPECT_TRUE(Debug::CapturedContains("no prefab named 'Nothing'"));
}

TEST_F(SceneTest, PlacedPrefabsKeepTheirNameAndAreBuiltBeforeTheSceneWakes) {
    struct Speed : MonoBehaviour {
        float value = 0.0f;
        float seenAtAwake = -1.0f;
        void Awake() override { seenAtAwake = value; }
    };
    PrefabRegistry::Register({"Truck", [](GameObject& root) { root.AddComponent<Speed>(); }});
    Speed* speed = nullptr;
    SceneManager::RegisterScene("Depot", [&] {
        GameObject* truck = PrefabRegistry::Place("Truck");
        // ASSERT leaves only this lambda, not the test. The speed pointer then stays null, and the
        // second ASSERT after the load stops the test before it is used.
        ASSERT_NE(truck, nullptr);
        speed = truck->GetComponent<Speed>();
        speed->value = 30.0f;  // wiring set by the scene after the prefab is built
        EXPECT_EQ(PrefabRegistry::Place("Bus"), nullptr);
    });
    world.LoadScene("Depot");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->gameObject().name(), "Truck");
    // 30 rather than 0 shows that Awake waits for the whole scene builder, not just for the
    // prefab's own builder.
    EXPECT_FLOAT_EQ(speed->seenAtAwake, 30.0f);
    EXPECT_TRUE(Debug::CapturedContains("No prefab is registered as 'Bus'"));
}

TEST_F(SceneTest, APrefabCanChooseTheKindOfItsRoot) {
    // The third member picks the function that creates the root. The builder is left empty, so the
    // RectTransform can only have come from there.
    PrefabRegistry::Register({"Badge", [](GameObject&) {}, &GameObject::CreateWith<ui::RectTransform>});
    GameObject* badge = PrefabRegistry::Place("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(dynamic_cast<ui::RectTransform*>(&badge->transform()), nullptr);
}

TEST_F(SceneTest, PreferencesSurviveARestartAndQuitSaves) {
    PlayerPrefs::SetInt("CurrentCoins", 250);
    PlayerPrefs::SetString("name", "hero");
    // No save is asked for explicitly, so the values come back only if shutting down writes them
    // out.
    world.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentCoins"), 250);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "hero");
}

TEST_F(SceneTest, QuitCallsOnApplicationQuitThenTearsDown) {
    std::vector<std::string> trace;
    struct QuitRecorder : testing::Recorder {
        // Note is private to Recorder, so this pushes directly, without a label or a null check;
        // trace must be set before Quit.
        void OnApplicationQuit() override { trace->push_back("quit"); }
    };
    auto* r = GameObject::Create("q")->AddComponent<QuitRecorder>();
    r->trace = &trace;
    world.StepFrames(1);
    // Drops the start-up and frame records, leaving just what Quit causes.
    trace.clear();
    world.engine().Quit();
    EXPECT_EQ(trace, (std::vector<std::string>{"quit", "r.OnDisable", "r.OnDestroy"}));
}

// Look-ups by tag answer in the walk's order (loaded scenes, then the kept objects; within a scene by place),
// not in the order tags were given, and see tags, activity and destruction as they change.
TEST_F(SceneTest, TagLookupsFollowSceneOrderAsTagsAndActivityChange) {
    world.LoadScene("TestA");
    // Tagged first but moved to the kept objects, so it comes last in each list below.
    GameObject* keeper = GameObject::Create("keeper");
    keeper->SetTag("Boss");
    DontDestroyOnLoad(keeper);
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->SetTag("Boss");
    a->SetTag("Boss");  // tagged after b, but placed before it
    using List = std::vector<GameObject*>;
    EXPECT_EQ(GameObject::FindWithTag("Boss"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Boss"), (List{a, b, keeper}));
    a->SetTag("Other");
    EXPECT_EQ(GameObject::FindWithTag("Boss"), b);
    EXPECT_EQ(GameObject::FindWithTag("Other"), a);
    // Tagging a again puts it back ahead of b, by its place in the scene and not by the time of
    // tagging.
    a->SetTag("Boss");
    EXPECT_EQ(GameObject::FindWithTag("Boss"), a);
    EXPECT_EQ(GameObject::FindWithTag("Other"), nullptr);
    // Inactive objects are skipped although they keep their tag, which leaves the kept keeper as
    // the first match.
    a->SetActive(false);
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Boss"), keeper);
    // Active again, so only Destroy can explain why b is missing from the next look-up.
    b->SetActive(true);
    Destroy(b);  // gone from look-ups at once, freed at the end of the frame
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Boss"), (List{keeper}));
    world.StepFrames(1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Boss"), (List{keeper}));
    // The untagged are found by the full walk.
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), GameObject::Find("inA"));
    world.LoadScene("TestB");  // a goes with its scene
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Boss"), (List{keeper}));
}

}  // namespace
}  // namespace engine
