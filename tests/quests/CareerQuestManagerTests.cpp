// The career quest manager: the call waits of a first play and by level, "MEET THE AGENT", the routing of
// "Quest"/"Completed" by mode, both completions and the guard against a second completion message.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/DriveVehicleScript.h"
#include "core/LocalGameManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/quest/TestQuestSender.h"
#include "quests/QuestManagerScript.h"
#include "tests/quests/CareerTestKit.h"

namespace {

using career_test::CareerScene;
using engine::GameObject;
using engine::PlayerPrefs;
using platform::quest::TestQuestSender;
using quest_test::Tap;

// Fixture for the career manager alone, without the mission givers. Each test sets the
// weapon-equip flag, builds the scene with its own levels and mode, and then activates it; the
// accessors below may be used only after Build, since the manager is null before it.
class CareerManagerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    CareerScene scene;
    QuestManagerScriptCareerMode& manager() { return *scene.manager; }
    bool CallShown() { return manager().questUI.callUIParent->activeSelf(); }
    bool CountdownShown() { return manager().questUI.nextQuestParent->activeSelf(); }

    // Starts the level's quest as the mission giver does and lets the quest object announce itself.
    void StartLevelQuest(int index) {
        // The quest becomes the active one only when its spawned object has announced itself,
        // which is why two frames pass before the check.
        manager().StartQuest(index);
        world.StepFrames(2);
        ASSERT_TRUE(manager().activeCustomQuest) << "the spawned quest object announced itself";
    }
};

// Level 4 is a multiple of four, so its call comes after 4 s with the countdown visible at once.
// Level 5 is not, so it pauses for 2 s and then counts 7 s, making 9 s.
TEST(CareerCallWaits, TheNextCallWaitsByLevel) {
    struct Case {
        int index;
        bool opensStretch;
    };
    // Every fourth level waits like a first call and starts counting at once; the others wait 2 s first.
    for (const Case& c : {Case{0, true}, Case{4, true}, Case{8, true}, Case{1, false}, Case{3, false},
                          Case{5, false}, Case{7, false}}) {
        engine::testing::World run;
        CareerScene s;
        PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        // Nine givers cover indices 0 to 8, so the highest level tried still has a caller.
        s.Build(9, CurrentMode::CAREER, c.index);
        s.Activate(run);
        // The two settings differ, so the moment of the call shows which one was used.
        s.manager->questSettings.waitBeforeFirstCall = 4;
        s.manager->questSettings.waitBeforeNextQuest = 7;
        s.manager->StartNextQuestRoutine();
        // One frame is enough to tell the cases apart: the countdown is either up already or still
        // behind the 2 s pause.
        run.StepFrames(1);
        EXPECT_EQ(s.manager->questUI.nextQuestParent->activeSelf(), c.opensStretch) << c.index;
        const float wait = c.opensStretch ? 4.0f : 9.0f;
        // Checked 0.2 s before the expected moment and 0.2 s after it, so a call that comes early
        // fails as surely as one that comes late.
        run.AdvanceSeconds(wait - 0.2f);
        EXPECT_FALSE(s.manager->questUI.callUIParent->activeSelf()) << c.index;
        run.AdvanceSeconds(0.4f);
        EXPECT_TRUE(s.manager->questUI.callUIParent->activeSelf()) << c.index;
        EXPECT_EQ(s.manager->questUI.callerNameText->text, "Agent " + std::to_string(c.index));
    }
}

// The countdown appears at about 7 s and runs for 10 s, so the call is due at about 17 s. The
// checks fall at 6.9 and 7.1 s for the countdown, and at 16.9 and 17.2 s for the call.
TEST_F(CareerManagerTest, AFirstPlayCountsDownTheScenesWaitAndOffersTheWeaponEquipQuest) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 0);
    scene.Build(5);
    // Set before the scene wakes and different from the scene's 10 s, so the countdown text shows
    // which of the two values won.
    scene.global->m_JsonData.waitBeforeFirstQuestCall = 3;
    scene.Activate(world);
    world.AdvanceSeconds(6.9f);
    EXPECT_FALSE(CountdownShown());
    world.AdvanceSeconds(0.2f);
    ASSERT_TRUE(CountdownShown());
    EXPECT_EQ(manager().questUI.nextQuestText->text, "Next Quest In: 10s") << "the scene's wait, not the tuning's 3";
    world.AdvanceSeconds(9.8f);
    EXPECT_FALSE(CallShown());
    world.AdvanceSeconds(0.3f);
    ASSERT_TRUE(CallShown());
    EXPECT_EQ(manager().questUI.callerNameText->text, "Agent WeaponEquip");
    // Answering closes the call panel and puts up the first of the giver's two starting lines.
    Tap(manager().questUI.pickCallButton.get());
    world.StepFrames(1);
    EXPECT_FALSE(CallShown());
    EXPECT_EQ(manager().questUI.dialogueText->text, "first WeaponEquip");
}

