// The gift popup, the floating texts and the double-tap guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalGameManager.h"
#include "core/GlobalGiftManager.h"
#include "core/MakeButtonuninteractableOnClick.h"
#include "core/TQConstants.h"
#include "core/TextPopup.h"
#include "core/TextPopupController.h"
#include "core/UnlockItemManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "tests/core/MenuTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Ref;

// Tests four pieces of interface that react to time or to a press, with a fixture for each of the
// first three. Gifts go from an offer through a growing picture and a claim timer to a video
// request, and the caller's callback and the coin balance are checked separately. Floating texts
// are followed from creation to destruction on game time, while the click guard and the growing
// gift must keep running with the time scale at 0. The unlock popup is checked for answering its
// caller once per opening.
class GiftPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before GlobalGameManager is created, so the balance is already there when that
        // manager wakes.
        PlayerPrefs::SetInt(TQConstants::COINS_PREF, 1000);
        GameObject::Create("Global")->AddComponent<GlobalGameManager>();
        gifts = menutest::Wired<GlobalGiftManager>("Gifts", [](GlobalGiftManager& g) {
            engine::Transform& t = g.transform();
            g.canvas = menutest::UiObject("Popup", &t);
            g.giftImage = menutest::ImageObject("GiftImage", &t);
            g.timerText = menutest::TextObject("TimerText", &t);
            // Two panels make 0 and 1 the valid gift indices.
            for (int i = 0; i < 2; ++i) g.giftPanels.emplace_back(menutest::UiObject("Gift" + std::to_string(i), &t));
            g.giftClaimText = menutest::UiObject("ClaimText", &t);
            g.giftClaimButton = menutest::UiObject("ClaimButton", &t);
            g.closeButton = menutest::UiObject("CloseButton", &t);
            g.timerPanel = menutest::UiObject("TimerPanel", &t);
            // Everything that an offer should reveal starts hidden. Otherwise the checks in Offer
            // would pass without the popup doing anything.
            for (auto* go : {g.canvas.get(), g.giftClaimText.get(), g.giftClaimButton.get(), g.closeButton.get(),
                             g.timerPanel.get(), g.giftPanels[0].get(), g.giftPanels[1].get()})
                go->SetActive(false);
        });
    }
    // Opens gift `index` and waits for the claim and close buttons.
    void Offer(int index) {
        // The callback appends to `results`, so a test sees both the answer and how often it was
        // given.
        gifts->initGiftSystemAndGiveGift(index, false, [this](bool claimed) { results.push_back(claimed); });
        // The extra 0.1 s takes the clock past the end of the growth, when the picture is hidden
        // and the buttons appear. A failed ASSERT below leaves this helper but not the test that
        // called it.
        world.AdvanceSeconds(GlobalGiftManager::kGrowSeconds + 0.1f);
        ASSERT_TRUE(gifts->giftClaimButton->activeSelf());
        ASSERT_TRUE(gifts->closeButton->activeSelf());
        ASSERT_FALSE(gifts->giftImage->gameObject().activeSelf());
    }
    int Coins() const { return PlayerPrefs::GetInt(TQConstants::COINS_PREF); }

    // Declared first, so it is constructed before the ad double and destroyed after it.
    engine::testing::World world;
    menutest::AdDouble ads;
    GlobalGiftManager* gifts = nullptr;
    std::vector<bool> results;
};

TEST_F(GiftPopupTest, TheGiftGrowsInOnRealTimeEvenWhilePaused) {
    // With game time stopped, the checks inside Offer can pass only if the growth runs on unscaled
    // time.
    engine::Time::SetTimeScale(0.0f);
    Offer(0);
    EXPECT_TRUE(gifts->canvas->activeSelf());
}

