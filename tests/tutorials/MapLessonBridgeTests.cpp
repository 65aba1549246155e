// The bridge from the first open-world quest to the map lesson, with the open-world quest manager counting
// down to its next call: the countdown stops, then the fade, the hidden HUD and cut-scene, and the dialogue
// whose continue button leads on.
#include <string>

#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/storage/PlayerPrefs.h"
#include "quests/GeneralDialogue.h"
#include "quests/PlayerRewardsAndEffectsAfterQuestComplete.h"
#include "quests/QuestManagerScript.h"
#include "tests/quests/QuestTestKit.h"
#include "tutorials/StartQuestTutorialAfterQuestComplete.h"

namespace {

using engine::GameObject;

// Build is not called from SetUp because the mode differs by test, so the pointers below stay null
// until a test calls it. Complete relies on that order, since it dereferences quest. The world is
// declared before the scene, so it is constructed first and destroyed last.
class MapLessonBridgeTest : public ::testing::Test {
protected:
    void Build(CurrentMode mode) {
        engine::PlayerPrefs::SetInt("IsWeaponEquipQuestComplete", 1);
        scene.Build(3, mode);
        GameObject* hud = GameObject::Create("HUD");
        ui = hud->AddComponent<UIManager>();
        ui->fadeImage = GameObject::Create("Fade");
        ui->fadeImage->SetActive(false);
        gameplay = GameObject::Create("GameplayCanvas")->AddComponent<engine::ui::CanvasGroup>();
        ui->gpCanvasGroups = {gameplay};
        GameObject* box = GameObject::Create("GeneralDialogue");
        dialogue = box->AddComponent<GeneralDialogue>();
        dialogue->dialogue = GameObject::Create("Box");
        dialogue->dialogue->SetActive(false);
        dialogue->bodyText = quest_test::MakeText("Body");
        dialogue->dialogueContinueButton = quest_test::MakeButton("Continue");
        GameObject* go = GameObject::Create("Bridge");
        // The bridge's object stays inactive while its cutscene and listener are set, so it is
        // first activated with both in place.
        go->SetActive(false);
        bridge = go->AddComponent<StartQuestTutorialAfterQuestComplete>();
        bridge->cutscene = GameObject::Create("Cutscene");
        bridge->cutscene->SetActive(false);
        bridge->eventToInvokeOnContinue.AddListener([this] { ++continued; });
        go->SetActive(true);
        scene.Activate(world);
        quest = GameObject::Create("Quest")->AddComponent<QuestScript>();
    }
    // One quest object serves all calls and just its number changes. The event is static, so
    // raising it needs no reference to the bridge or the manager.
    void Complete(int questNumber) {
        quest->questNumber = questNumber;
        QuestManagerScript::QuestCompleteEvent.Raise(quest);
    }
    bool Counting() const { return scene.manager->questUI.nextQuestParent->activeSelf(); }

    engine::testing::World world;
    quest_test::QuestScene scene;
    UIManager* ui = nullptr;
    engine::ui::CanvasGroup* gameplay = nullptr;
    GeneralDialogue* dialogue = nullptr;
    StartQuestTutorialAfterQuestComplete* bridge = nullptr;
    QuestScript* quest = nullptr;
    int continued = 0;
};

TEST_F(MapLessonBridgeTest, QuestOneStopsTheCountdownThenFadesHidesTheHudPlaysTheCutsceneAndOpensTheDialogue) {
    Build(CurrentMode::OPENWORLD);
    world.AdvanceSeconds(7.0f);
    ASSERT_TRUE(Counting()) << "the next call's countdown runs";
    Complete(1);
    world.StepFrames(1);
    EXPECT_FALSE(Counting());
    // The completion allows a next call again and its reward popup closes, which starts the next countdown.
    world.AdvanceSeconds(6.0f);
    // The flag and the popup event are set off by hand here, six seconds into the bridge's wait,
    // to tempt the manager into a new countdown that must not appear.
    scene.manager->canStartNextQuest = true;
    PlayerRewardsAndEffectsAfterQuestComplete::questCompletePopupClosedEvent.Raise();
    // Time since the completion is now 6.0 + 5.8 = 11.8 s, just short of the 12 s at which the
    // fade begins.
    world.AdvanceSeconds(5.8f);
    EXPECT_FALSE(Counting());
    EXPECT_FALSE(ui->fadeImage->activeSelf());
    EXPECT_FALSE(scene.manager->questUI.callUIParent->activeSelf()) << "no next call";
    // This crosses the mark at about 12.1 s. The next step of 2.0 s reaches 14.1 s, just past the
    // start of the cut-scene.
    world.AdvanceSeconds(0.3f);
    EXPECT_TRUE(ui->fadeImage->activeSelf()) << "12 s";
    EXPECT_FALSE(bridge->cutscene->activeSelf());
    world.AdvanceSeconds(2.0f);
    EXPECT_TRUE(bridge->cutscene->activeSelf()) << "14 s";
    EXPECT_FLOAT_EQ(gameplay->alpha(), 0.0f);
    // 14.1 + 9.8 = 23.9 s, so the dialogue must still be closed. The following 0.3 s passes the 24
    // s mark.
    world.AdvanceSeconds(9.8f);
    EXPECT_FALSE(dialogue->dialogue->activeSelf());
    world.AdvanceSeconds(0.3f);
    EXPECT_FALSE(bridge->cutscene->activeSelf()) << "24 s";
    ASSERT_TRUE(dialogue->dialogue->activeSelf());
    EXPECT_EQ(dialogue->bodyText->text, "WELL DONE! NOW FOLLOW THE INSTRUCTIONS TO START QUEST FROM MAP");
    EXPECT_EQ(continued, 0);
    // The second press is deliberate: the listener count must stay at one however often the button
    // is pressed.
    dialogue->ContinuePressed();
    dialogue->ContinuePressed();
    EXPECT_EQ(continued, 1) << "it stops listening after the first";
}

TEST_F(MapLessonBridgeTest, OtherQuestsAndCareerModeStartNothing) {
    struct Case {
        CurrentMode mode;
        int questNumber;
    };
    // The first two cases have the right mode with the wrong quest number, and the last has the
    // right number in the wrong mode, so each condition is tested alone.
    for (const Case c : {Case{CurrentMode::OPENWORLD, 2}, Case{CurrentMode::OPENWORLD, 0}, Case{CurrentMode::CAREER, 1}}) {
        // The world is restarted and the scene replaced before Build runs again. Build then
        // overwrites the fixture's pointers, which still refer to the previous round's objects
        // until it does.
        world.Restart();
        scene = quest_test::QuestScene{};
        continued = 0;
        Build(c.mode);
        Complete(c.questNumber);
        // 25 s is longer than the whole 24 s sequence, so a bridge that had started by mistake
        // would have shown itself by now.
        world.AdvanceSeconds(25.0f);
        EXPECT_FALSE(bridge->running()) << c.questNumber;
        EXPECT_FALSE(ui->fadeImage->activeSelf()) << c.questNumber;
        EXPECT_FALSE(dialogue->dialogue->activeSelf()) << c.questNumber;
    }
}

}  // namespace
