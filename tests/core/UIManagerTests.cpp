/*
 * Exercises the city HUD: which panel a game state shows, how canvases are hidden, the get-in
 * prompt, event subscriptions, the reward payout and the ad break. Each test opens a city scene
 * through the shared fixture, in some cases after setting a hook that adds the objects it needs,
 * and then calls the HUD directly or raises the static events it listens to. Results are read from
 * active flags, canvas alpha, raycasters and running tweens. The hook has to be set before the
 * scene is opened, because that is when it is used.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/LocalGameManager.h"
#include "core/EnableDisableCP.h"
#include "core/EnableGivenObjectOnAwake.h"
#include "core/EnableDisableGivenObjects.h"
#include "core/DestroyObjectsOnStart.h"
#include "core/DisableObjectBasedOnMode.h"
#include "core/DestroyModeRelatedObjectsIfNotSelected.h"
#include "core/Get_ActivePlayer.h"
#include "core/UnParent.h"
#include "core/InstantiateEnvironment.h"
#include "city/DriveVehicleScript.h"
#include "core/UIManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "hero/PlayerManager.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "quests/QuestContentPanel.h"
#include "quests/QuestManagerScript.h"
#include "city/QuestDriveableVehicle.h"
#include "quests/QuestMessageBus.h"
#include "quests/QuestScript.h"
#include "services/RemoteValues.h"
#include "tests/core/CityFixture.h"

namespace {

using city_test::CityTest;
using engine::GameObject;
using engine::ui::CanvasGroup;
using engine::ui::GraphicRaycaster;

// Visible and taking input. A group without a raycaster is judged by its alpha alone.
bool Shown(const CanvasGroup& g) {
    const auto* caster = g.GetComponent<GraphicRaycaster>();
    return g.alpha() == 1.0f && (!caster || caster->enabled());
}
// Not the opposite of Shown: a half-faded group, or one whose alpha and raycaster disagree, is
// neither, so such a state fails both checks.
bool Hidden(const CanvasGroup& g) {
    const auto* caster = g.GetComponent<GraphicRaycaster>();
    return g.alpha() == 0.0f && (!caster || !caster->enabled());
}

TEST_F(CityTest, UIHandlerShowsOnePanelAndRaisesGameOverOnlyForTheEnds) {
    struct Case {
        UIState state;
        const char* panel;
        int gameOvers;
    };
    // Resume has no panel of its own and is expected to bring back GamePlay. The two level endings
    // are the only rows that raise the game over event.
    const Case cases[] = {
        {UIState::pause, "Pause", 0},           {UIState::gamePlay, "GamePlay", 0},
        {UIState::resume, "GamePlay", 0},       {UIState::levelComplete, "LevelComplete", 1},
        {UIState::levelFail, "LevelFail", 1},   {UIState::rewardedVideo, "RewardedVideo", 0},
        {UIState::rateUS, "RateUs", 0},
    };
    Open(CurrentMode::CAREER);
    int gameOvers = 0;
    engine::Subscription sub = LocalGameManager::GameOverEvent.Subscribe([&] { ++gameOvers; });
    UIManager& ui = *city.ui;
    const engine::Ref<GameObject> panels[] = {ui.pause, ui.gamePlay, ui.levelComplete, ui.levelFail,
                                              ui.rewardedVideo, ui.levelCompleteVideoPane, ui.rateUsPanel};
    for (const Case& c : cases) {
        // No row names this pane, so it is switched on before each call to prove that every state
        // turns it off.
        ui.levelCompleteVideoPane->SetActive(true);
        gameOvers = 0;
        ui.UIHandler(c.state);
        SCOPED_TRACE(c.panel);
        EXPECT_EQ(gameOvers, c.gameOvers);
        for (const auto& p : panels) EXPECT_EQ(p->activeSelf(), p->name() == c.panel) << p->name();
    }
    // Sets a known panel first, so that a handler that hid everything for an unknown value would
    // be noticed.
    ui.UIHandler(UIState::pause);
    ui.UIHandler(static_cast<UIState>(42));
    EXPECT_TRUE(ui.pause->activeSelf()) << "an unknown state changes nothing";
}

TEST_F(CityTest, GameplayCanvasesSkipAMissingEntryAndSwitchTheRest) {
    extra = [](city_test::CityObjects& c) {
        // The fixture's own group sits at index 0, so these two become entries 1 and 2.
        c.ui->gpCanvasGroups.push_back(city_test::Group("Doomed"));
        c.ui->gpCanvasGroups.push_back(city_test::Group("After"));
        c.ui->storeButton = GameObject::Create("Store");
    };
    Open(CurrentMode::OPENWORLD);
    UIManager& ui = *city.ui;
    auto* content = city_test::Group("QuestContent");
    // The quest content group is not in the canvas list. The HUD learns of it through this event
    // and must then switch it along with the others.
    QuestContentPanel::questContentEnabledEvent.Raise(&content->gameObject(), "details");
    ASSERT_EQ(ui.m_questContentCanvasGroup.get(), content);
    // Destroys the object but leaves its entry in the list, so the loop meets a dead reference
    // between two live ones.
    engine::DestroyImmediate(&ui.gpCanvasGroups[1]->gameObject());

    ui.RenderAllGameplayCanvases(false);
    EXPECT_TRUE(Hidden(*ui.gpCanvasGroups[0]));
    EXPECT_TRUE(Hidden(*ui.gpCanvasGroups[2])) << "entries after the missing one follow too";
    EXPECT_EQ(content->alpha(), 0.0f);
    EXPECT_FALSE(ui.storeButton->activeSelf());
    ui.RenderAllGameplayCanvases(true);
    EXPECT_TRUE(Shown(*ui.gpCanvasGroups[2]));
    EXPECT_TRUE(ui.storeButton->activeSelf());

    ui.RenderUIForTutorial(false);
    EXPECT_TRUE(Hidden(*ui.gpCanvasGroups[2]));
    // Hiding the gameplay canvases for the tutorial must leave the HUD's own canvas on.
    EXPECT_TRUE(ui.isUIManagerCanvasEnabled());
}

TEST_F(CityTest, GameplayCanvasesSwitchTheirCompanionObjects) {
    engine::GameObject* companion = nullptr;
    // Captured by reference because the companion is only created while the scene opens. The
    // assertion after Open confirms that the hook ran.
    extra = [&companion](city_test::CityObjects& c) {
        auto* group = city_test::Group("WithCompanion");
        companion = GameObject::Create("Companion");
        companion->SetActive(false);
        group->gameObject().AddComponent<EnableDisableGivenObjects>()->objectsList.emplace_back(companion);
        c.ui->gpCanvasGroups.push_back(group);
    };
    Open(CurrentMode::OPENWORLD);
    ASSERT_NE(companion, nullptr);
    city.ui->RenderAllGameplayCanvases(true);
    EXPECT_TRUE(companion->activeSelf()) << "showing the canvas switches its inactive companion on";
}

TEST_F(CityTest, TutorialCanvasStaysVisibleAndOnlyStopsTakingInput) {
    Open(CurrentMode::OPENWORLD);
    CanvasGroup& tutorial = *city.ui->tutorialCanvas;
    city.ui->EnableTutorialCanvas(false);
    // Alpha stays at 1 while the raycaster is off, a mix that neither Shown nor Hidden accepts, so
    // the two are checked apart.
    EXPECT_EQ(tutorial.alpha(), 1.0f);
    EXPECT_FALSE(tutorial.GetComponent<GraphicRaycaster>()->enabled());
    city.ui->EnableTutorialCanvas(true);
    EXPECT_TRUE(Shown(tutorial));
}

TEST_F(CityTest, APulseOnAPulsingButtonRestartsInsteadOfStacking) {
    extra = [](city_test::CityObjects& c) {
        c.ui->getInOutCarBtnRobot = GameObject::Create("GetIn");
        c.ui->carButtonMaskRobot = GameObject::Create("Mask");
        c.ui->robotUI = GameObject::Create("RobotUI");
        c.ui->robotFireButton = GameObject::Create("Fire");
    };
    Open(CurrentMode::OPENWORLD);
    UIManager& ui = *city.ui;
    // The scene may have tweens of its own, so the test counts only what the prompts add.
    const int base = engine::Tweens::TotalActiveTweens();
    // Three prompts in a row must leave one tween. Stacked ones would make the difference 3.
    for (int i = 0; i < 3; ++i) ui.GetInVehiclePrompt(PlayerKind::robot, true);
    world.StepFrames(2);
    EXPECT_EQ(engine::Tweens::TotalActiveTweens() - base, 1);
    EXPECT_TRUE(engine::Tweens::IsTweening(ui.getInOutCarBtnRobot->transform()));
    EXPECT_FALSE(ui.robotUI->activeSelf());
    ui.GetInVehiclePrompt(PlayerKind::robot, false);
    EXPECT_FALSE(engine::Tweens::IsTweening(ui.getInOutCarBtnRobot->transform()));
    EXPECT_FALSE(ui.getInOutCarBtnRobot->activeSelf());
    EXPECT_TRUE(ui.robotUI->activeSelf());

    ui.robotUI->SetActive(false);
    ui.GetInVehiclePrompt(PlayerKind::bike, true);
    // Handled like the robot's call, this would switch the robot UI back on, as the prompt's end
    // did above. It was switched off by hand so that this would show.
    ui.GetInVehiclePrompt(PlayerKind::car, false);
    EXPECT_FALSE(ui.robotUI->activeSelf()) << "only the hero on foot is prompted";
}

TEST_F(CityTest, EnteringTheActiveQuestsCarStopsTheGetInPulseAndAnotherCarDoesNot) {
    extra = [](city_test::CityObjects& c) {
        c.ui->getInOutCarBtnRobot = GameObject::Create("GetIn");
        c.ui->carButtonMaskRobot = GameObject::Create("Mask");
        c.ui->robotUI = GameObject::Create("RobotUI");
        c.ui->robotFireButton = GameObject::Create("Fire");
    };
    Open(CurrentMode::OPENWORLD);
    UIManager& ui = *city.ui;
    GameObject* questCar = GameObject::Create("QuestCar");
    GameObject* otherCar = GameObject::Create("OtherCar");
    auto* quest = GameObject::Create("Quest")->AddComponent<QuestScript>();
    quest->questVehicle = questCar->AddComponent<QuestDriveableVehicle>();
    // Makes this the HUD's active quest, whose vehicle is then compared with the transform sent by
    // the vehicle event.
    QuestScript::questEnabledEvent.Raise(quest);
    ui.GetInVehiclePrompt(PlayerKind::robot, true);
    world.StepFrames(2);
    ASSERT_TRUE(engine::Tweens::IsTweening(ui.getInOutCarBtnRobot->transform()));

    // The other car goes first, while the pulse is still running; after the quest car has stopped
    // it, there would be nothing left to preserve.
    DriveVehicleScript::playerInVehicleEvent.Raise(true, &otherCar->transform());
    EXPECT_TRUE(engine::Tweens::IsTweening(ui.getInOutCarBtnRobot->transform()));
    DriveVehicleScript::playerInVehicleEvent.Raise(true, &questCar->transform());
    EXPECT_FALSE(engine::Tweens::IsTweening(ui.getInOutCarBtnRobot->transform()));
}

TEST_F(CityTest, FocusWhileFlyingKeepsTheFireButtonHidden) {
    extra = [](city_test::CityObjects& c) {
        c.ui->robotUI = GameObject::Create("RobotUI");
        c.ui->robotFireButton = GameObject::Create("Fire");
        c.ui->storeButton = GameObject::Create("Store");
    };
    Open(CurrentMode::OPENWORLD);
    UIManager& ui = *city.ui;
    GameObject* hero = GameObject::Create("Hero");
    auto* controller = hero->AddComponent<QRV::TaviroController>();
    auto* players = GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    players->robotController = controller;
    controller->isFlying = true;
    ui.DisableRobotControls(nullptr, true);
    // Giving the controls back in flight returns the store button but not the fire button.
    ui.DisableRobotControls(nullptr, false);
    // Clearing the flag alone changes nothing on screen. The fire button returns only when the
    // controls are enabled again below.
    controller->isFlying = false;
    EXPECT_FALSE(ui.robotFireButton->activeSelf());
    EXPECT_TRUE(ui.storeButton->activeSelf());
    ui.DisableRobotControls(nullptr, false);
    EXPECT_TRUE(ui.robotFireButton->activeSelf());
}

// The events are static and outlive any scene, so a handler left behind would be called on a HUD
// that is gone.
TEST_F(CityTest, NoHudHandlerStaysSubscribedAfterADisableOrAReload) {
    Open(CurrentMode::OPENWORLD);
    UIManager& ui = *city.ui;
    EXPECT_GT(ui.subscriptionCount(), 0);
    ui.SetEnabled(false);
    EXPECT_EQ(ui.subscriptionCount(), 0);
    EXPECT_FALSE(QuestContentPanel::questContentEnabledEvent.HasSubscribers());
    EXPECT_FALSE(QuestScript::MakeFireButtonProminentEvent.HasSubscribers());
    EXPECT_FALSE(QuestScript::questEnabledEvent.HasSubscribers());
    EXPECT_FALSE(QuestManagerScript::QuestCompleteEvent.HasSubscribers());
    auto* quest = GameObject::Create("Quest")->AddComponent<QuestScript>();
    // Raised with nobody listening, so the HUD must not pick up the quest.
    QuestScript::questEnabledEvent.Raise(quest);
    EXPECT_FALSE(ui.m_ActiveQuest) << "a disabled HUD ignores the quest";

    ui.SetEnabled(true);
    const int subscribed = ui.subscriptionCount();
    ui.SetEnabled(true);
    EXPECT_EQ(ui.subscriptionCount(), subscribed) << "enabling twice does not subscribe twice";
    // The old HUD goes with its scene, so ui must not be used after this line; only the static
    // event is read.
    world.LoadScene(city_test::kScene);
    world.StepFrames(1);
    EXPECT_EQ(QuestManagerScript::QuestCompleteEvent.SubscriberCount(), 1u) << "only the new HUD";
}

TEST_F(CityTest, RewardClaimedCreditsSevenThousandAfterThePopupAndHandsBack) {
    extra = [](city_test::CityObjects& c) {
        c.ui->rewardUIObject = GameObject::Create("Reward");
        c.ui->transformRobotToBikeBtn = GameObject::Create("ToBike");
        c.ui->transformRobotToFlyingBtn = GameObject::Create("ToFly");
        GameObject::Create("QuestManager")->AddComponent<QuestManagerScript>();
    };
    Open(CurrentMode::OPENWORLD);
    UIManager& ui = *city.ui;
    // Compared as a difference, so the test does not depend on the starting balance.
    const int before = Coins();
    ui.EnableRewardUI();
    EXPECT_TRUE(ui.rewardUIObject->activeSelf());
    EXPECT_EQ(city.gameplayCanvas->alpha(), 0.0f);
    ui.RewardClaimed();
    EXPECT_FALSE(ui.rewardUIObject->activeSelf());
    EXPECT_EQ(city.gameplayCanvas->alpha(), 1.0f);
    // The quest is completed at once, while the coins are still to come.
    EXPECT_TRUE(QuestManagerScript::instance->questCompleted) << "before remote values the shop tutorial is on";
    // The quest completion's slow motion (0.1 s at a tenth of the speed) holds scaled time back by 0.9 s.
    world.AdvanceSeconds(3.9f + 0.9f);
    EXPECT_EQ(Coins(), before);
    // So far 3.9 s have passed on the scaled clock, and this brings it to 4.1 s. The credit must
    // land in between.
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(Coins() - before, 7000);

    // Remote configuration ready, with the shop tutorial switched off.
    auto* remote = GameObject::Create("RemoteValues")->AddComponent<RemoteValues>();
    remote->is_initialized = true;
    platform::firebase::FirebaseRemoteConfig::DefaultInstance().SetDefaultsAsync({{"isShopTutorial", "false"}});
    world.AdvanceSeconds(0.5f);
    // If the setting had not taken effect, the second claim would follow the first path again and
    // the message check would fail for the wrong reason.
    ASSERT_FALSE(remote->isShopTutorial());
    std::string sent;
    engine::Subscription sub = QuestMessageBus::messageSentEvent.Subscribe([&](const std::string& m) { sent = m; });
    ui.RewardClaimed();
    world.AdvanceSeconds(4.1f);
    // With the shop tutorial off, claiming hands back by sending this message on the quest bus.
    EXPECT_EQ(sent, "Conversation:Complete");
}

TEST_F(CityTest, AdBreakStepShowsTheHudAndBlocksTheTutorialCanvas) {
    Open(CurrentMode::OPENWORLD);
    // Starts with the HUD canvas off, so that the ad step has something to switch on.
    city.ui->EnableUIManagerCanvas(false);
    city.manager->EnableAdObject();
    EXPECT_TRUE(city.ui->isUIManagerCanvasEnabled());
    EXPECT_FALSE(city.ui->tutorialCanvas->GetComponent<GraphicRaycaster>()->enabled());
    EXPECT_TRUE(city.addObject->activeSelf());
    city.manager->ResumeGameAfterAd();
    EXPECT_TRUE(city.ui->tutorialCanvas->GetComponent<GraphicRaycaster>()->enabled());
}

}  // namespace
