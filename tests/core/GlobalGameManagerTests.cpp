/*
 * Runs the game manager's first-open and tutorial flags, level progress, coin balance and survival
 * across scene loads through small in-memory worlds. The fixtures create a World for a test, which
 * then adds managers to GameObjects and reads the outcome from component fields, PlayerPrefs or
 * the coins event. Progress and coins live partly in PlayerPrefs, so the tests write the starting
 * values there before the call under test. Checks that need a value on disk call world.Restart()
 * between the write and the read. The last test loads two registered scenes to let two managers
 * meet.
 */
#include <gtest/gtest.h>

#include "core/GlobalGameManager.h"
#include "core/HudPanelHandler.h"
#include "core/PermenentUIPanelHandler.h"
#include "core/TQConstants.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Ref;

class GlobalGameManagerTest : public ::testing::Test {
protected:
    // Creates another GameObject on each call. A test that needs several managers in turn has to
    // remove the previous one first.
    GlobalGameManager& MakeGlobal() { return *GameObject::Create("Global")->AddComponent<GlobalGameManager>(); }

    engine::testing::World world;
};

TEST_F(GlobalGameManagerTest, WakeMarksFirstOpenAndATutorialLevelUntilTheTutorialIsDone) {
    GlobalGameManager& fresh = MakeGlobal();
    EXPECT_TRUE(fresh.isFirstOpen);
    EXPECT_TRUE(fresh.isTutorialLevel);
    EXPECT_TRUE(fresh.analyticsScreenFlowReporting.empty());

    fresh.tutorialCompleted();
    EXPECT_FALSE(fresh.isTutorialLevel);
    world.Restart();
    // Read before the second manager is made, so the key can only come from tutorialCompleted and
    // not from a later wake.
    EXPECT_TRUE(PlayerPrefs::HasKey("Tutorial")) << "saved at once";
    GlobalGameManager& later = MakeGlobal();
    EXPECT_TRUE(later.getIfTutorialDone());
    EXPECT_FALSE(later.isTutorialLevel);
}

// The selection is a field of the manager, while the other two values live in PlayerPrefs.
struct LevelCompleteCase {
    int selected, unlocked, current;                        // before
    int selectedAfter, unlockedAfter, currentAfter;         // after
};

// With five levels the last index is 4. Row {1, 3, 1} moves the selection to 2, the unlocked count
// to 4 and CurrentLevel to 2. CurrentLevel steps from its own value and does not copy the
// selection: row {3, 1, 0} ends with selection 4 but CurrentLevel 1.
TEST_F(GlobalGameManagerTest, LevelCompleteAdvancesTheSelectionAndUnlocksWhileLevelsRemain) {
    const LevelCompleteCase cases[] = {
        {4, 2, 2, 4, 2, 2},  // the last level: nothing moves
        {1, 3, 1, 2, 4, 2},  // unlocks one more whichever level was completed
        {2, 4, 3, 3, 4, 3},  // everything unlocked: only the index moves
        {0, 0, 0, 1, 1, 1},
        {3, 1, 0, 4, 2, 1},
    };
    for (const LevelCompleteCase& c : cases) {
        GlobalGameManager& global = MakeGlobal();
        global.selectedLevelIndex = c.selected;
        // Written after the manager exists, so the row's values stand whatever waking stored.
        PlayerPrefs::SetInt("TotalUnlockedLevels", c.unlocked);
        PlayerPrefs::SetInt("CurrentLevel", c.current);
        global.LevelComplete();
        SCOPED_TRACE(testing::Message() << "selected " << c.selected << ", unlocked " << c.unlocked);
        EXPECT_EQ(global.selectedLevelIndex, c.selectedAfter);
        EXPECT_EQ(PlayerPrefs::GetInt("TotalUnlockedLevels"), c.unlockedAfter);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), c.currentAfter);
        // The manager must be gone before the next row makes one, because a second live manager
        // would be treated as a copy.
        engine::DestroyImmediate(&global.gameObject());
    }
}

TEST_F(GlobalGameManagerTest, CareerCompletionAndLastLevelFollowTheLevelCount) {
    GlobalGameManager& global = MakeGlobal();
    ASSERT_EQ(global.totalCareerModeLevels, 5);
    for (int unlocked = 0; unlocked <= 5; ++unlocked) {
        PlayerPrefs::SetInt("TotalUnlockedLevels", unlocked);
        // The test is for equality with the last index: 4 counts as complete, while 5 does not.
        EXPECT_EQ(global.isCareerModeComplete(), unlocked == 4) << "unlocked " << unlocked;
    }
    for (int selected = 0; selected <= 5; ++selected) {
        global.selectedLevelIndex = selected;
        EXPECT_EQ(global.isLastLevelSelected(), selected == 4) << "selected " << selected;
    }
}