TEST_F(GiftPopupTest, TheTimerCountsWholeSecondsFromThreeAndThenShowsADash) {
    Offer(0);
    gifts->claimButtonPressed();
    std::vector<std::string> shown;
    // 240 frames are four seconds at 60 frames a second, enough to see the count from three run
    // out and the dash appear.
    for (int i = 0; i < 4 * 60; ++i) {
        world.StepFrames(1);
        // Stores a text only when it differs from the last one, so the frames shrink to the
        // sequence of distinct labels.
        if (shown.empty() || shown.back() != gifts->timerText->text) shown.push_back(gifts->timerText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3s", "2s", "1s", "0s", "-"}));
}

TEST_F(GiftPopupTest, AClaimPaysOnlyWhenAReadyVideoGrantsItsReward) {
    for (const bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "video ready" : "no video");
        ads.SetVideoReady(ready);
        // The ad double is shared by both passes, so requests are compared with the count at the
        // start of the pass.
        const int asked = ads.videoRequests();
        results.clear();
        const int before = Coins();
        Offer(1);
        gifts->claimButtonPressed();
        EXPECT_TRUE(gifts->giftPanels[1]->activeSelf());
        // Stops 0.2 s before the timer ends. The next 0.4 s carry it to 0.2 s past the end, so the
        // request must fall between the two checks.
        world.AdvanceSeconds(GlobalGiftManager::kTimerSeconds - 0.2f);
        EXPECT_EQ(ads.videoRequests(), asked) << "asked only when the timer ends";
        world.AdvanceSeconds(0.4f);
        EXPECT_EQ(ads.videoRequests(), asked + (ready ? 1 : 0));
        if (ready) {
            EXPECT_EQ(ads.videoPlacement(), Zorvanta::Placeholders::GamePlay);
            EXPECT_EQ(ads.videoSubPlacement(), "GamePlay");
        }
        // The caller hears true even when no video was ready. The answer says that the gift was
        // claimed, not that coins were paid.
        EXPECT_EQ(results, std::vector<bool>{true});
        // The panel of the gift that was shown is the one hidden, whatever the video pays.
        EXPECT_FALSE(gifts->giftPanels[1]->activeSelf());
        EXPECT_FALSE(gifts->canvas->activeSelf());
        EXPECT_EQ(gifts->timerText->text, "-");
        // Granting without a request pays nothing, so the pass without a video ends on the balance
        // it began with.
        ads.Grant();
        EXPECT_EQ(Coins(), before + (ready ? GlobalGiftManager::kGiftCoins : 0));
    }
}

TEST_F(GiftPopupTest, ClosingAsksForNoVideoAndAnswersFalse) {
    ads.SetVideoReady(true);
    Offer(0);
    gifts->closeButtonPressed();
    EXPECT_EQ(ads.videoRequests(), 0);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(gifts->canvas->activeSelf());
    // Closing also leaves the claim timer stopped, so no video request can follow later from a
    // countdown.
    EXPECT_FALSE(gifts->startTimer);
}

TEST_F(GiftPopupTest, AGiftIndexOutsideThePanelsShowsTheLastPanel) {
    // With two panels, index 9 is replaced by the last valid one, 1, and the mismatch is logged.
    // The popup still opens normally, as the checks in Offer confirm.
    Offer(9);
    EXPECT_EQ(gifts->currentGiftIndex, 1);
    EXPECT_TRUE(engine::Debug::CapturedContains("gift 9 is not one of the 2 gift panels"));
}

// --- floating texts ---

class TextPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        hud = menutest::UiObject("HUD");
        controller = menutest::Wired<TextPopupController>("Popups", [this](TextPopupController& c) {
            c.parentObject = &hud->transform();
            // The Text child is created before TextPopup is added, so the label text already
            // exists when the popup component arrives.
            c.labelTemplate = engine::Prefab{"Label", [](GameObject& root) {
                                                 menutest::TextObject("Text", &root.transform());
                                                 root.AddComponent<TextPopup>();
                                             }};
        });
    }
    // Returns null for no label and also for several, so a popup created twice fails the test just
    // as a missing one does.
    TextPopup* OnlyLabel() const {
        const auto labels = hud->GetComponentsInChildren<TextPopup>();
        return labels.size() == 1 ? labels.front() : nullptr;
    }

    engine::testing::World world;
    GameObject* hud = nullptr;
    TextPopupController* controller = nullptr;
};

TEST_F(TextPopupTest, ALabelAtTheScreenCentreHoldsFourSecondsThenFadesAndIsDestroyed) {
    controller->CreatePopup("+100");
    TextPopup* label = OnlyLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->labelText->text, "+100");
    const engine::Vector3 start = label->transform().position();
    // The halving is done on integers before the cast: a width of 1281 gives 640, not 640.5.
    EXPECT_FLOAT_EQ(start.x, static_cast<float>(engine::Screen::width() / 2));
    EXPECT_FLOAT_EQ(start.y, static_cast<float>(engine::Screen::height() / 2));

    // The label destroys itself later in the test, so it is followed through a Ref, which turns
    // false instead of dangling.
    Ref<TextPopup> handle(label);
    world.AdvanceSeconds(3.9f);
    ASSERT_TRUE(handle);
    EXPECT_FLOAT_EQ(handle->labelText->color.a, 1.0f);
    // The label climbs 50 units a second, so 3.9 s make 195. The tolerance of 2 absorbs the frame
    // steps.
    EXPECT_NEAR(handle->transform().position().y - start.y, 50.0f * 3.9f, 2.0f);
    // Now 4.15 s in, just past the four-second hold: fading but alive. Another 0.3 s makes 4.45 s,
    // by which time the label must be gone.
    world.AdvanceSeconds(0.25f);
    ASSERT_TRUE(handle);
    EXPECT_LT(handle->labelText->color.a, 1.0f);
    world.AdvanceSeconds(0.3f);
    EXPECT_FALSE(handle) << "destroyed once faded";
}

