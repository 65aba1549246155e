// The open-world quest manager: the call cycle (first call, countdown, none in career or with all quests
// done), answering and the giver's lines, completion with its index rule, and the location and get-off
// handling by player kind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/DriveVehicleScript.h"
#include "core/HelperFunctionsTQ.h"
#include "engine/core/Time.h"
#include "hero/PlayerManager.h"
#include "platform/quest/MessageBus.h"
#include "platform/quest/TestQuestSender.h"
#include "tests/quests/QuestTestKit.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using platform::quest::TestQuestSender;
using quest_test::QuestScene;
using quest_test::Tap;

// Runs a small quest scene through stepped time and button taps, and checks what the player would
// see together with the saved preferences. Each test first writes the preferences, then builds the
// scene, then activates it, because the manager takes its starting state from them. From there a
// quest goes from call to answer to two giver lines to a spawned quest object, and a message ends
// it or reports the location. The fixture holds one world and one scene, while the table tests
// make a fresh pair for each row so that no state leaks between rows.
class QuestManagerTest : public ::testing::Test {
protected:
    // Declared before the scene, so it is constructed first and destroyed last.
    engine::testing::World world;
    QuestScene scene;

    QuestManagerScript& manager() { return *scene.manager; }
    bool CallShown() { return manager().questUI.callUIParent->activeSelf(); }
    std::string Line() { return manager().questUI.dialogueText->text; }

    // From the call to the running quest: answer and tap through both lines.
    void AnswerAndStart() {
        // The call must already be on screen, so tests run SkipToCallUI first. The first Continue
        // tap moves to the second line, the second one closes the dialogue, and the frames after
        // it let the spawned quest object announce itself.
        Tap(manager().questUI.pickCallButton.get());
        world.StepFrames(1);
        Tap(manager().questUI.dialogueContinueButton.get());
        Tap(manager().questUI.dialogueContinueButton.get());
        world.StepFrames(2);
    }
};

TEST_F(QuestManagerTest, TheFirstCallComesSixSecondsInAfterACountdownOfOneSecondSteps) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    scene.Build(3);
    scene.Activate(world);
    world.AdvanceSeconds(5.9f);
    EXPECT_FALSE(manager().questUI.nextQuestParent->activeSelf());
    std::vector<std::string> shown;
    for (int second = 0; second < 15; ++second) {
        // The first step goes from 5.9 s to 6.1 s, just past the start of the countdown. The 1 s
        // steps that follow then read each label 0.1 s after it changes, never on the edge: 15 at
        // 6.1 s, 14 at 7.1 s, down to 1 at 20.1 s.
        world.AdvanceSeconds(second == 0 ? 0.2f : 1.0f);
        shown.push_back(manager().questUI.nextQuestText->text);
        EXPECT_FALSE(CallShown()) << "still counting at " << second;
    }
    std::vector<std::string> expected;
    for (int i = 15; i >= 1; --i) expected.push_back("Next Quest In: " + std::to_string(i) + "s");
    EXPECT_EQ(shown, expected);
    world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(CallShown());
    EXPECT_FALSE(manager().questUI.nextQuestParent->activeSelf());
    EXPECT_EQ(manager().questUI.callerNameText->text, "Caller 0");
}

TEST(QuestManagerCalls, NoCallInCareerModeOrOnceAllQuestsAreComplete) {
    struct Case {
        const char* name;
        CurrentMode mode;
        int allComplete;
    };
    // Each row has a single reason for silence: career mode with quests left, or open world with
    // none left.
    for (const Case& c : {Case{"career", CurrentMode::CAREER, 0}, Case{"all complete", CurrentMode::OPENWORLD, 1}}) {
        engine::testing::World run;
        QuestScene s;
        PlayerPrefs::SetInt("AllQuestsComplete", c.allComplete);
        s.Build(3, c.mode);
        s.Activate(run);
        // Longer than the 6 s wait plus the 15 s countdown, so a call that was going to come would
        // be showing by now.
        run.AdvanceSeconds(30.0f);
        EXPECT_FALSE(s.manager->questUI.callUIParent->activeSelf()) << c.name;
        EXPECT_FALSE(s.manager->questUI.nextQuestParent->activeSelf()) << c.name;
    }
}