class CoinsTest : public GlobalGameManagerTest {
protected:
    void SetUp() override {
        // The starting balance of 1000 is stored before a test makes a panel or a manager.
        PlayerPrefs::SetInt(TQConstants::COINS_PREF, 1000);
        subscription = HudPanelHandler::coinsRefreshedEvent.Subscribe([this](int coins) { announced.push_back(coins); });
    }
    // The HUD sits on a child object and is wired by hand. Tests may ignore the result, since the
    // manager finds the panel without being given it.
    PermenentUIPanelHandler& MakePanel() {
        GameObject* root = GameObject::Create("PermanentUI");
        auto* panel = root->AddComponent<PermenentUIPanelHandler>();
        panel->hud = GameObject::Create("Coins", &root->transform())->AddComponent<HudPanelHandler>();
        return *panel;
    }
    // Restarts the world, so it belongs at the end of a test, after the last use of objects made
    // earlier.
    int SavedCoins() {
        world.Restart();
        return PlayerPrefs::GetInt(TQConstants::COINS_PREF);
    }

    // Declared before the subscription, so it is destroyed after it and the callback cannot
    // outlive the vector it fills.
    std::vector<int> announced;
    engine::Subscription subscription;
};

// 1000 - 300 = 700. The event carries the new balance, not the change, and fires once.
TEST_F(CoinsTest, ADeductionThroughThePanelLowersTheSavedBalance) {
    MakePanel();
    MakeGlobal().addToCoins(-300, true);
    EXPECT_EQ(announced, std::vector<int>{700});
    EXPECT_EQ(SavedCoins(), 700);
}

TEST_F(CoinsTest, WithoutThePanelACreditGoesStraightIntoTheSavedBalance) {
    GlobalGameManager& global = MakeGlobal();
    global.addToCoins(50, false);
    // The credit is visible at once, before the restart in SavedCoins.
    EXPECT_EQ(global.getCurrentCoins(), 1050);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(SavedCoins(), 1050);
}

TEST_F(CoinsTest, ADestroyedPanelIsNotUsedAndTheCreditStillLands) {
    PermenentUIPanelHandler& panel = MakePanel();
    engine::Destroy(&panel.gameObject());
    // Destroy is deferred, so a frame must pass before the panel's Instance reads as empty.
    world.StepFrames(1);
    EXPECT_FALSE(PermenentUIPanelHandler::Instance);
    MakeGlobal().addToCoins(25, true);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(SavedCoins(), 1025);
}

// Scene data sets the fields, as a designer would.
void BuildSceneWithGlobal(int totalLevels) {
    auto* global = GameObject::Create("Global")->AddComponent<GlobalGameManager>();
    global->totalCareerModeLevels = totalLevels;
    // A bystander object that shows whether the rest of the scene survives when the manager in it
    // is removed.
    GameObject::Create("Other");
}

// The level totals 7 and 9 tell the two managers apart, and the selection and mode are set at run
// time to show that they carry over as well.
TEST_F(GlobalGameManagerTest, TheCopyInALaterSceneIsDestroyedAndTheFirstKeepsItsValues) {
    engine::SceneManager::RegisterScene("CoreFirstScene", [] { BuildSceneWithGlobal(7); });
    engine::SceneManager::RegisterScene("CoreSecondScene", [] { BuildSceneWithGlobal(9); });
    world.LoadScene("CoreFirstScene");
    GlobalGameManager* first = Singleton<GlobalGameManager>::Instance();
    ASSERT_NE(first, nullptr);
    // A Ref reads as false once its object is destroyed, so it can be checked before the raw
    // pointer is used again.
    Ref<GlobalGameManager> firstRef(first);
    first->selectedLevelIndex = 3;
    first->currentGameMode = CurrentMode::OPENWORLD;

    world.LoadScene("CoreSecondScene");
    // Gives the copy's deferred destruction a frame to take effect before managers are counted.
    world.StepFrames(1);

    ASSERT_TRUE(firstRef);
    EXPECT_EQ(Singleton<GlobalGameManager>::Instance(), first);
    EXPECT_EQ(first->totalCareerModeLevels, 7);
    EXPECT_EQ(first->selectedLevelIndex, 3);
    EXPECT_EQ(first->currentGameMode, CurrentMode::OPENWORLD);
    EXPECT_EQ(engine::FindObjectsOfType<GlobalGameManager>().size(), 1u) << "the second copy is gone";
    EXPECT_NE(GameObject::Find("Other"), nullptr) << "only the copy's object goes, not its scene";
}

}  // namespace