TEST_F(TextPopupTest, ALabelCreatedWhilePausedStaysPutUntilTheGameResumes) {
    engine::Time::SetTimeScale(0.0f);
    controller->CreatePopup("+20");
    Ref<TextPopup> label(OnlyLabel());
    ASSERT_TRUE(label);
    const engine::Vector3 start = label->transform().position();
    // Six seconds are longer than the 4.45 s within which an unpaused label disappears, so
    // survival shows that the lifetime stops with game time as well as the movement.
    world.AdvanceSeconds(6.0f);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->transform().position(), start);
    engine::Time::SetTimeScale(1.0f);
    world.AdvanceSeconds(1.0f);
    EXPECT_GT(label->transform().position().y, start.y);
}

TEST_F(TextPopupTest, InstanceFindsTheSceneControllerAgainAfterTheStoredOneIsDestroyed) {
    EXPECT_EQ(TextPopupController::Instance(), controller);
    // DestroyImmediate removes the controller without waiting for a frame, so the next call
    // already has to notice that the stored one is gone.
    engine::DestroyImmediate(&controller->gameObject());
    EXPECT_EQ(TextPopupController::Instance(), nullptr);
    auto* next = menutest::Wired<TextPopupController>("NextPopups", nullptr);
    EXPECT_EQ(TextPopupController::Instance(), next);
}

// --- click guard ---

class ClickGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = menutest::UiObject("Button");
        button = go->AddComponent<engine::ui::Button>();
        // Counts the clicks that get through, so a press swallowed by the guard leaves the number
        // unchanged.
        button->onClick.AddListener([this] { ++clicks; });
        go->AddComponent<MakeButtonuninteractableOnClick>();
    }
    engine::testing::World world;
    engine::ui::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ClickGuardTest, OnlyTheFirstOfTwoQuickClicksGetsThroughEvenWhilePaused) {
    engine::Time::SetTimeScale(0.0f);
    button->Press();
    // The lock still holds after 1.0 s and is over 1.1 s later, so it lasts between 1.0 and 2.1 s.
    // It runs on real time, since game time is stopped here.
    world.AdvanceSeconds(1.0f);
    button->Press();
    EXPECT_EQ(clicks, 1);
    world.AdvanceSeconds(1.1f);
    button->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ClickGuardTest, APanelHiddenAndShownWithinTheLockReleasesItsButton) {
    button->Press();
    // Just one frame passes while the button is hidden, far less than the lock lasts, so it must
    // be the hiding and showing that frees the button.
    button->gameObject().SetActive(false);
    world.StepFrames(1);
    button->gameObject().SetActive(true);
    EXPECT_TRUE(button->interactable());
    button->Press();
    EXPECT_EQ(clicks, 2);
}

// --- unlock popup ---

TEST(UnlockPopupTest, EachButtonAnswersTheCallerOnceAndClearsThePopup) {
    engine::testing::World world;
    auto* popup = menutest::Wired<UnlockItemManager>("Unlock", [](UnlockItemManager& u) {
        u.rootPanel = menutest::UiObject("Root");
        u.allItemsPanel = menutest::UiObject("All");
        u.carPanel = menutest::UiObject("Car");
        // Two cars let the test see that turnOnCar(1) shows one and leaves the other hidden.
        for (int i = 0; i < 2; ++i) u.allCars.emplace_back(menutest::UiObject("Car" + std::to_string(i)));
        u.allRobots.emplace_back(menutest::UiObject("Robot0"));
        u.carFillBarA = menutest::ImageObject("BarA");
    });
    world.StepFrames(1);
    struct Case {
        // A pointer to a member function lets the unlock and back buttons share the same steps.
        // They differ in the answer the caller gets.
        void (UnlockItemManager::*press)();
        bool answer;
    };
    for (const Case& c : {Case{&UnlockItemManager::unlockButtonPressed, true},
                          Case{&UnlockItemManager::backButtonPressed, false}}) {
        // The callback holds this vector by reference, and it is new for each button, so the two
        // answers cannot mix.
        std::vector<bool> answers;
        popup->showCarPanelWithModel("car-1", [&](bool a) { answers.push_back(a); });
        popup->turnOnCar(1);
        // A non-zero fill is set so that the return to 0 after the press can be seen.
        popup->carFillBarA->SetFillAmount(0.7f);
        EXPECT_TRUE(popup->rootPanel->activeSelf());
        EXPECT_TRUE(popup->allCars[1]->activeSelf());
        EXPECT_FALSE(popup->allCars[0]->activeSelf());
        EXPECT_FALSE(popup->allRobots[0]->activeSelf());
        // Opening the car panel puts the state at PanelState::bike, and code that branches on the
        // state has to expect that value.
        EXPECT_EQ(popup->panelState, PanelState::bike);
        (popup->*c.press)();
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        EXPECT_FALSE(popup->rootPanel->activeSelf());
        EXPECT_FALSE(popup->allCars[1]->activeSelf());
        EXPECT_FLOAT_EQ(popup->carFillBarA->fillAmount(), 0.0f);
        // The key passed when the popup opened, "car-1", is emptied along with the panels.
        EXPECT_EQ(popup->currentItemKey, "");
        (popup->*c.press)();
        EXPECT_EQ(answers.size(), 1u) << "the action is cleared with the popup";
    }
}

}  // namespace
