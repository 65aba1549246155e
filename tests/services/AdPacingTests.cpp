// Ad pacing in play (the ad timer, the cycler, the open-world offer, the closing counter) and the panel hooks,
// on the layer with both stand-in networks filling at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalGameManager.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quests/QuestsManager.h"
#include "services/AdBreak.h"
#include "services/AdTimerManager.h"
#include "services/DoubleCoinsButton.h"
#include "services/InterstitialAdCycler.h"
#include "services/LevelComplete.h"
#include "services/ObjectivePanelHandler.h"
#include "services/OpenWorldAd.h"
#include "services/interdelay.h"
#include "tests/engine/testing/World.h"
#include "tests/services/AdLayerFixture.h"

namespace {

using namespace adlayer;
using engine::GameObject;

// Checks the components that decide when an ad interrupts play and what the player sees around it.
// Tests build a component with bare objects for its panels and texts, advance the world's time,
// and compare the count of interstitials shown before and after. Two clocks matter: the world's
// time drives the countdowns and can be frozen through the time scale, while the layer's own clock
// stands still. After each shown ad a test therefore closes it, moves the last-ad time back and
// loads another before the next break can show one.
class PacingTest : public ::testing::Test {
protected:
    // Breaks come after 60 s and the gap between ads is 0, so the component under test sets the
    // pace. One interstitial is loaded ahead, ready for the first break.
    PacingTest() {
        layer().AdBreakTimer = 60;
        layer().adTimerInter = 0;
        AdLayer::inters().loadInterestitials();
        AdLayer::Step(5);
    }
    Zorvanta& layer() { return ads->layer(); }
    // Adds up both networks so that a test need not care which one served the ad.
    static int InterShows() {
        return AdLayer::sim().shows(Network::AdMob, AdFormat::Interstitial) +
               AdLayer::sim().shows(Network::Max, AdFormat::Interstitial);
    }
    // Objects start inactive so that a test can add a component and fill in its fields before
    // activating it.
    static GameObject* Hidden(const char* name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        go->SetActive(false);
        return go;
    }
    // Closes an interstitial on screen, if any; the layer's clock stands still, so the gap is put behind.
    void CloseAny() {
        if (AdLayer::sim().showing()) AdLayer::Close();
        // The gate wants more than the gap, so even with a gap of 0 a second ad at the same
        // standing clock time would be refused.
        layer().lastAdShownTime = ads->now - std::chrono::hours(1);
    }