TEST_F(CareerManagerTest, ContinueOnMeetTheAgentRaisesTheContinueEventFirstThenClosesWithoutNarration) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    scene.Build(5);
    scene.Activate(world);
    // Both listeners write to this one list, so the order between two separate events can be
    // compared.
    std::vector<std::string> order;
    manager().onDialogueContinueEvent.AddListener([&] { order.push_back("continue"); });
    auto sub = QuestManagerScriptCareerMode::OnDialogueEnabledEvent.Subscribe(
        [&](QuestDialogueType type, bool enabled, bool narration) {
            order.push_back(std::string(type == QuestDialogueType::PLAYER ? "PLAYER" : "NPC") +
                            (enabled ? " open" : " close") + (narration ? " narrated" : " silent"));
        });
    world.AdvanceSeconds(7.1f);
    ASSERT_TRUE(manager().questUI.IsDialogueShown());
    EXPECT_EQ(manager().questUI.dialogueText->text, QuestManagerScriptCareerMode::kMeetAgentLine);
    Tap(manager().questUI.dialogueContinueButton.get());
    EXPECT_EQ(order, (std::vector<std::string>{"PLAYER open silent", "continue", "PLAYER close silent"}));
    EXPECT_FALSE(manager().questUI.IsDialogueShown());
    EXPECT_EQ(manager().questUI.HeadingText(), "MEET THE AGENT");
}

// Only a career quest finished in the open world ends without the level-complete screen. The other
// two rows end on it, and in all three the complete event is raised once.
TEST(CareerCompletionRouting, QuestCompletedGoesByModeAndSelectedQuestMode) {
    struct Case {
        const char* name;
        CurrentMode mode;
        SelectedQuestMode selected;
        bool levelComplete;  // the career completion ends on the level-complete screen
    };
    for (const Case& c : {Case{"career", CurrentMode::CAREER, SelectedQuestMode::CAREER, true},
                          Case{"career quest in the open world", CurrentMode::OPENWORLD, SelectedQuestMode::CAREER, false},
                          Case{"open-world quest selected", CurrentMode::OPENWORLD, SelectedQuestMode::OPENWORLD, true}}) {
        engine::testing::World run;
        CareerScene s;
        PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        s.Build(3, c.mode);
        s.Activate(run);
        s.manager->StartQuest(1);
        run.StepFrames(2);
        // Set after the quest has started, so this is the value in force when the completion is
        // routed.
        s.global->currentQuestMode = c.selected;
        int completions = 0;
        auto sub = QuestManagerScriptCareerMode::QuestCompleteEvent.Subscribe([&](QuestScript*) { ++completions; });
        // This is the message the quest's definition ends on, so the completion comes through the
        // quest itself and not from a direct call to the manager.
        TestQuestSender::Send("Killed", "Leader");
        // Long enough to pass the 2.5 s fade that comes before the level-complete screen.
        run.AdvanceSeconds(3.0f);
        EXPECT_EQ(s.ui->levelComplete->activeSelf(), c.levelComplete) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
    }
}

TEST_F(CareerManagerTest, TheWeaponEquipCompletionRunsOnceAndKeepsTheLevelFromAdvancing) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 0);
    scene.Build(3);
    auto* local = GameObject::Create("LocalGameManager")->AddComponent<LocalGameManager>();
    scene.Activate(world);
    // Goes to the countdown without the opening 7 s, so 10.5 s is enough to pass the 10 s wait and
    // have the call open.
    manager().StartQuestRt();
    world.AdvanceSeconds(10.5f);
    Tap(manager().questUI.pickCallButton.get());
    world.StepFrames(1);
    // The giver has two starting lines: the first tap moves to the second line, and the next one
    // ends the dialogue and starts the quest.
    Tap(manager().questUI.dialogueContinueButton.get());
    Tap(manager().questUI.dialogueContinueButton.get());
    world.StepFrames(2);
    ASSERT_TRUE(manager().activeCustomQuest);
    int completions = 0;
    auto sub = QuestManagerScriptCareerMode::QuestCompleteEvent.Subscribe([&](QuestScript*) { ++completions; });
    TestQuestSender::Send("Quest", "Completed");
    world.AdvanceSeconds(1.0f);
    // Sent again 1 s into the fade. Had it restarted the fade, the screen would appear at 3.5 s
    // and the check at 2.6 s would fail.
    TestQuestSender::Send("Quest", "Completed");
    EXPECT_EQ(PlayerPrefs::GetInt("IsWeaponEquipQuestComplete"), 1);
    EXPECT_FALSE(local->canCompleteLevel);
    world.AdvanceSeconds(1.4f);
    EXPECT_FALSE(scene.ui->levelComplete->activeSelf()) << "the fade plays 2.5 s first";
    world.AdvanceSeconds(0.2f);
    EXPECT_TRUE(scene.ui->levelComplete->activeSelf());
    // Hidden by hand, so that if the third message showed the screen again it would be noticed.
    scene.ui->levelComplete->SetActive(false);
    TestQuestSender::Send("Quest", "Completed");
    world.AdvanceSeconds(3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(scene.ui->levelComplete->activeSelf()) << "a later message shows nothing again";
}

