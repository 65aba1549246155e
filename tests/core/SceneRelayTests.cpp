/*
 * Checks small scene components that pass on enable, disable, trigger and button moments to bound
 * listeners, or that switch, destroy, copy or detach objects. Each test builds its objects in an
 * empty world, sets a component's fields through Wired or directly, then drives it with SetActive,
 * direct calls or stepped frames. The relay tests collect named entries in one shared log, so a
 * single comparison covers both order and count. Fields that a component reads as it wakes or is
 * enabled have to be filled inside the Wired callback, since setting them afterwards would be too
 * late.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Checkpoint.h"
#include "core/offparticles.h"
#include "core/On_Collider.h"
#include "core/AnimationEventReciever.h"
#include "core/KilometersHandler.h"
#include "core/GlobalGameManager.h"
#include "core/ShowBannerAdOnEnable.h"
#include "core/ShowHideMediumRectBanner.h"
#include "core/ShopPanelHandler.h"
#include "core/NewArrow.h"
#include "core/EnableDisableCP.h"
#include "core/EnableGivenObjectOnAwake.h"
#include "core/EnableDisableGivenObjects.h"
#include "core/DestroyObjectsOnStart.h"
#include "core/DisableObjectBasedOnMode.h"
#include "core/DestroyModeRelatedObjectsIfNotSelected.h"
#include "core/Get_ActivePlayer.h"
#include "core/UnParent.h"
#include "core/InstantiateEnvironment.h"
#include "core/OnEnableDisableRelay.h"
#include "core/OnEnableDisableDelayRelay.h"
#include "core/InvokeGivenEvent.h"
#include "core/DelayedEnable.h"
#include "core/EnableDisable.h"
#include "core/OnEvent.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/PlayerPrefs.h"
#include "quests/QuestsManager.h"
#include "tests/core/ComponentTestKit.h"
#include "tests/core/MenuTestKit.h"

namespace {

using comptest::Object;
using comptest::Wired;
using engine::GameObject;
using Strings = std::vector<std::string>;

// Holds the world and the log that listeners write to. Members are destroyed in reverse order of
// declaration, so the world goes first and the log is still there for disable and destroy events
// raised during teardown.
class SceneRelayTest : public ::testing::Test {
protected:
    Strings log;  // outlives the world: relays still run while it tears down
    engine::testing::World world;

    // Builds a listener that appends its own copy of the text to the log. It captures the fixture
    // pointer, so it must not be called after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(SceneRelayTest, LifeMomentRelaysRunTheirListsInOrder) {
    // The listeners are added in the callback, before the object goes live. That is why the very
    // first enable already shows up in the log.
    auto* relay = Wired<OnEnableDisableRelay>("Relay", [this](OnEnableDisableRelay& r) {
        r.onEnableEvent.AddListener(Note("enable"));
        r.onDisableEvent.AddListener(Note("disable"));
    });
    auto* moments = Wired<OnEvent>("Moments", [this](OnEvent& e) {
        e.start.AddListener(Note("start"));
        e.onEnable.AddListener(Note("on enable"));
        e.onDisable.AddListener(Note("on disable"));
        e.onDestroy.AddListener(Note("on destroy"));
    });
    // Both enable entries are logged during wiring, and start follows only when a frame runs.
    world.StepFrames(1);
    relay->gameObject().SetActive(false);
    moments->gameObject().SetActive(false);
    // A second enable logs "on enable" again but no second "start".
    moments->gameObject().SetActive(true);
    // The immediate form finishes before the log is compared. The object is active at this point,
    // so its destruction first logs "on disable" and then "on destroy".
    engine::DestroyImmediate(&moments->gameObject());
    EXPECT_EQ(log, (Strings{"enable", "on enable", "start", "disable", "on disable", "on enable", "on disable",
                            "on destroy"}));
}

TEST_F(SceneRelayTest, DelayRelayRunsOnlyAfterAWholeEnabledDelay) {
    auto* relay = Wired<OnEnableDisableDelayRelay>("Relay", [this](OnEnableDisableDelayRelay& r) {
        // The delay is 2 s, and the steps below stop just short of it and just past it.
        r.delay = 2;
        r.onEnableEvent.AddListener(Note("after delay"));
        r.onDisableEvent.AddListener(Note("disable"));
    });
    // Only half of the delay has passed when the object is switched off.
    world.AdvanceSeconds(1.0f);
    relay->gameObject().SetActive(false);
    EXPECT_EQ(log, (Strings{"disable"})) << "disable runs at once";
    // Three more seconds go well past the one second that was left, so a delay that kept running
    // while disabled would show here.
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(log, (Strings{"disable"})) << "the cut-short enable never fires";

    relay->gameObject().SetActive(true);  // restarts the delay
    // 1.9 s after the second enable nothing may have fired. Had the first second been carried
    // over, the event would have come after 1 s. The next 0.2 s brings the total to 2.1 s, just
    // over the delay.
    world.AdvanceSeconds(1.9f);
    EXPECT_EQ(log.size(), 1u);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(log, (Strings{"disable", "after delay"}));
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(log.size(), 2u) << "once per enable";
}

TEST_F(SceneRelayTest, StartOnlyRelaysFireOnceAcrossReenables) {
    auto* once = Wired<EnableDisable>("Once", [this](EnableDisable& e) { e.WhenEnable.AddListener(Note("start")); });
    auto* given = GameObject::Create("Given")->AddComponent<InvokeGivenEvent>();
    given->InvokeEvent();  // nothing bound: harmless
    given->Event.AddListener(Note("invoked"));
    world.StepFrames(1);
    // Each round steps a frame after the re-enable, because start runs in a frame and a repeated
    // one would otherwise go unseen.
    for (int i = 0; i < 3; ++i) {
        once->gameObject().SetActive(false);
        once->gameObject().SetActive(true);
        world.StepFrames(1);
    }
    given->InvokeEvent();
    // "invoked" appears once, since the first InvokeEvent call ran before its listener was bound.
    EXPECT_EQ(log, (Strings{"start", "invoked"}));
}

TEST_F(SceneRelayTest, DelayedEnableWaitsScaledSeconds) {
    GameObject* hidden = Object("Hidden", false);
    Wired<DelayedEnable>("Delayed", [&](DelayedEnable& d) { d.objectToEnable = hidden; });
    // The component's own delay is left as it is. One second counts before the pause, the five
    // paused seconds add nothing, and 1.9 s more makes 2.9 s with the object still hidden. Another
    // 0.2 s makes 3.1 s and it is shown, so the delay lies around 3 scaled seconds.
    world.AdvanceSeconds(1.0f);
    engine::Time::SetTimeScale(0.0f);
    world.AdvanceSeconds(5.0f);
    EXPECT_FALSE(hidden->activeSelf()) << "paused time holds it";
    engine::Time::SetTimeScale(1.0f);
    world.AdvanceSeconds(1.9f);
    EXPECT_FALSE(hidden->activeSelf());
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(hidden->activeSelf());
}

// Time scale and listener volume are global to the engine, so each setter is read back from there.
// The order leaves both at 1 at the end.
TEST_F(SceneRelayTest, OnEventBindingsSetTimeScaleAndVolume) {
    auto* e = GameObject::Create("E")->AddComponent<OnEvent>();
    e->TimescaleZero();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    e->TimescaleOne();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    e->AudiolistenerVolumeZero();
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    e->AudiolistenerVolumeOne();
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(SceneRelayTest, RenavigateAimsThePlayerArrowAtTheFifthIndicator) {
    auto* e = GameObject::Create("E")->AddComponent<OnEvent>();
    e->RenavigatePlayerArrow();  // no quest manager: nothing happens

    // The arrow starts hidden so that the call's effect of showing it can be seen.
    GameObject* arrow = Object("Arrow", false);
    auto* pointer = arrow->AddComponent<NewArrow>();
    std::vector<GameObject*> indicators;
    for (int i = 0; i < 6; ++i) indicators.push_back(Object("Indicator" + std::to_string(i)));
    auto* sideQuests = GameObject::Create("QuestsManager")->AddComponent<QuestsManager>();
    sideQuests->playerNavigationArrow = arrow;
    // Three entries have no index 4. The arrow must still be shown, but its target has to stay
    // empty instead of reading past the end of the list.
    sideQuests->navigationIndicators.assign(indicators.begin(), indicators.begin() + 3);
    e->RenavigatePlayerArrow();
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_FALSE(pointer->target) << "too few indicators: no target";
    // Six entries put the fifth at index 4 and the last at index 5, which tells a fixed position
    // apart from "take the last one".
    sideQuests->navigationIndicators.assign(indicators.begin(), indicators.end());
    e->RenavigatePlayerArrow();
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_EQ(pointer->target.get(), &indicators[4]->transform());
}

TEST_F(SceneRelayTest, CheckpointLogsForAnyCollider) {
    int activations = 0;
    auto* cp = GameObject::Create("Checkpoint")->AddComponent<Checkpoint>();
    GameObject* tagged = GameObject::Create("Hero");
    tagged->SetTag("Player");
    GameObject* untagged = GameObject::Create("Crate");
    cp->OnTriggerEnter(*untagged->AddComponent<engine::BoxCollider>());  // no callback set yet
    EXPECT_TRUE(engine::Debug::CapturedContains("Activate"));
    cp->CheckpointActivated = [&] { ++activations; };
    // The callback was set after the first contact, so only these two contacts count. One collider
    // is tagged and the other is not, and both must call it.
    cp->OnTriggerEnter(*tagged->AddComponent<engine::BoxCollider>());
    cp->OnTriggerEnter(*untagged->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(activations, 2);
}

TEST_F(SceneRelayTest, PlayerContactTogglesReactOnlyToThePlayer) {
    struct Case {
        const char* tag;
        bool reacts;
    };
    for (const Case& c : {Case{"Player", true}, Case{"NPC", false}}) {
        SCOPED_TRACE(c.tag);
        GameObject* visitor = GameObject::Create("Visitor");
        visitor->SetTag(c.tag);
        auto* box = visitor->AddComponent<engine::BoxCollider>();
        // The box starts as a trigger, so the solidifier has something to change when the visitor
        // is the player.
        box->SetIsTrigger(true);
        auto* particles = GameObject::Create("Particles")->AddComponent<offparticles>();
        auto* solidifier = GameObject::Create("Solidifier")->AddComponent<On_Collider>();
        // Both handlers get the same collider. For the player, the particles object switches
        // itself off and the other component clears the trigger flag on the visitor's own box. For
        // any other tag neither changes.
        particles->OnTriggerEnter(*box);
        solidifier->OnTriggerEnter(*box);
        EXPECT_EQ(particles->gameObject().activeSelf(), !c.reacts);
        EXPECT_EQ(box->isTrigger(), !c.reacts);
    }
}

TEST_F(SceneRelayTest, AnimationEventEnablesTheBoxColliderAbove) {
    GameObject* body = GameObject::Create("Body");
    auto* box = body->AddComponent<engine::BoxCollider>();
    box->SetEnabled(false);
    // The receiver sits on a child while the collider is on its parent, so the handler has to look
    // upwards to find it.
    GameObject* hand = GameObject::Create("Hand", &body->transform());
    hand->AddComponent<AnimationEventReciever>();
    // The handler is reached by its name as a string. Renaming it in the component would break
    // this call without any compile error.
    hand->SendMessage("EnableCollider");
    EXPECT_TRUE(box->enabled());

    auto* km = GameObject::Create("Km")->AddComponent<KilometersHandler>();
    km->onEnter();
    EXPECT_TRUE(km->ISinMovement);
    km->onExit();
    EXPECT_FALSE(km->ISinMovement);
}

TEST_F(SceneRelayTest, TheOldBannerHookShowsNoBannerEvenWithTheAdLayerUp) {
    // With the ad layer in place, a load count of zero means that the component did not ask, not
    // that there was nobody to ask.
    menutest::AdDouble ads;
    auto* ad = GameObject::Create("Ad")->AddComponent<ShowBannerAdOnEnable>();
    world.StepFrames(3);
    // Switching off and on gives the component a second enable, in case only a later one would
    // request a banner.
    ad->gameObject().SetActive(false);
    ad->gameObject().SetActive(true);
    world.StepFrames(1);
    using platform::ads::AdFormat;
    for (AdFormat f : {AdFormat::Banner, AdFormat::MediumRectangle})
        EXPECT_EQ(ads.sim().loads(platform::ads::Network::AdMob, f), 0);
    // Nothing is checked afterwards. The call only has to return when there is no gift manager to
    // hand the press to.
    GameObject::Create("Shop")->AddComponent<ShopPanelHandler>()->doubleOrNothingButtonPressed();  // no gift manager
}

// Adds nothing of its own. It groups the object switching tests under another name while sharing
// the same world and log.
class ObjectToggleTest : public SceneRelayTest {};

TEST_F(ObjectToggleTest, SelectedRobotActivatesOnlyAnIndexInRange) {
    struct Case {
        int pref;
        int activated;  // -1: none
    };
    // With three robots the valid indexes are 0 to 2. Index 3 is one past the end and -1 is below
    // the start, and both must leave every robot off.
    const Case cases[] = {{0, 0}, {2, 2}, {3, -1}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pref);
        // The choice has to be saved before the picker is wired, because the picker acts while it
        // comes alive and no frame is stepped before the check.
        engine::PlayerPrefs::SetInt("SelectedRobot", c.pref);
        std::vector<GameObject*> robots = {Object("R0", false), Object("R1", false), Object("R2", false)};
        Wired<Get_ActivePlayer>("Picker", [&](Get_ActivePlayer& g) {
            for (GameObject* r : robots) g.player.push_back(r);
        });
        for (int i = 0; i < 3; ++i) EXPECT_EQ(robots[static_cast<std::size_t>(i)]->activeSelf(), i == c.activated) << i;
    }
}

TEST_F(ObjectToggleTest, ModeToggleActsOnlyWithTheGlobalManagerInThatMode) {
    // This part has to come before the global manager is created, as it covers the case where none
    // exists.
    auto* keep = Wired<DisableObjectBasedOnMode>("NoGlobal", [](DisableObjectBasedOnMode& d) {
        d.mode = CurrentMode::CAREER;
    });
    EXPECT_TRUE(keep->gameObject().activeSelf()) << "no global manager in the scene";

    auto* global = GameObject::Create("Global")->AddComponent<GlobalGameManager>();
    global->currentGameMode = CurrentMode::OPENWORLD;
    struct Case {
        CurrentMode mode;
        bool staysActive;
    };
    for (const Case& c : {Case{CurrentMode::OPENWORLD, false}, Case{CurrentMode::CAREER, true}}) {
        // A fresh object is wired for each mode and switches itself off as it comes alive. Its own
        // mode has to equal the manager's OPENWORLD for that, so the CAREER one stays on.
        auto* d = Wired<DisableObjectBasedOnMode>("Moded", [&](DisableObjectBasedOnMode& m) { m.mode = c.mode; });
        EXPECT_EQ(d->gameObject().activeSelf(), c.staysActive) << static_cast<int>(c.mode);
    }
}

TEST_F(ObjectToggleTest, ModeRelatedObjectsOfTheOtherModeAreDestroyed) {
    auto* global = GameObject::Create("Global")->AddComponent<GlobalGameManager>();
    for (CurrentMode mode : {CurrentMode::CAREER, CurrentMode::OPENWORLD}) {
        SCOPED_TRACE(static_cast<int>(mode));
        global->currentGameMode = mode;
        // Held as Ref because a Ref turns false once its object is destroyed, whereas a raw
        // pointer would be left dangling and could not be tested.
        engine::Ref<GameObject> career = Object("Career");
        engine::Ref<GameObject> open = Object("Open");
        Wired<DestroyModeRelatedObjectsIfNotSelected>("Chooser", [&](DestroyModeRelatedObjectsIfNotSelected& d) {
            // The null entries represent empty slots in the lists, which must be passed over
            // without stopping the rest.
            d.careerModeObjects = {career, nullptr};
            d.openWorldModeObjects = {open, nullptr};
        });
        world.StepFrames(1);
        EXPECT_EQ(static_cast<bool>(career), mode == CurrentMode::CAREER);
        EXPECT_EQ(static_cast<bool>(open), mode == CurrentMode::OPENWORLD);
    }
}

TEST_F(ObjectToggleTest, CompanionSwitchTouchesOnlyObjectsInactiveInTheHierarchy) {
    GameObject* active = Object("Active");
    GameObject* inactive = Object("Inactive", false);
    GameObject* parent = Object("Parent", false);
    // The child's own flag is on, yet it is inactive in the hierarchy because of its parent. That
    // combination separates the two ways of asking whether an object is active.
    GameObject* underInactive = Object("Child", true, &parent->transform());
    auto* toggler = GameObject::Create("Toggler")->AddComponent<EnableDisableGivenObjects>();
    toggler->objectsList = {active, inactive, underInactive, nullptr};

    // Only objects that are inactive in the hierarchy are touched. The active one is therefore not
    // switched off, while the child loses its own flag.
    toggler->EnableObjects(false);
    EXPECT_TRUE(active->activeSelf()) << "active ones stay";
    EXPECT_FALSE(inactive->activeSelf());
    EXPECT_FALSE(underInactive->activeSelf()) << "under an inactive parent: switched off";

    // The child gets its own flag back but stays inactive in the hierarchy, since the parent is
    // not in the list and remains off.
    toggler->EnableObjects(true);
    EXPECT_TRUE(active->activeSelf());
    EXPECT_TRUE(inactive->activeSelf());
    EXPECT_TRUE(underInactive->activeSelf());
    EXPECT_FALSE(underInactive->activeInHierarchy());
}

TEST_F(ObjectToggleTest, EnvironmentIsCopiedOnEveryEnable) {
    // The builder renames and moves the root. The name is used to find the copies, and the
    // position shows whether they keep the place the prefab gave them.
    engine::Prefab environment{"Environment", [](GameObject& root) {
                                   root.SetName("EnvironmentCopy");
                                   root.transform().SetPosition({1, 2, 3});
                               }};
    GameObject* holder = Object("Holder");
    // The spawner sits under a holder on purpose, so a copy that was parented to it or to the
    // holder would be noticed.
    auto* spawner = Wired<InstantiateEnvironment>(
        "Spawner", [&](InstantiateEnvironment& s) { s.environment = environment; }, &holder->transform());
    // Wiring already enabled the spawner once, and two more rounds make three enables and so three
    // copies.
    for (int i = 0; i < 2; ++i) {
        spawner->gameObject().SetActive(false);
        spawner->gameObject().SetActive(true);
    }
    std::vector<GameObject*> copies;
    // New objects carry the default tag, so the search takes all untagged ones and then picks out
    // the copies by name.
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Untagged"))
        if (go->name() == "EnvironmentCopy") copies.push_back(go);
    ASSERT_EQ(copies.size(), 3u);
    for (GameObject* copy : copies) {
        EXPECT_EQ(copy->transform().parent(), nullptr);
        EXPECT_TRUE(copy->transform().position() == (engine::Vector3{1, 2, 3}));
    }
}

TEST_F(ObjectToggleTest, SmallTogglesDoTheirOneThing) {
    GameObject* icon = Object("Icon");
    // The icon is hidden when this component is enabled and shown again when it is disabled.
    auto* cp = Wired<EnableDisableCP>("CP", [&](EnableDisableCP& c) { c.CpIcon = icon; });
    EXPECT_FALSE(icon->activeSelf());
    cp->gameObject().SetActive(false);
    EXPECT_TRUE(icon->activeSelf());

    GameObject* hidden = Object("Hidden", false);
    Wired<EnableGivenObjectOnAwake>("Waker", [&](EnableGivenObjectOnAwake& w) { w.objectToEnable = hidden; });
    EXPECT_TRUE(hidden->activeSelf());

    engine::Ref<GameObject> first = Object("First");
    engine::Ref<GameObject> second = Object("Second");
    auto* destroyer = Wired<DestroyObjectsOnStart>(
        "Destroyer", [&](DestroyObjectsOnStart& d) { d.listOfObjectTODestroy = {first, nullptr}; });
    world.StepFrames(1);
    EXPECT_FALSE(first);
    // The list now holds a destroyed object, a null and a live one. The second enable has to get
    // past the first two to reach the last.
    destroyer->listOfObjectTODestroy.push_back(second);
    destroyer->gameObject().SetActive(false);
    destroyer->gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_FALSE(second) << "each enable destroys the list";

    GameObject* parent = Object("Parent");
    // The parent at x = 4 and a local offset of 1 put the child at world x = 5. Keeping the local
    // value on detaching would leave it at 1 instead.
    parent->transform().SetPosition({4, 0, 0});
    GameObject* child = Object("Child", true, &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    child->AddComponent<UnParent>();
    world.StepFrames(1);
    EXPECT_EQ(child->transform().parent(), nullptr);
    EXPECT_TRUE(child->transform().position() == (engine::Vector3{5, 0, 0}));
}

}  // namespace