TEST_F(QuestManagerTest, AnsweringPlaysTheGiversLinesThenStartsItsQuest) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    scene.Build(3);
    scene.Activate(world);
    // Brings up the call at once, without the wait and the countdown; no frame is stepped before
    // the check.
    manager().SkipToCallUI();
    ASSERT_TRUE(CallShown());
    Tap(manager().questUI.pickCallButton.get());
    world.StepFrames(1);
    EXPECT_FALSE(CallShown());
    EXPECT_EQ(Line(), "first 0");
    EXPECT_EQ(manager().questUI.questGiverNameText->text, "Caller 0");
    Tap(manager().questUI.dialogueContinueButton.get());
    EXPECT_EQ(Line(), "second 0");
    EXPECT_TRUE(manager().questUI.IsDialogueShown());
    // The quest must not start while the second line is still up; only the tap that closes the
    // dialogue starts it.
    EXPECT_FALSE(manager().activeCustomQuest);
    Tap(manager().questUI.dialogueContinueButton.get());
    world.StepFrames(2);
    EXPECT_FALSE(manager().questUI.IsDialogueShown());
    ASSERT_TRUE(manager().activeCustomQuest) << "the spawned quest object announced itself";
    EXPECT_EQ(manager().activeCustomQuest->gameObject().name(), "Quest0");
}

TEST(QuestManagerCompletion, SavesTheNextIndexByTheRule) {
    struct Case {
        bool weaponDone;
        int index;
        int saved;
    };
    // 10 givers: the weapon-equip quest keeps its index, 8 goes on to 9, the last goes back to the third.
    for (const Case& c : {Case{false, 0, 0}, Case{true, 0, 1}, Case{true, 8, 9}, Case{true, 9, 2}}) {
        engine::testing::World run;
        QuestScene s;
        PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", c.weaponDone ? 1 : 0);
        PlayerPrefs::SetInt("CurrentQuestIndex", c.index);
        s.Build(10);
        s.Activate(run);
        ASSERT_EQ(s.manager->currentQuestGiverIndex, c.index);
        // Starts the quest by index without a call to answer, but the giver's two lines still have
        // to be tapped through.
        s.manager->StartQuest(c.index);
        Tap(s.manager->questUI.dialogueContinueButton.get());
        Tap(s.manager->questUI.dialogueContinueButton.get());
        run.StepFrames(2);
        QuestScript* quest = s.manager->activeCustomQuest.get();
        ASSERT_TRUE(quest) << c.index;
        platform::quest::MessageBus::Send("Killed:Leader");
        // A short step, so the check falls inside the slowed stretch. The 5 s after it let the
        // completion run to its end before the saved index is read.
        run.AdvanceSeconds(0.05f);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f) << "slow motion";
        run.AdvanceSeconds(5.0f);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentQuestIndex", -1), c.saved) << c.index;
        // Also holds for the row that began with the flag at 0, since finishing the weapon-equip
        // quest sets it.
        EXPECT_EQ(HelperFunctionsTQ::IsWeaponEquipQuestComplete(), true);
        // The weapon-equip quest has a spawner of its own outside the list, so for that row index
        // 0 of the list would be the wrong one to look at.
        platform::quest::QuestSpawner* spawner =
            c.weaponDone ? s.manager->spawnerList[static_cast<std::size_t>(c.index)].get()
                         : s.manager->weaponequipSpawner.get();
        EXPECT_TRUE(spawner->Spawned().empty()) << "despawned " << c.index;
        EXPECT_TRUE(s.manager->canStartNextQuest) << "a completion that allows a next quest opens the calls again";
    }
}

TEST_F(QuestManagerTest, TwoCompletedMessagesCompleteOnce) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    scene.Build(3);
    scene.Activate(world);
    int completions = 0;
    auto sub = QuestManagerScript::QuestCompleteEvent.Subscribe([&](QuestScript*) { ++completions; });
    manager().SkipToCallUI();
    AnswerAndStart();
    // Two messages arrive with no frame between them and a third one a second later. Had a repeat
    // counted, the index would have moved from 0 past 1.
    TestQuestSender::Send("Quest", "Completed");
    TestQuestSender::Send("Quest", "Completed");
    world.AdvanceSeconds(1.0f);
    TestQuestSender::Send("Quest", "Completed");
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentQuestIndex", -1), 1);
}

