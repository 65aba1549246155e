// The quest instance: its opening sequence by mode, the cut-scene start and end, the played key, the route
// between the quest vehicle and the location, and its repeated calls.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "city/QuestDriveableVehicle.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/physics/Rigidbody.h"
#include "hero/PlayerManager.h"
#include "quests/mapPathCreator.h"
#include "tests/quests/QuestTestKit.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Create it after the scene is activated and before the quest is enabled, so that it records only
// the quest's own opening. The callbacks hold this, so a probe must not be copied or moved, and
// the counters are declared first so that they exist before the subscriptions.
struct OpeningProbe {
    int startCalculations = 0;
    std::vector<bool> cutsceneEvents;
    engine::Subscription a = QuestScript::startCalculationEvent.Subscribe([this] { ++startCalculations; });
    engine::Subscription b = QuestScript::cutsceneEnabledEvent.Subscribe(
        [this](QuestCutsceneObject*, bool on) { cutsceneEvents.push_back(on); });
};

// A quest object (inactive until `Enable`) with a location marker and, when asked, one cut-scene of `seconds`.
struct QuestObject {
    GameObject* go = GameObject::Create("TowerQuest");
    QuestScript* quest = nullptr;
    GameObject* cutscene = nullptr;

    // Builds one of three shapes: zero seconds gives a quest with no cut-scene, a positive length
    // gives a full one, and withCutsceneObject = false gives a bare record with neither object nor
    // timeline.
    explicit QuestObject(double seconds = 0.0, bool withCutsceneObject = true) {
        // Off before the component is added, so all the fields below are in place before Enable
        // lets the opening run.
        go->SetActive(false);
        quest = go->AddComponent<QuestScript>();
        quest->questLocation = &GameObject::Create("At", &go->transform())->transform();
        quest->questTargetLocation = GameObject::Create("Marker", &go->transform());
        quest->questTargetLocation->SetActive(false);
        quest->enableLocationAfterCutscene = true;
        if (seconds <= 0.0) return;
        QuestCutsceneObject record;
        record.prefName = "Cut";
        if (withCutsceneObject) {
            cutscene = GameObject::Create("Cutscene", &go->transform());
            // Starts hidden, so finding it active later shows that the quest switched it on.
            cutscene->SetActive(false);
            auto* director = cutscene->AddComponent<engine::PlayableDirector>();
            auto asset = std::make_shared<engine::TimelineAsset>();
            asset->duration = seconds;
            director->SetAsset(asset);
            record.cutscene = cutscene;
            record.timeLine = director;
        }
        // The record is a local, so tests must look at the entry in the quest's list, where the
        // key is rewritten and the played state is read.
        quest->questCutscenesList.push_back(record);
    }
    void Enable() { go->SetActive(true); }
};

TEST(QuestScriptOpening, RunsByModeAndCutscenes) {
    struct Case {
        const char* name;
        CurrentMode mode;
        bool weaponDone;
        double cutscene;
        int startCalculationsAtOnce;
        bool locationLater;  // the after-cut-scene dialogue ran within the case's time
    };
    // The weapon key matters in career mode: with it set, the calculation does not start and the
    // location stays off; without it, the calculation starts at once even though there is a
    // cut-scene.
    const Case cases[] = {
        {"open world without cut-scenes", CurrentMode::OPENWORLD, true, 0.0, 1, true},
        {"open world with a cut-scene", CurrentMode::OPENWORLD, true, 2.0, 0, true},
        {"career, weapon-equip quest done", CurrentMode::CAREER, true, 2.0, 0, false},
        {"career, weapon-equip quest not done", CurrentMode::CAREER, false, 2.0, 1, true},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, declared first so that it outlives the scene, the probe and
        // the quest built in it.
        engine::testing::World world;
        // Written on each pass, the 0 as well, so the value from the case before cannot carry
        // over.
        PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", c.weaponDone ? 1 : 0);
        quest_test::QuestScene scene;
        scene.Build(1, c.mode);
        scene.Activate(world);
        OpeningProbe probe;
        QuestObject object(c.cutscene);
        object.Enable();
        world.StepFrames(1);
        EXPECT_EQ(probe.startCalculations, c.startCalculationsAtOnce) << c.name;
        if (object.cutscene) {
            EXPECT_TRUE(object.cutscene->activeSelf()) << c.name;
        }
        // The length of the cut-scene plus a margin for what follows it: 2.6 s with one, 0.6 s
        // without.
        world.AdvanceSeconds(static_cast<float>(c.cutscene) + 0.6f);
        EXPECT_EQ(object.quest->canEnableLocation, c.locationLater) << c.name;
        if (c.mode == CurrentMode::OPENWORLD && object.cutscene) {
            EXPECT_FALSE(object.cutscene->activeSelf()) << c.name;
            EXPECT_EQ(probe.cutsceneEvents, (std::vector<bool>{true, false})) << c.name;
        }
        // The timeline has run out by now, yet the object is still active, because in this case
        // the quest leaves the ending to the career manager.
        if (c.mode == CurrentMode::CAREER && c.weaponDone) {
            EXPECT_TRUE(object.cutscene->activeSelf()) << "the career manager ends it: " << c.name;
        }
    }
}