// Timeline after the completion: the hero leaves the car at once, is placed at 2.5 s, the complete
// event and the voice come at 3 s, the music at 6 s and the clean-up at 9 s. The checks fall at
// about 2.4, 2.6, 3.1, 8.9 and 9.3 s.
TEST_F(CareerManagerTest, ACareerQuestCompletedInTheOpenWorldFollowsItsTimelineWithTheHeroOutOfTheCar) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    scene.Build(3, CurrentMode::OPENWORLD);
    scene.players->robot->AddComponent<DriveVehicleScript>();
    auto* openWorld = GameObject::Create("QuestManager")->AddComponent<QuestManagerScript>();
    // Starts off, so its turning on can come only from the clean-up at the end.
    openWorld->canStartNextQuest = false;
    scene.Activate(world);
    StartLevelQuest(1);
    scene.global->currentQuestMode = SelectedQuestMode::CAREER;
    GameObject* car = GameObject::Create("Car");
    // Being a child of the car, together with the car player state, stands for a hero who is
    // driving when the quest ends.
    scene.players->robot->transform().SetParent(&car->transform());
    scene.players->playerState = PlayerKind::car;
    // A reference that turns false when its object is destroyed, so it can still be tested after
    // the spawner has removed the quest.
    engine::Ref<GameObject> questObject(&manager().activeCustomQuest->gameObject());
    int completions = 0;
    auto sub = QuestManagerScriptCareerMode::QuestCompleteEvent.Subscribe([&](QuestScript*) { ++completions; });

    manager().TestQuestComplete();
    world.StepFrames(1);
    EXPECT_EQ(scene.players->robot->transform().parent(), nullptr) << "out of the car first";
    world.AdvanceSeconds(2.4f);
    // The place after the quest is (5, 0, 7) in the test kit, so x must not be 5 yet and z is 7
    // once the hero has been moved.
    EXPECT_NE(scene.players->robot->transform().position().x, 5.0f);
    world.AdvanceSeconds(0.2f);
    EXPECT_FLOAT_EQ(scene.players->robot->transform().position().z, 7.0f) << "at the place after the quest at 2.5 s";
    EXPECT_EQ(completions, 0);
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(completions, 1) << "the complete event 0.5 s later";
    EXPECT_FALSE(questObject) << "its spawner took it away with the hero's placement";
    world.AdvanceSeconds(5.8f);
    EXPECT_FALSE(openWorld->canStartNextQuest) << "the voice at 3 s, the music and the clean-up 3 s after";
    world.AdvanceSeconds(0.4f);
    EXPECT_TRUE(openWorld->canStartNextQuest) << "the open world may call again";
    EXPECT_FALSE(scene.ui->levelComplete->activeSelf());
}

// With three givers, 7 is past the end and -1 is before the start; both must be ignored without a
// quest being spawned. The call routine still runs its wait for such a level and leaves the
// caller's name blank.
TEST_F(CareerManagerTest, LevelsOutsideTheGiversNameNoQuest) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    scene.Build(3, CurrentMode::CAREER, 7);
    scene.Activate(world);
    manager().StartQuest(7);
    manager().StartQuest(-1);
    world.StepFrames(2);
    EXPECT_FALSE(manager().activeCustomQuest);
    manager().StartNextQuestRoutine();
    world.AdvanceSeconds(20.0f);
    EXPECT_TRUE(CallShown()) << "the call panel opens with no caller";
    EXPECT_EQ(manager().questUI.callerNameText->text, "");
}

TEST_F(CareerManagerTest, AbortDespawnsWhatTheRunningQuestSpawned) {
    PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
    scene.Build(3);
    scene.Activate(world);
    StartLevelQuest(2);
    // Taken before the abort, so the spawner can still be examined afterwards whatever the manager
    // then does with its own reference.
    auto* spawner = manager().runningQuestSpawner.get();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->gameObject().name(), "CareerSpawner2");
    int aborts = 0;
    auto sub = QuestManagerScriptCareerMode::OnQuestAbortedEvent.Subscribe([&](QuestScript*) { ++aborts; });
    EXPECT_EQ(manager().AbortCurrentQuest(), "");
    world.StepFrames(1);
    EXPECT_EQ(aborts, 1);
    // Either result counts as despawned: the list has been emptied, or its first entry refers to
    // an object that is gone.
    EXPECT_TRUE(spawner->Spawned().empty() || !spawner->Spawned().front());
    EXPECT_FALSE(manager().activeCustomQuest);
}

}  // namespace
