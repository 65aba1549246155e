/*
 * Puts three kinds of single-instance component through a live engine world and checks which
 * object their lookup answers at each stage of its life. Each test builds objects with
 * AddComponent, which runs their enable or wake step at once, and then steps frames, loads scenes
 * or quits. Removal takes effect after a stepped frame, so the tests hold engine references to see
 * whether an object is gone. The registered kind also has a quit flag for each type, and a helper
 * component reads it from inside shutdown.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GlobalGameManager.h"
#include "core/PersistentSingletonBase.h"
#include "core/Singleton.h"
#include "core/SingletonBase.h"
#include "engine/core/Engine.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::Ref;

// A registered manager that records its callbacks and what `Instance()` answers inside them.
class CountingManager : public Singleton<CountingManager> {
public:
    int enableCallbacks = 0;
    int quitCallbacks = 0;
    bool instanceWasSelfInCallback = false;
    void OnEnableCallback() override {
        ++enableCallbacks;
        // Asking from inside the callback shows that registration is finished before the callback
        // runs, so an override may already use the shared instance.
        instanceWasSelfInCallback = Instance() == this;
    }
    void OnApplicationQuitCallback() override { ++quitCallbacks; }
};

// Created after the managers, so its quit hook runs after theirs, while every object still exists.
class QuitProbe : public engine::MonoBehaviour {
public:
    // Each default is the opposite of what the quit test expects, so a hook that never ran cannot
    // look like a pass.
    struct Seen {
        bool ran = false;
        bool instanceAnswered = true;
        bool managerAlive = false;
        int countingQuitCallbacks = -1;
    };
    Ref<GlobalGameManager> manager;
    Ref<CountingManager> counting;
    // Points at a local of the test. It must be set before the quit starts and outlive it, because
    // the hook writes through it unchecked. Keeping the results outside the component lets the
    // test read them without touching the probe afterwards.
    Seen* seen = nullptr;
    void OnApplicationQuit() override {
        seen->ran = true;
        seen->instanceAnswered = Singleton<GlobalGameManager>::Instance() != nullptr;
        seen->managerAlive = static_cast<bool>(manager);
        // A lost reference gives -1, which stays distinct from 0, a manager that is alive but has
        // not had its quit callback yet.
        seen->countingQuitCallbacks = counting ? counting->quitCallbacks : -1;
    }
};

class SingletonTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

// The scene is registered with an empty builder, so loading it adds nothing, and whatever is still
// there afterwards was carried over. The reference goes empty if the manager is destroyed, which a
// raw pointer would not show.
TEST_F(SingletonTest, TheFirstEnabledObjectRegistersOnceAndSurvivesSceneLoads) {
    engine::SceneManager::RegisterScene("CoreEmptyScene", [] {});
    auto* manager = GameObject::Create("Counting")->AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::Instance(), manager);
    EXPECT_EQ(manager->enableCallbacks, 1);
    EXPECT_TRUE(manager->instanceWasSelfInCallback) << "the lock is released before the callback";
    Ref<CountingManager> ref(manager);
    world.LoadScene("CoreEmptyScene");
    EXPECT_TRUE(ref);
    EXPECT_EQ(manager->gameObject().scene().name(), "DontDestroyOnLoad");
}

TEST_F(SingletonTest, ARegisteredManagerDisabledAndEnabledAgainStays) {
    auto* manager = GameObject::Create("Counting")->AddComponent<CountingManager>();
    Ref<CountingManager> ref(manager);
    // Enabling can be undone on the component or on its object, and both routes run here. Neither
    // may be taken for a second copy, which would destroy the manager, and neither may repeat the
    // callback.
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    manager->gameObject().SetActive(false);
    manager->gameObject().SetActive(true);
    world.StepFrames(1);
    ASSERT_TRUE(ref);
    EXPECT_EQ(CountingManager::Instance(), manager);
    EXPECT_EQ(manager->enableCallbacks, 1) << "the callback belongs to the registration";
}

// The child is attached before the manager is added, so it is part of the object that gets
// rejected. The callback count is read before the next frame, while the rejected copy can still be
// read, and the references then show that parent and child both went.
TEST_F(SingletonTest, ALaterCopyDestroysItsWholeObjectWithoutItsCallback) {
    auto* first = GameObject::Create("First")->AddComponent<CountingManager>();
    GameObject* copyObject = GameObject::Create("Copy");
    GameObject* copyChild = GameObject::Create("CopyChild", &copyObject->transform());
    auto* copy = copyObject->AddComponent<CountingManager>();
    EXPECT_EQ(copy->enableCallbacks, 0);
    Ref<GameObject> copyRef(copyObject), childRef(copyChild);
    world.StepFrames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(CountingManager::Instance(), first);
}

TEST_F(SingletonTest, ADestroyedManagerIsNotHandedOutAndTheNextOneRegisters) {
    auto* first = GameObject::Create("First")->AddComponent<CountingManager>();
    engine::Destroy(&first->gameObject());
    // Destruction is carried out during this frame. After it the registration must count as empty,
    // otherwise the next manager would be rejected as a copy of a dead one.
    world.StepFrames(1);
    EXPECT_EQ(CountingManager::Instance(), nullptr);
    auto* next = GameObject::Create("Next")->AddComponent<CountingManager>();
    world.StepFrames(1);
    EXPECT_EQ(CountingManager::Instance(), next);
    EXPECT_EQ(next->enableCallbacks, 1);
}

// Two managers and then the probe are created, in that order, so the probe looks at a moment when
// both managers have had their quit hook but still exist. It sees a live reference and an empty
// instance together, which shows that the quit flag, not destruction, hides the manager.
TEST_F(SingletonTest, AfterQuitBeganInstanceAnswersNoneWhileTheObjectStillExists) {
    auto* manager = GameObject::Create("Global")->AddComponent<GlobalGameManager>();
    auto* counting = GameObject::Create("Counting")->AddComponent<CountingManager>();
    auto* probe = GameObject::Create("Probe")->AddComponent<QuitProbe>();
    QuitProbe::Seen seen;
    probe->manager = manager;
    probe->counting = counting;
    probe->seen = &seen;
    ASSERT_EQ(Singleton<GlobalGameManager>::Instance(), manager);

    world.engine().Quit();

    ASSERT_TRUE(seen.ran);
    EXPECT_TRUE(seen.managerAlive);
    EXPECT_FALSE(seen.instanceAnswered);
    EXPECT_EQ(seen.countingQuitCallbacks, 1);
    EXPECT_TRUE(Singleton<GlobalGameManager>::Quitting());
}

TEST_F(SingletonTest, QuitFlagsArePerTypeAndLastOneRun) {
    auto* manager = GameObject::Create("Global")->AddComponent<GlobalGameManager>();
    auto* counting = GameObject::Create("Counting")->AddComponent<CountingManager>();
    // Calling the hook directly ends just one type. The other manager still answers, so the flag
    // cannot be shared between the instantiations of the template.
    manager->OnApplicationQuit();
    EXPECT_EQ(Singleton<GlobalGameManager>::Instance(), nullptr);
    EXPECT_EQ(CountingManager::Instance(), counting);

    // The flag has to be cleared here, or the manager created next would exist without ever being
    // answered.
    world.Restart();
    EXPECT_FALSE(Singleton<GlobalGameManager>::Quitting()) << "a new run starts with the flag down";
    auto* next = GameObject::Create("Global")->AddComponent<GlobalGameManager>();
    EXPECT_EQ(Singleton<GlobalGameManager>::Instance(), next);
}

// --- SingletonBase ---------------------------------------------------------------------------------------

// Keeps the default wake step: persistent, later copies destroyed.
class PersistentBase : public SingletonBase<PersistentBase> {};

// Replaces the wake step, so it stays a scene object found by lookup.
class SceneBase : public SingletonBase<SceneBase> {
public:
    void Awake() override {}
};

// Asks for the instance while waking, before the object it finds has woken itself.
class EarlyAsker : public engine::MonoBehaviour {
public:
    // Static, so the test can read the answer without finding the asking object. As a reference it
    // goes empty if the object it found is destroyed.
    static inline Ref<PersistentBase> answered;
    void Awake() override { answered = PersistentBase::Instance(); }
};

// The first lookup finds nothing, and that result must not be remembered: the same call has to
// find the object created right after it.
TEST_F(SingletonTest, BaseLookupAnswersNoneUntilAnObjectExists) {
    EXPECT_EQ(SceneBase::Instance(), nullptr);
    auto* object = GameObject::Create("Scene")->AddComponent<SceneBase>();
    EXPECT_EQ(SceneBase::Instance(), object);
}

// Each scene brings its own object and the load removes the previous one. The stored instance
// therefore has to be looked up again after the second load, giving "A" first and then "B" from
// the new scene.
TEST_F(SingletonTest, BaseWithAReplacedWakeStepFollowsTheScene) {
    engine::SceneManager::RegisterScene("CoreBaseA", [] { GameObject::Create("A")->AddComponent<SceneBase>(); });
    engine::SceneManager::RegisterScene("CoreBaseB", [] { GameObject::Create("B")->AddComponent<SceneBase>(); });
    world.LoadScene("CoreBaseA");
    ASSERT_NE(SceneBase::Instance(), nullptr);
    EXPECT_EQ(SceneBase::Instance()->gameObject().name(), "A");
    world.LoadScene("CoreBaseB");
    ASSERT_NE(SceneBase::Instance(), nullptr);
    EXPECT_EQ(SceneBase::Instance()->gameObject().name(), "B");
    EXPECT_EQ(SceneBase::Instance()->gameObject().scene().name(), "CoreBaseB");
}

TEST_F(SingletonTest, BaseDefaultWakeKeepsTheFirstAcrossScenesAndDestroysCopies) {
    engine::SceneManager::RegisterScene("CorePersistA", [] { GameObject::Create("A")->AddComponent<PersistentBase>(); });
    engine::SceneManager::RegisterScene("CorePersistB", [] { GameObject::Create("B")->AddComponent<PersistentBase>(); });
    world.LoadScene("CorePersistA");
    PersistentBase* first = PersistentBase::Instance();
    ASSERT_NE(first, nullptr);
    world.LoadScene("CorePersistB");
    // The copy from the second scene is rejected when it wakes and is gone after this frame.
    // Searching by name and counting by type both confirm that a single object remains.
    world.StepFrames(1);
    EXPECT_EQ(PersistentBase::Instance(), first);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<PersistentBase>().size(), 1u);
}

// The asker is created first, so it wakes first and its lookup stores an object whose own wake
// step is still to come. That step then finds an instance already stored and must recognise it as
// itself. Treating every stored instance as a rival would make the object destroy itself.
TEST_F(SingletonTest, BaseObjectStoredByALookupBeforeItsWakeIsNotTakenForACopy) {
    engine::SceneManager::RegisterScene("CoreEarlyLookup", [] {
        GameObject::Create("Asker")->AddComponent<EarlyAsker>();
        GameObject::Create("Base")->AddComponent<PersistentBase>();
    });
    world.LoadScene("CoreEarlyLookup");
    world.StepFrames(1);
    ASSERT_TRUE(EarlyAsker::answered) << "the lookup found the object before it woke";
    EXPECT_EQ(PersistentBase::Instance(), EarlyAsker::answered.get());
    EXPECT_EQ(PersistentBase::Instance()->gameObject().scene().name(), "DontDestroyOnLoad");
}

// --- PersistentSingletonBase -----------------------------------------------------------------------------

class Analytics : public PersistentSingletonBase<Analytics> {};

// The copy is held by its object, since the whole object has to go and not just the component.
// Once the first one is destroyed too, the lookup must answer null and not a dangling pointer.
TEST_F(SingletonTest, PersistentBaseKeepsTheFirstAndForgetsItOnceDestroyed) {
    auto* first = GameObject::Create("First")->AddComponent<Analytics>();
    Ref<GameObject> copy(GameObject::Create("Copy"));
    copy->AddComponent<Analytics>();
    world.StepFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(Analytics::Instance(), first);
    EXPECT_EQ(first->gameObject().scene().name(), "DontDestroyOnLoad");
    engine::Destroy(&first->gameObject());
    world.StepFrames(1);
    EXPECT_EQ(Analytics::Instance(), nullptr);
}

}  // namespace