// The scene is declared after the world and so goes before it. SetUp stores the weapon key as done
// ahead of building the single-quest scene, and the tests then enable their own QuestObject.
class QuestScriptTest : public ::testing::Test {
protected:
    engine::testing::World world;
    quest_test::QuestScene scene;

    void SetUp() override {
        PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        scene.Build(1);
        scene.Activate(world);
    }
};

TEST_F(QuestScriptTest, EndingACutsceneWritesThePlayedKeyAndStopsOnTheLastEntry) {
    QuestObject object(2.0);
    object.Enable();
    world.StepFrames(1);
    // A reference into the list, so it shows the state the quest writes; it would dangle if the
    // list grew.
    QuestCutsceneObject& record = object.quest->questCutscenesList.front();
    // The raw name "Cut" now has "TowerQuest0" and "Played" behind it, with the object's own name
    // inside, so equal raw names on differently named quests give different keys.
    EXPECT_EQ(record.prefName, "CutTowerQuest0Played");
    EXPECT_FALSE(record.isPlayed());
    // The 2.0 s timeline and a little more, so the cut-scene ends by itself here, not by a call.
    world.AdvanceSeconds(2.2f);
    EXPECT_TRUE(record.isPlayed());
    EXPECT_EQ(PlayerPrefs::GetInt("CutTowerQuest0Played"), 1);
    EXPECT_EQ(object.quest->currentCutsceneIndex, 0) << "the last entry stays current";
    // A repeated call on a cut-scene that has already ended leaves it hidden.
    object.quest->DisableCurrentCutscene();
    EXPECT_FALSE(object.cutscene->activeSelf());
    // The list holds one entry, so 5 is out of range and no cut-scene is marked as running.
    object.quest->EnableCutsceneAtIndex(5);
    EXPECT_FALSE(object.quest->cutsceneEnabled) << "an index outside the list names nothing";
}

TEST_F(QuestScriptTest, ARecordWithoutAnObjectOnlySetsTheFlagsAndRaisesTheEvent) {
    OpeningProbe probe;
    // The length only gets past the constructor's zero check. Without a timeline nothing ends this
    // record by itself, which is why the test calls DisableCurrentCutscene.
    QuestObject object(2.0, false);
    object.Enable();
    world.StepFrames(1);
    EXPECT_TRUE(object.quest->cutsceneEnabled);
    EXPECT_EQ(probe.cutsceneEvents, (std::vector<bool>{true}));
    world.AdvanceSeconds(0.5f);
    object.quest->DisableCurrentCutscene();
    EXPECT_FALSE(object.quest->cutsceneEnabled);
    // The default of 0 makes a missing key and an unplayed one read the same.
    EXPECT_EQ(PlayerPrefs::GetInt(object.quest->questCutscenesList.front().prefName, 0), 0) << "no played key";
}