    // Built before the layer and destroyed after it, as the layer's constructor and destructor
    // both use the engine.
    engine::testing::World world;
    std::unique_ptr<AdLayer> ads = std::make_unique<AdLayer>();
};

TEST_F(PacingTest, TheAdTimerStandsStillWhilePausedAndARefusedAdStillResetsIt) {
    auto* timer = GameObject::Create("AdTimer")->AddComponent<AdTimerManager>();
    timer->adCountdownUI = Hidden("Overlay");
    timer->countdownText = GameObject::Create("Text")->AddComponent<engine::ui::Text>();
    world.AdvanceSeconds(30.0f);
    engine::Time::SetTimeScale(0.0f);  // a pause menu for 30 s
    world.AdvanceSeconds(30.0f);
    engine::Time::SetTimeScale(1.0f);
    // 30 s of play and 30 s of pause leave the timer at 30. Another 28.5 s makes 58.5, still short
    // of the 60 s break, and 2 s more crosses it.
    EXPECT_NEAR(timer->timer, 30.0f, 0.1f);
    world.AdvanceSeconds(28.5f);
    EXPECT_FALSE(timer->isCountingDown);
    world.AdvanceSeconds(2.0f);
    ASSERT_TRUE(timer->isCountingDown) << "60 s of unpaused play";
    // The countdown freezes the game itself, so it has to run in real time; otherwise the 3.1 s
    // below would never end it.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(timer->adCountdownUI->activeSelf());
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // seconds open.
    EXPECT_EQ(timer->countdownText->text.rfind("Ad Showing in ", 0), 0u);
    const int before = InterShows();
    world.AdvanceSeconds(3.1f);
    EXPECT_EQ(timer->interstitialCount, 1);
    EXPECT_EQ(InterShows(), before + 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(timer->adCountdownUI->activeSelf());
    CloseAny();
    AdLayer::inters().loadInterestitials();
    AdLayer::Step(5);

    // The next break: the device goes offline under the countdown, so the ad is refused, yet it counts.
    world.AdvanceSeconds(61.0f);
    ASSERT_TRUE(timer->isCountingDown);
    // Taken offline only after the countdown has begun, so the refusal falls at the moment of
    // showing and not before the break.
    engine::Device::SetOffline();
    const int shows = InterShows();
    world.AdvanceSeconds(3.1f);
    EXPECT_EQ(InterShows(), shows);
    // The refused ad still raises the count and restarts the timer, so the next try comes a whole
    // break later and not in the next frame.
    EXPECT_EQ(timer->interstitialCount, 2);
    EXPECT_LT(timer->timer, 1.0f);
}

TEST_F(PacingTest, TheCyclerRunsPanelAdAdPanelPanel) {
    // Shortened before the cycler exists, so that it does not start on the 60 s set by the
    // fixture.
    layer().AdBreakTimer = 10;
    GameObject* root = GameObject::Create("Cycler");
    auto* cycler = root->AddComponent<InterstitialAdCycler>();
    cycler->countdownPanel = Hidden("Countdown", root);
    cycler->countdownText = GameObject::Create("Text", &root->transform())->AddComponent<engine::ui::Text>();
    cycler->adPanel = Hidden("AdPanel", root);
    std::vector<std::string> seen;
    for (int cycle = 0; cycle < 5; ++cycle) {
        const int shows = InterShows();
        bool panel = false;
        // Stops at the first panel or ad. The limit of 60 * 16 = 960 frames ends a cycle that
        // shows neither, which is then recorded as "nothing" instead of looping forever.
        for (int f = 0; f < 60 * 16 && !panel && InterShows() == shows; ++f) {
            world.StepFrames(1);
            panel = cycler->adPanel->activeSelf();
        }
        if (panel) {
            EXPECT_TRUE(InterstitialAdCycler::IsAdPanelOpen);
            EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "frozen under the panel";
            // Skipping closes the panel and resumes the game, so the next cycle starts from
            // running time.
            cycler->OnSkipButtonPressed();
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
            EXPECT_FALSE(InterstitialAdCycler::IsAdPanelOpen);
            seen.push_back("panel");
        } else if (InterShows() > shows) {
            seen.push_back("ad");
            // The simulated ad stays up until closed, and the next ad cycle needs a freshly loaded
            // one.
            CloseAny();
            AdLayer::inters().loadInterestitials();
        } else {
            seen.push_back("nothing");
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"panel", "ad", "ad", "panel", "panel"}));
    EXPECT_EQ(InterShows() >= 2, true);
}

// The announcements count down in real time with the game going, so another break (the scene's own ad
// break, here a bare freeze) can freeze the game under them: their panel waits for it, and opens frozen.
TEST_F(PacingTest, AnAnnouncementEndingUnderAnotherBreaksFreezeWaitsForItToEnd) {
    layer().AdBreakTimer = 10;
    GameObject* cyclerRoot = GameObject::Create("Cycler");
    auto* cycler = cyclerRoot->AddComponent<InterstitialAdCycler>();
    cycler->countdownPanel = Hidden("Countdown", cyclerRoot);
    cycler->countdownText = GameObject::Create("Text", &cyclerRoot->transform())->AddComponent<engine::ui::Text>();
    cycler->adPanel = Hidden("AdPanel", cyclerRoot);
    GameObject* offerRoot = GameObject::Create("Offer");
    auto* offer = offerRoot->AddComponent<OpenWorldAd>();
    offer->AdsText = GameObject::Create("Text", &offerRoot->transform())->AddComponent<engine::ui::Text>();
    offer->textbg = Hidden("TextBg", offerRoot);
    offer->adChoicePanel = Hidden("Choice", offerRoot);

    // The cycler's first countdown starts 10 s in; a break freezes the game a second into it.
    world.AdvanceSeconds(11.0f);
    // 11 s in, the 10 s break has passed and the announcement is about a second old.
    ASSERT_TRUE(cycler->countdownPanel->activeSelf());
    engine::Time::SetTimeScale(0.0f);
    // Longer than what is left of the countdown, which keeps running although the time scale is 0.
    // Its panel must still hold back, since opening now would mix its freeze with the other one.
    world.AdvanceSeconds(5.0f);
    EXPECT_FALSE(cycler->countdownPanel->activeSelf()) << "the countdown ran out";
    EXPECT_FALSE(cycler->adPanel->activeSelf()) << "no panel over the other break";
    engine::Time::SetTimeScale(1.0f);  // that break ends
    world.StepFrames(2);
    ASSERT_TRUE(cycler->adPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the panel freezes the game itself";
    cycler->OnSkipButtonPressed();
    // Removed so that its later breaks cannot freeze the game while the offer is being timed.
    engine::Destroy(cyclerRoot);

    // The offer's first announcement, 60 s of online play in: its countdown ends under a freeze too.
    world.AdvanceSeconds(60.0f - 11.0f + 0.5f);
    // 11 s and 49.5 s make 60.5 s of running play, half a second into the 3 s countdown. The 5 s
    // under the freeze do not count: at 65.5 s the countdown would already be over.
    ASSERT_TRUE(offer->textbg->activeSelf()) << "counting down";
    engine::Time::SetTimeScale(0.0f);
    // Outlasts the 3 s countdown, so the offer is due while the game is still frozen by someone
    // else.
    world.AdvanceSeconds(4.0f);
    EXPECT_FALSE(offer->adChoicePanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the offer does not resume the game under another break";
    engine::Time::SetTimeScale(1.0f);
    world.StepFrames(2);
    EXPECT_TRUE(offer->adChoicePanel->activeSelf());
}

TEST_F(PacingTest, TheOpenWorldOfferShowsThePanelFirstAndAfterEveryThirdAdAndWaitsOutOfflineMinutes) {
    // Needed for the end of the test, where the reward must also reach the running game's coin
    // count.
    auto* game = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
    GameObject* root = GameObject::Create("Offer");
    auto* offer = root->AddComponent<OpenWorldAd>();
    offer->AdsText = GameObject::Create("Text", &root->transform())->AddComponent<engine::ui::Text>();
    offer->textbg = Hidden("TextBg", root);
    offer->adChoicePanel = Hidden("Choice", root);
    offer->timeString = "seconds";
    // Steps to the end of the next announcement; what it showed.
    auto announce = [&](float seconds) {
        // Reports "ad" when a show was counted, "panel" when the choice panel is open, and an
        // empty string for neither. The panel must be closed before each call, or an old one would
        // be reported again.
        const int shows = InterShows();
        world.AdvanceSeconds(seconds);
        const bool direct = InterShows() > shows;
        CloseAny();
        AdLayer::inters().loadInterestitials();
        AdLayer::Step(3);
        return direct ? std::string("ad") : offer->adChoicePanel->activeSelf() ? std::string("panel") : std::string();
    };
    world.AdvanceSeconds(59.0f);
    EXPECT_FALSE(offer->adChoicePanel->activeSelf());
    // With the 59 s above this makes 64.1 s: the 60 s of play, the 3 s countdown and some slack.
    EXPECT_EQ(announce(1.0f + 4.1f), "panel") << "60 s of online play";
    EXPECT_EQ(offer->AdsText->text, "Ad Showing in 1 seconds");
    // Counts announcements, not ads: 1 after this panel, and 4 after the two direct ads and the
    // second panel.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Adnumber"), 1);
    // Accepting the offer shows an ad, closes the panel and counts as the first of three. The two
    // direct ads that follow bring the count to 3, which makes the next announcement a panel
    // again.
    offer->ShowInterstitialOpenWorldAd();
    EXPECT_EQ(offer->interCount, 1);
    EXPECT_FALSE(offer->adChoicePanel->activeSelf());
    CloseAny();
    AdLayer::inters().loadInterestitials();
    // Each announcement takes its 3 s countdown on top of the 60 s.
    EXPECT_EQ(announce(63.1f), "ad");
    EXPECT_EQ(announce(63.1f), "ad");
    EXPECT_EQ(offer->interCount, 3);
    EXPECT_EQ(announce(63.1f), "panel");

    // An offline minute counts nothing; back online, the next announcement is a full 60 s of online play away.
    offer->adChoicePanel->SetActive(false);
    engine::Device::SetOffline();
    world.AdvanceSeconds(120.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Adnumber"), 4);
    // Works on a copy of the device profile, which takes effect only when it is set again.
    auto profile = engine::Device::profile();
    profile.networkReachable = true;
    engine::Device::SetProfile(profile);
    // Only 20 s of online play, so the count must stay at 4; time spent offline is not credited.
    world.AdvanceSeconds(20.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Adnumber"), 4) << "the step that ran out offline still waits";

    // Read beforehand because the reward is checked in two places: the stored currency, which
    // starts with nothing in it, and the live coin count, which may not start at 0.
    const int coins = game->getCurrentCoins();
    offer->Reward();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameCurrency"), OpenWorldAd::kReward);
    EXPECT_EQ(game->getCurrentCoins(), coins + OpenWorldAd::kReward);
}

TEST_F(PacingTest, TheClosingCounterOpensItsSiblingOnTheFirstThirdAndSixthClosings) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* counted = Hidden("Counted", parent);
    GameObject* sibling = Hidden("Sibling", parent);
    // Added after the object was hidden, so that first hiding is not counted as a closing.
    counted->AddComponent<AdBreak>();
    std::vector<int> opened;
    // Runs one past the last expected opening, to show that the seventh closing opens nothing.
    for (int closing = 1; closing <= 7; ++closing) {
        counted->SetActive(true);
        counted->SetActive(false);
        if (sibling->activeSelf()) opened.push_back(closing);
        // Hidden again so that each closing is judged by itself and not by an earlier opening.
        sibling->SetActive(false);
    }
    EXPECT_EQ(opened, (std::vector<int>{1, 3, 6}));
}

TEST_F(PacingTest, LevelCompleteAsksForTheEndAdOnlyOnAnOddLevel) {
    for (const int level : {4, 5}) {
        engine::PlayerPrefs::SetInt("CurrentLevel", level);
        // Known values put in place first: if no ad is asked for they are still there afterwards,
        // which is how the even level is recognised.
        layer().Placeholder_Inter = Placement::Default;
        layer().Inter_subPlaceholder = "none";
        GameObject* panel = Hidden("LevelComplete");
        auto* complete = panel->AddComponent<LevelComplete>();
        complete->Ad = Hidden("Ad", panel);
        complete->Buttons = Hidden("Buttons", panel);
        complete->AdText = GameObject::Create("AdText", &panel->transform())->AddComponent<engine::ui::Text>();
        engine::Time::SetTimeScale(0.0f);  // the panel stands over a paused game: the countdown is real time
        panel->SetActive(true);
        EXPECT_TRUE(complete->Ad->activeSelf());
        EXPECT_EQ(complete->AdText->text, "Showing Ad After: 3");
        // Just past the 3 s countdown. The ad notice is gone by now, but the buttons come back
        // only after a further wait, checked 1.5 s later.
        world.AdvanceSeconds(3.05f);
        EXPECT_FALSE(complete->Ad->activeSelf());
        EXPECT_FALSE(complete->Buttons->activeSelf());
        EXPECT_EQ(layer().Inter_subPlaceholder, level == 5 ? "GamePlay" : "none") << level;
        EXPECT_EQ(layer().Placeholder_Inter, level == 5 ? Placement::Selection : Placement::Default) << level;
        world.AdvanceSeconds(1.5f);
        EXPECT_TRUE(complete->Buttons->activeSelf());
        // The test froze the game itself, so it also resumes it before the next level.
        engine::Time::SetTimeScale(1.0f);
        CloseAny();
        AdLayer::inters().loadInterestitials();
        AdLayer::Step(3);
    }
}

TEST_F(PacingTest, ButtonHooksAskForTheirPanelsAdAndIgnoreASecondPressWithinASecond) {
    // Pairs each view with the placement and sub-placement its button must hand to the layer. The
    // sub strings are compared exactly, underscores included.
    const struct {
        AdView view;
        Placement placement;
        const char* sub;
    } table[] = {
        {AdView::MainMenu, Placement::Menu, "_MainMenu_"},
        {AdView::PlayerSelection, Placement::Selection, "_PlayerSelection_"},
        {AdView::ModeSelection, Placement::Selection, "ModeSelection"},
        {AdView::LevelSelection, Placement::Selection1, "LevelSelection"},
        {AdView::PausePanel, Placement::Default, "PausePanel"},
        {AdView::CompletePanel, Placement::LevelComplete, "CompletePanel"},
        {AdView::FailPanel, Placement::LevelFailed, "FailPanel"},
    };
    for (const auto& row : table) {
        GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("Button");
        auto* button = go->AddComponent<engine::ui::Button>();
        go->AddComponent<interdelay>()->adType = row.view;
        // The component gets one frame between being added and the press, with its view already
        // set.
        world.StepFrames(1);
        engine::Debug::ClearCapture();
        button->onClick.Invoke();
        EXPECT_EQ(layer().Placeholder_Inter, row.placement) << ToString(row.view);
        EXPECT_EQ(layer().Inter_subPlaceholder, row.sub) << ToString(row.view);
        EXPECT_EQ(Logged(std::string(ToString(row.view)) + " _Condition"), 1);
        // Every press may put an interstitial on screen, so it is cleared and replaced before the
        // next row.
        CloseAny();
        AdLayer::inters().loadInterestitials();
        AdLayer::Step(3);
    }

    GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("Double");
    auto* button = go->AddComponent<engine::ui::Button>();
    go->AddComponent<DoubleCoinsButton>();
    button->onClick.Invoke();
    EXPECT_FALSE(button->interactable());
    world.AdvanceSeconds(0.5f);
    // Calls the handler directly, half a second after the first press. At 0.5 + 0.55 = 1.05 s the
    // button is back; had this press restarted the wait, it would stay disabled until 1.5 s.
    go->GetComponent<DoubleCoinsButton>()->OnClick();  // the second press inside the second
    world.AdvanceSeconds(0.55f);
    EXPECT_TRUE(button->interactable()) << "one second after the first press, not the second";
}

TEST_F(PacingTest, FirstAdFreezesTheFrameAfterOpeningAndRestoresOnClosing) {
    auto* quests = GameObject::Create("QuestsManager")->AddComponent<QuestsManager>();
    GameObject* objective = GameObject::Create("Objective");
    GameObject* subtitle = GameObject::Create("Subtitle");
    quests->objectivePanels = {objective};
    quests->callerSubtitles = {subtitle};
    // Gives the quests manager a frame with its panels and subtitles assigned before the ad panel
    // looks for them.
    world.StepFrames(1);
    GameObject* panel = Hidden("FirstAd");
    panel->AddComponent<ObjectivePanelHandler>();
    panel->SetActive(true);
    EXPECT_FALSE(objective->activeSelf());
    EXPECT_FALSE(subtitle->activeSelf());
    // Hiding the objective and the subtitle is immediate, but the freeze waits for the next frame,
    // so both moments are checked.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "not yet in the frame it opened";
    world.StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Closing must undo all of it: both objects visible again and the time scale back at 1.
    panel->SetActive(false);
    EXPECT_TRUE(objective->activeSelf());
    EXPECT_TRUE(subtitle->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
