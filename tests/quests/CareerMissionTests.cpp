// The career missions: the preparation of the selected level, the conversation (who speaks, how long a line
// stays, the close), the skip, and the quest-manager switches by mode and event.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "quests/CareerModeMission.h"
#include "quests/CareerModeMissionManager.h"
#include "quests/EnableQuestManagerBasedOnMode.h"
#include "quests/EnableQuestManagerBasedOnSelectedMode.h"
#include "quests/MapBasedQuestManager.h"
#include "quests/MissionStartTrigger.h"
#include "quests/QuestManagerScript.h"
#include "tests/quests/CareerTestKit.h"

namespace {

using career_test::CareerScene;
using engine::GameObject;
using engine::PlayerPrefs;

// Fixture for a scene of five mission givers. A test calls Build, then Activate, then Lines to
// give a mission its talk, and only then starts a conversation. The pointers are null and the
// giver list is empty until Build has run.
class CareerMissionTest : public ::testing::Test {
protected:
    // Declared before the scene, so it is constructed first and destroyed last.
    engine::testing::World world;
    CareerScene scene;
    CareerModeMissionManager* missions = nullptr;
    std::vector<CareerModeMission*> givers;

    // Five givers along the X axis; giver i's lines and clips are set by the test.
    void Build(int level, bool weaponDone = true) {
        // Written before anything wakes. With 0 the mission manager leaves the scene as it found
        // it, which is what the weapon-equip test relies on.
        PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", weaponDone ? 1 : 0);
        scene.Build(5, CurrentMode::CAREER, level);
        GameObject* root = GameObject::Create("CareerMissions");
        // The root stays inactive while its references are filled in below; Activate switches it
        // on once the five missions are in place.
        root->SetActive(false);
        missions = root->AddComponent<CareerModeMissionManager>();
        CareerModeMissionUI& ui = missions->missionUI;
        ui.missionStartUIParent = GameObject::Create("Screen");
        // Starts hidden, so a visible screen later proves that the conversation opened it.
        ui.missionStartUIParent->SetActive(false);
        ui.questGiverDialogue = GameObject::Create("GiverLine");
        ui.playerDialogue = GameObject::Create("PlayerLine");
        ui.questGiverDialogueText = quest_test::MakeText("GiverText");
        ui.playerDialogueText = quest_test::MakeText("PlayerText");
        ui.missionNameText = quest_test::MakeText("MissionName");
        ui.dialogueCam = &GameObject::Create("DialogueCam")->transform();
        ui.dummyPlayer = GameObject::Create("Dummy");
        ui.playerAnimator = ui.dummyPlayer->AddComponent<engine::Animator>("animators/conversation");
        for (int i = 0; i < 5; ++i) {
            // Each giver's own flag stays active even though its root is not, so a giver found
            // inactive later was hidden by the manager.
            GameObject* go = GameObject::Create("Mission" + std::to_string(i), &root->transform());
            auto* mission = go->AddComponent<CareerModeMission>();
            mission->missionName = "MISSION " + std::to_string(i);
            auto pose = [&](const char* name, engine::Vector3 at) {
                GameObject* p = GameObject::Create(name, &go->transform());
                p->transform().SetPosition(at);
                return &p->transform();
            };
            // Givers stand 20 units apart, so a position tells which one was used: giver 2 starts
            // at x = 40 and giver 3 at x = 60.
            const float x = 20.0f * static_cast<float>(i);
            mission->playerStartingPosition = pose("Start", {x, 0, 0});
            mission->dummyPlayerDialoguePosition = pose("Dummy", {x, 0, 3});
            mission->dialogueCameraPosition = pose("Camera", {x, 2, 8});
            mission->targetLocationTransform = pose("Target", {x, 0, 30});
            GameObject* trigger = GameObject::Create("Trigger", &go->transform());
            trigger->AddComponent<MissionStartTrigger>();
            mission->missionStartTrigger = trigger;
            mission->missionGiverAnimator = go->AddComponent<engine::Animator>("animators/conversation");
            // The manager's list and the test's list are filled in the same order, so givers[i] is
            // the mission for selected level i.
            missions->missions.emplace_back(mission);
            givers.push_back(mission);
        }
    }
    // The mission root goes active before the career scene does. The scene's own Activate steps
    // one frame and this method a second, so two frames have run when a test goes on.
    void Activate() {
        missions->gameObject().SetActive(true);
        scene.Activate(world);
        world.StepFrames(1);
    }
    // Line i and clip i belong together by index, and every clip has the same length. Both lists
    // are cleared first, so a second call in one test replaces the talk instead of lengthening it.
    static void Lines(CareerModeMission& mission, int count, float clipSeconds) {
        mission.missionStartingDialogues.clear();
        mission.narratorDialogues.clear();
        for (int i = 0; i < count; ++i) {
            mission.missionStartingDialogues.push_back("line " + std::to_string(i));
            mission.narratorDialogues.push_back(engine::AudioClip::Create("clip" + std::to_string(i), clipSeconds));
        }
    }
    // Who speaks at each line: the box shown, sampled mid-line.
    std::vector<std::string> Speakers(int lines, float lineSeconds) {
        std::vector<std::string> speakers;
        // Half a line in, so that each sample falls well away from a change of speaker. With lines
        // of 1 s the samples are at 0.5, 1.5, 2.5 and 3.5 s, and the method returns half a second
        // after the last line ended, before the screen has closed.
        world.AdvanceSeconds(lineSeconds * 0.5f);
        for (int i = 0; i < lines; ++i) {
            const bool player = missions->missionUI.playerDialogue->activeSelf();
            // Exactly one of the two boxes may be visible; both shown or both hidden fails here.
            EXPECT_NE(player, missions->missionUI.questGiverDialogue->activeSelf());
            speakers.push_back(player ? "P" : "N");
            world.AdvanceSeconds(lineSeconds);
        }
        return speakers;
    }
};

// Covers what the manager prepares on waking: one giver is left visible, its name is written, the
// hero is moved and the target is hidden until the dialogue is continued.
TEST_F(CareerMissionTest, TheSelectedLevelsGiverAloneIsShownAndTheHeroStartsAboveItsStart) {
    Build(3);
    Activate();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(givers[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i == 3) << i;
    EXPECT_EQ(missions->currentMission.get(), givers[3]);
    EXPECT_EQ(missions->missionUI.missionNameText->text, "MISSION 3");
    // Giver 3 starts at 20 * 3 = 60 on the X axis with y = 0, and the hero is expected one unit
    // higher.
    EXPECT_EQ(scene.players->robot->transform().position(), engine::Vector3(60, 1, 0));
    GameObject& target = givers[3]->targetLocationTransform->gameObject();
    EXPECT_FALSE(target.activeSelf());
    // Sent straight to the career manager, so no dialogue has to be open for the target to appear.
    scene.manager->ButtonPressed("DialogueContinue");
    EXPECT_TRUE(target.activeSelf()) << "shown at the first dialogue continue";
}

// Level 9 lies past the five givers (0 to 4). The index must lead to a null current mission and
// five hidden givers, not to a neighbouring one.
TEST_F(CareerMissionTest, ALevelWithoutAGiverShowsNone) {
    Build(9);
    Activate();
    EXPECT_EQ(missions->currentMission.get(), nullptr);
    for (CareerModeMission* giver : givers) EXPECT_FALSE(giver->gameObject().activeSelf());
}

TEST_F(CareerMissionTest, NothingIsPreparedBeforeTheWeaponEquipQuest) {
    Build(2, false);
    Activate();
    EXPECT_EQ(missions->currentMission.get(), nullptr);
    EXPECT_TRUE(givers[2]->gameObject().activeSelf()) << "the scene's own state stays";
    // Giver 2 starts at x = 40, so this is where the hero would stand had the preparation run.
    EXPECT_NE(scene.players->robot->transform().position(), engine::Vector3(40, 1, 0));
}

// The turn belongs to the manager and is not reset between conversations. Four lines run P, N, P,
// N and leave P next; three more run P, N, P and leave N, so the third talk opens with N.
TEST_F(CareerMissionTest, ConversationsAlternateSpeakersAndCarryTheNextSpeakerOn) {
    Build(0);
    Activate();
    CareerModeMission& mission = *givers[0];
    // A clip of 0.8 s plus the 0.2 s pause makes each line exactly 1 s, the length given to
    // Speakers.
    Lines(mission, 4, 0.8f);
    missions->EnableMissionUI(nullptr);
    EXPECT_EQ(Speakers(4, 1.0f), (std::vector<std::string>{"P", "N", "P", "N"}));
    // Speakers returned at 4.5 s. The last line ended at 4 s and the close comes at 5 s, so one
    // more second passes it and the next talk starts from a finished one.
    world.AdvanceSeconds(1.0f);
    ASSERT_FALSE(missions->conversationRunning());
    Lines(mission, 3, 0.8f);
    missions->EnableMissionUI(nullptr);
    EXPECT_EQ(Speakers(3, 1.0f), (std::vector<std::string>{"P", "N", "P"})) << "four lines left PLAYER next";
    world.AdvanceSeconds(1.0f);
    missions->EnableMissionUI(nullptr);
    // The three lines are still set from before, but only the first is sampled, as it alone shows
    // whose turn was carried over.
    EXPECT_EQ(Speakers(1, 1.0f), (std::vector<std::string>{"N"})) << "three lines left NPC next";
}

TEST_F(CareerMissionTest, ALineStaysItsClipAndAFifthAndTheScreenClosesASecondAfterTheLast) {
    Build(0);
    Activate();
    Lines(*givers[0], 2, 1.5f);
    // Adds a third text but no third clip, so the clip list is shorter than the line list and the
    // default length has to be used.
    givers[0]->missionStartingDialogues.push_back("no voice");
    missions->EnableMissionUI(nullptr);
    world.StepFrames(1);
    GameObject& screen = *missions->missionUI.missionStartUIParent;
    EXPECT_TRUE(screen.activeSelf());
    EXPECT_FALSE(scene.players->robot->activeSelf()) << "the hero is hidden for the talk";
    EXPECT_TRUE(scene.manager->activeCustomQuest) << "the quest started with the conversation";
    world.AdvanceSeconds(1.6f);
    EXPECT_EQ(missions->missionUI.playerDialogueText->text, "line 0");
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(missions->missionUI.questGiverDialogueText->text, "line 1") << "1.5 s clip + 0.2 s";
    world.AdvanceSeconds(1.7f);
    EXPECT_EQ(missions->missionUI.playerDialogueText->text, "no voice");
    world.AdvanceSeconds(2.1f + 0.8f);
    EXPECT_TRUE(screen.activeSelf()) << "a line without a clip stays 2 s + 0.2 s, then 1 s to the close";
    world.AdvanceSeconds(0.3f);
    EXPECT_FALSE(screen.activeSelf());
    EXPECT_FALSE(missions->missionUI.dummyPlayer->activeSelf());
    EXPECT_TRUE(scene.players->robot->activeSelf());
}

// Skipping must end only the talk: the screen closes and the hero returns in the same call, while
// the quest that began with the conversation stays active.
TEST_F(CareerMissionTest, ASkipShowsTheHeroAtOnceAndTheQuestKeepsRunning) {
    Build(0);
    Activate();
    Lines(*givers[0], 4, 2.0f);
    // Goes in through the trigger instead of EnableMissionUI, so the hiding of the trigger is
    // covered as well.
    givers[0]->missionStartTrigger->GetComponent<MissionStartTrigger>()->PlayerEntered();
    world.AdvanceSeconds(1.0f);
    ASSERT_TRUE(missions->conversationRunning());
    EXPECT_FALSE(givers[0]->missionStartTrigger->activeSelf()) << "the trigger hides once walked into";
    QuestScript* quest = scene.manager->activeCustomQuest.get();
    ASSERT_NE(quest, nullptr);
    missions->SkipConversationScene();
    EXPECT_TRUE(scene.players->robot->activeSelf());
    EXPECT_FALSE(missions->missionUI.missionStartUIParent->activeSelf());
    EXPECT_FALSE(missions->conversationRunning());
    // Four lines of 2.2 s and the closing second take 9.8 s in full. Waiting 10 s more would
    // therefore reveal a skipped conversation that still ran on and touched the quest.
    world.AdvanceSeconds(10.0f);
    EXPECT_EQ(scene.manager->activeCustomQuest.get(), quest);
    EXPECT_FALSE(quest->isComplete);
}

// One switch component shows HUD objects by game mode, the other turns the two quest managers on
// and off by event. Each row gives the manager states expected after its event.
TEST(QuestManagerSwitches, TheManagersSwitchByModeAndEvent) {
    enum class Event { Wake, OpenWorldQuest, CareerQuest, MapOpenWorld, MapCareer, Completed, Aborted };
    struct Case {
        const char* name;
        CurrentMode mode;
        Event event;
        bool openWorldOn, careerOn;
    };
    const Case cases[] = {
        {"career wakes", CurrentMode::CAREER, Event::Wake, false, true},
        {"open world wakes", CurrentMode::OPENWORLD, Event::Wake, true, true},
        {"open-world quest enabled", CurrentMode::OPENWORLD, Event::OpenWorldQuest, true, false},
        {"career quest enabled", CurrentMode::OPENWORLD, Event::CareerQuest, false, true},
        {"open-world quest from the map", CurrentMode::OPENWORLD, Event::MapOpenWorld, true, false},
        {"career quest from the map", CurrentMode::OPENWORLD, Event::MapCareer, false, true},
        {"completed", CurrentMode::OPENWORLD, Event::Completed, true, true},
        {"aborted", CurrentMode::OPENWORLD, Event::Aborted, true, true},
        {"career ignores later quests", CurrentMode::CAREER, Event::OpenWorldQuest, false, true},
    };
    for (const Case& c : cases) {
        // A new world for each row, so a row starts with its own objects.
        engine::testing::World run;
        auto* global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        global->testing = false;
        global->currentGameMode = c.mode;
        auto* ow = GameObject::Create("OW")->AddComponent<QuestManagerScript>();
        auto* cm = GameObject::Create("CM")->AddComponent<QuestManagerScriptCareerMode>();
        GameObject* owHud = GameObject::Create("OWHud");
        GameObject* cmHud = GameObject::Create("CMHud");
        GameObject* switches = GameObject::Create("Switches");
        // Inactive until the lists and manager references are set, so neither switch wakes with
        // them empty.
        switches->SetActive(false);
        auto* bySelected = switches->AddComponent<EnableQuestManagerBasedOnSelectedMode>();
        bySelected->questManagerOpenWorld = {owHud};
        // The null entry checks that an empty slot in the list is passed over.
        bySelected->questManagerCareerMode = {cmHud, nullptr};
        auto* byMode = switches->AddComponent<EnableQuestManagerBasedOnMode>();
        byMode->owQuestManager = ow;
        byMode->cmQuestManager = cm;
        switches->SetActive(true);
        run.StepFrames(1);
        // Checked before the event is raised, because the HUD objects depend on the mode alone.
        EXPECT_EQ(owHud->activeSelf(), c.mode != CurrentMode::CAREER) << c.name;
        EXPECT_EQ(cmHud->activeSelf(), c.mode == CurrentMode::CAREER) << c.name;
        if (c.mode == CurrentMode::OPENWORLD) {
            EXPECT_EQ(global->currentQuestMode, SelectedQuestMode::OPENWORLD) << c.name;
        }
        // The event carries a null quest here, so the kind of quest can be read only from the
        // selected mode, which must be written before the event is raised.
        auto quest = [&](SelectedQuestMode mode) {
            global->currentQuestMode = mode;
            QuestScript::questEnabledEvent.Raise(nullptr);
        };
        switch (c.event) {
            case Event::Wake: break;
            case Event::OpenWorldQuest: quest(SelectedQuestMode::OPENWORLD); break;
            case Event::CareerQuest: quest(SelectedQuestMode::CAREER); break;
            // The map event carries the mode as its argument, so the selected mode is not set
            // beforehand.
            case Event::MapOpenWorld: MapBasedQuestManager::questStartedFromMapEvent.Raise(SelectedQuestMode::OPENWORLD); break;
            case Event::MapCareer: MapBasedQuestManager::questStartedFromMapEvent.Raise(SelectedQuestMode::CAREER); break;
            case Event::Completed:
                // Starting a career quest first turns the open-world manager off. Finding both on
                // afterwards is then the work of the completion and not what was left from waking.
                quest(SelectedQuestMode::CAREER);
                QuestManagerScriptCareerMode::QuestCompleteEvent.Raise(nullptr);
                break;
            case Event::Aborted:
                // The mirror of the completed case: the open-world quest turns the career manager
                // off, and the abort has to bring it back.
                quest(SelectedQuestMode::OPENWORLD);
                QuestManagerScript::OnQuestAbortedEvent.Raise(nullptr);
                break;
        }
        // A manager counts as on only if its object is active and its component enabled, so the
        // check holds whichever of the two a switch changes.
        EXPECT_EQ(ow->gameObject().activeSelf() && ow->enabled(), c.openWorldOn) << c.name;
        EXPECT_EQ(cm->gameObject().activeSelf() && cm->enabled(), c.careerOn) << c.name;
    }
}

}  // namespace