TEST(QuestCutsceneKey, BuiltOnceHoweverManyManagersInitIt) {
    engine::testing::World world;
    QuestCutsceneObject record;
    record.prefName = "Cut";
    record.Init("TowerQuest0");
    // A second Init with the same name must leave the key alone. Extending it again would make the
    // record look under a different key from the one already written.
    record.Init("TowerQuest0");
    EXPECT_EQ(record.prefName, "CutTowerQuest0Played");
    record.SetIsPlayed();
    EXPECT_TRUE(record.isPlayed()) << "read under the key it was written with";
}

TEST_F(QuestScriptTest, TheQuestVehicleRouteWithAnEmptyPreviousHeadingKeepsTheCarProminent) {
    auto* path = GameObject::Create("Route")->AddComponent<mapPathCreator>();
    QuestObject object;
    GameObject* car = GameObject::Create("QuestCar");
    auto* vehicle = car->AddComponent<QuestDriveableVehicle>();
    object.quest->questVehicle = vehicle;
    object.Enable();
    world.StepFrames(1);
    QuestScript& quest = *object.quest;
    // Set by hand after the opening frame, putting the quest in the state of a vehicle stage
    // already under way.
    quest.activeQuestDriveableVehicle = vehicle;
    quest.makeVehicleProminent = true;
    // Asserted first because the comparison of the route's end below would also pass if both sides
    // were null.
    ASSERT_TRUE(quest.pathLocationTarget);
    ASSERT_TRUE(quest.previousHeadingText.empty());

    quest.UpdateQuestVehiclePath(true, &car->transform());
    EXPECT_EQ(path->EndTransform.get(), quest.pathLocationTarget.get()) << "seated: the route leads to the location";
    EXPECT_TRUE(quest.makeVehicleProminent) << "with no heading remembered the car stays prominent";
    // Changing the heading between two seated calls reveals whether the second one writes
    // anything; if it did, this text would be replaced.
    scene.manager->questUI.ShowHeading("A NEWER HEADING");
    quest.UpdateQuestVehiclePath(true, &car->transform());
    EXPECT_EQ(scene.manager->questUI.HeadingText(), "A NEWER HEADING") << "a seated frame repeats nothing";

    // The change from seated to out turns everything round in one call: the route's end, the
    // heading and the car's marking.
    quest.UpdateQuestVehiclePath(false, &car->transform());
    EXPECT_EQ(path->EndTransform.get(), &car->transform()) << "out again: the route leads back to the car";
    EXPECT_EQ(scene.manager->questUI.HeadingText(), "GET IN THE CAR");
    EXPECT_TRUE(vehicle->prominent);
}

TEST_F(QuestScriptTest, TheVehicleRetryStopsAloneWhileTheRifleRepeatGoesOn) {
    auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    GameObject* car = GameObject::Create("PlayerCar");
    // A non-zero start value, so that the release to 0 at the end is visible.
    car->AddComponent<engine::Rigidbody>()->SetConstraints(126);
    QuestObject object(1.0);
    object.Enable();
    world.StepFrames(1);
    object.quest->EquipRangedWeapon();
    // Runs past the one-second cut-scene, whose end sets off the search for the player's car.
    world.AdvanceSeconds(1.2f);
    ASSERT_FALSE(object.quest->cutsceneEnabled);
    // Seeing the retry active here gives the later check for its absence a meaning. The string
    // must match the scheduled name exactly, spelling included.
    EXPECT_TRUE(object.quest->IsInvoking("EnablePlayerVechicleIfNotEnabled")) << "no car yet: it retries";
    // The car appears only now, and 0.3 s is enough for the next retry to find it.
    players->activePlayerVehicle = car;
    world.AdvanceSeconds(0.3f);
    EXPECT_FALSE(object.quest->IsInvoking("EnablePlayerVechicleIfNotEnabled"));
    // The retry has to be cancelled by its own name; cancelling all the repeats of the quest would
    // end this one too.
    EXPECT_TRUE(object.quest->IsInvoking("ERW"));
    EXPECT_EQ(car->GetComponent<engine::Rigidbody>()->constraints(), 0) << "the car was released";
}

}  // namespace