TEST_F(QuestManagerTest, StoppingTheCallSequencesLeavesARunningCompletionAlone) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    scene.Build(3);
    scene.Activate(world);
    manager().SkipToCallUI();
    AnswerAndStart();
    TestQuestSender::Send("Quest", "Completed");
    world.StepFrames(1);
    // The completion is one frame old here. If this stopped it as well, the time scale would not
    // return to 1 and the next index would not be saved, which is what the last two checks look
    // at.
    manager().StopQuestStartingRoutines();
    manager().SkipToCallUI();
    world.AdvanceSeconds(5.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentQuestIndex", -1), 1);
}

TEST_F(QuestManagerTest, OutOfRangeIndicesNameNothing) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    // With 3 givers the valid indices are 0 to 2, so 7 is read back as 3, the number of givers.
    PlayerPrefs::SetInt("CurrentQuestIndex", 7);
    scene.Build(3);
    scene.Activate(world);
    EXPECT_EQ(manager().currentQuestGiverIndex, 3) << "past the givers reads as the after-last value";
    manager().SkipToCallUI();
    EXPECT_FALSE(CallShown()) << "no giver, no call";
    EXPECT_EQ(manager().GetCurrentQuest(), nullptr);
    EXPECT_EQ(manager().AbortCurrentQuest(), "") << "aborting with no quest instance answers an empty name";
}

class QuestLocationTest : public QuestManagerTest {
protected:
    PlayerManager* players = nullptr;
    int getOffs = 0;
    engine::Subscription getOffSub;

    // Leaves every test with quest 0 already running, and creates the player manager before the
    // scene is built.
    void SetUp() override {
        PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
        scene.Build(3);
        scene.Activate(world);
        getOffSub = QuestManagerScript::getOffCarClickedOnLocationReachedEvent.Subscribe([this] { ++getOffs; });
        manager().SkipToCallUI();
        AnswerAndStart();
    }
    void Arrive(PlayerKind kind) {
        players->playerState = kind;
        // Only the car gets a vehicle object; the bike and the robot arrive with none, so the kind
        // alone has to tell the bike as a vehicle.
        players->activePlayerVehicle = kind == PlayerKind::car ? GameObject::Create("Car") : nullptr;
        TestQuestSender::Send("Location", "Reached");
    }
};

TEST_F(QuestLocationTest, ReachingTheLocationCountsOnlyInAVehicle) {
    struct Case {
        PlayerKind kind;
        bool reached, inCar;
    };
    for (const Case& c : {Case{PlayerKind::robot, false, false}, Case{PlayerKind::bike, true, false},
                          Case{PlayerKind::car, true, true}}) {
        Arrive(c.kind);
        EXPECT_EQ(manager().locationReached, c.reached) << static_cast<int>(c.kind);
        EXPECT_EQ(manager().locationReachedInCarMode, c.inCar) << static_cast<int>(c.kind);
        // Only the in-car flag is put back between rows. The reached flag stays true once set, so
        // the robot row, which expects false, has to come first.
        manager().locationReachedInCarMode = false;
    }
}

TEST_F(QuestLocationTest, TheGetOffEventComesOnce2sAfterTheFirstPressWithOneListenerAfterThreeArrivals) {
    engine::ui::Button* getOff = manager().questUI.inOutVehicleBtn.get();
    for (int i = 0; i < 3; ++i) {
        Arrive(PlayerKind::car);
        Tap(manager().questUI.dialogueContinueButton.get());
        EXPECT_EQ(manager().questUI.HeadingText(), "GET OFF THE CAR");
    }
    // Each arrival sets up the same button, so a listener added without dropping the previous one
    // would make this 3.
    EXPECT_EQ(getOff->onClick.GetListenerCount(), 1u);
    Tap(getOff);
    world.AdvanceSeconds(1.0f);
    Tap(getOff);
    // The first press is at 0 s and the second at 1 s. The event is still out at 1.9 s and has
    // come by 2.1 s; a second one would be due at 3 s, and none has come by 5.1 s.
    world.AdvanceSeconds(0.9f);
    EXPECT_EQ(getOffs, 0);
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(getOffs, 1);
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(getOffs, 1) << "the second press finds the car mode over";
    EXPECT_FALSE(manager().locationReachedInCarMode);
}

}  // namespace
