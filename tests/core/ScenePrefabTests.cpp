// What the city and the main menu place from their prefabs: the message panels the game's own messages
// name, the reward panel that pays when its closing animation ends, the video note's closing tweens and the
// city's power bar.
#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "core/GameMessages.h"
#include "core/KELUIPanel.h"
#include "core/KelMessagingSystem.h"
#include "core/LocalGameManager.h"
#include "core/PermenentUIPanelHandler.h"
#include "core/RewardPanel.h"
#include "core/TQConstants.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;

// Each test gets its own World and steps its frames by hand, so nothing in a scene moves on
// between two checks unless the test advances it.
class ScenePrefabTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Runs before each test body, so the registry is filled before a scene asks it for prefabs.
    void SetUp() override { content::ContentRegistry::RegisterAll(); }
    // Loading only builds the scene. The single frame afterwards wakes its components, so tests
    // that use Open see a scene that has already started.
    void Open(const std::string& scene) {
        world.LoadScene(scene);
        world.StepFrames(1);
    }
    // Reads the saved balance and gives 0 when the key has not been written yet.
    static int Coins() { return engine::PlayerPrefs::GetInt("CurrentCoins", 0); }
};

TEST_F(ScenePrefabTest, EveryPlacedPrefabIsRegistered) {
    for (const char* scene : {TQConstants::GAMEPLAY_SCENE_NAME, TQConstants::MAINMENU_SCENE_NAME}) {
        SCOPED_TRACE(scene);
        Open(scene);
        EXPECT_FALSE(engine::Debug::CapturedContains("No prefab is registered"));
    }
}

TEST_F(ScenePrefabTest, TheGameMessagesShowInTheMenuAndTheCity) {
    for (const char* scene : {TQConstants::MAINMENU_SCENE_NAME, TQConstants::GAMEPLAY_SCENE_NAME}) {
        SCOPED_TRACE(scene);
        Open(scene);
        // Fetched again for each scene, because the loop replaces the scene and with it possibly
        // the messaging object.
        KelMessagingSystem* messages = KelMessagingSystem::Instance();
        ASSERT_NE(messages, nullptr);
        for (const char* name : {GameMessages::kTopPanel, GameMessages::kMidPanel, "OnScreenMessageMid2",
                                 GameMessages::kCenterPanel})
            ASSERT_NE(messages->FindPanel(name), nullptr) << name;

        GameMessages::TakingDamage();
        world.StepFrames(2);
        KELUIPanel* top = messages->FindPanel(GameMessages::kTopPanel);
        EXPECT_TRUE(top->gameObject().activeSelf());
        EXPECT_EQ(top->headingText->text, "Taking Damage!");
        // A second kill while the first is still shown falls back to the twin panel.
        GameMessages::EnemyKilled();
        GameMessages::EnemyKilled();
        world.StepFrames(2);
        EXPECT_EQ(messages->FindPanel("OnScreenMessageMid2")->headingText->text, "Enemy Killed!");
        // The message lasts 1 s, so 2 s leaves a full second of margin before the panel must be
        // hidden.
        world.AdvanceSeconds(2.0f);
        EXPECT_FALSE(top->gameObject().activeSelf()) << "hidden 1 s after it was shown";
    }
}

TEST_F(ScenePrefabTest, TheRewardPanelPaysWhenItsClosingAnimationEnds) {
    Open(TQConstants::GAMEPLAY_SCENE_NAME);
    UIManager& ui = *UIManager::instance;
    ASSERT_TRUE(ui.rewardUIObject);
    int closed = 0;
    auto subscription = RewardPanel::panelClosedEvent.Subscribe([&] { ++closed; });
    // The balance is taken before the panel opens, and the final check uses the difference, so the
    // result does not depend on the coins the save starts with.
    const int before = Coins();

    ui.EnableRewardUI();
    world.StepFrames(1);
    GameObject& reward = *ui.rewardUIObject;
    ASSERT_TRUE(reward.activeSelf());
    EXPECT_TRUE(reward.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(RewardPanel::kOpenState));

    ASSERT_TRUE(world.Tap("HUD/Reward/Claim"));
    world.StepFrames(1);
    EXPECT_TRUE(reward.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(RewardPanel::kCloseState));
    EXPECT_EQ(closed, 0) << "the closing animation is still running";
    // 0.6 s is enough for the closing state to finish. Its end must raise the event exactly once
    // and also hide the panel.
    world.AdvanceSeconds(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(reward.activeSelf());
    // The coins are compared only after five more seconds, so the test fixes the total of 7000 but
    // not the moment within that span at which it arrives.
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(Coins() - before, 7000);
}

TEST_F(ScenePrefabTest, ClosingTheVideoNotePlaysItsTweensAndItComesBackAsLaidOut) {
    Open(TQConstants::GAMEPLAY_SCENE_NAME);
    UIManager& ui = *UIManager::instance;
    ui.VideoNotAvailablePanelShow();
    world.StepFrames(1);
    GameObject& note = *ui.VideoNotAvailable;
    auto* shrink = note.GetComponent<engine::TweenAnimation>();
    ASSERT_NE(shrink, nullptr);
    // The id is settled first because the check after the tap is about the tweens that carry id 2.
    ASSERT_EQ(shrink->id, "2");

    ASSERT_TRUE(world.Tap("HUD/VideoNotAvailable/Close"));
    EXPECT_TRUE(shrink->isPlaying()) << "its tweens with id 2 play as it closes";
    world.StepFrames(2);
    EXPECT_FALSE(note.activeSelf());
    // The scale must be back at 1 while the note is hidden. If the shrink left its end value
    // behind, the next show would start from a shrunken note.
    EXPECT_FLOAT_EQ(note.transform().localScale().x, 1.0f);

    ui.VideoNotAvailablePanelShow();
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(note.transform().localScale().x, 1.0f) << "shown again at its own size";
}

TEST_F(ScenePrefabTest, TheCityShowsThePowerBarOfItsPermanentPanelWhenItStarts) {
    // Loads directly instead of through Open, whose extra frame would already have switched the
    // power bar on and spoiled the hidden check below.
    world.LoadScene(TQConstants::GAMEPLAY_SCENE_NAME);  // built, not yet awake
    auto* panel = engine::FindObjectOfType<PermenentUIPanelHandler>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->PlayerPower);
    EXPECT_FALSE(panel->PlayerPower->activeSelf());
    world.StepFrames(1);
    EXPECT_EQ(PermenentUIPanelHandler::Instance.get(), panel);
    EXPECT_TRUE(panel->PlayerPower->activeSelf());
    ASSERT_TRUE(panel->hud);
    EXPECT_TRUE(panel->hud->powerPanelFiller) << "the hero's health drives the bar";
}

}  // namespace
