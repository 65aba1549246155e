// The layer's revenue total, its ad event buffer, the resume ad on focus, the ad break and the rate prompt.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/FirebaseManager.h"
#include "services/GooglePlayReviewManager.h"
#include "services/Zorvanta_AppsFlyer.h"
#include "tests/engine/testing/World.h"
#include "tests/services/AdLayerFixture.h"

namespace {

using namespace adlayer;
using Status = FirebaseManager::AdStatus;
using Format = FirebaseManager::AdFormats;

// Exercises the layer's bookkeeping around ads: revenue reported by the networks, ad events held
// until the analytics services are ready, the resume ad on focus changes, the timed ad break and
// the rate prompt. Calls go straight to the layer, the simulation is stepped so deferred work can
// run, and results are read from the layer's fields and the captured log. Log checks depend on
// when the capture was last cleared. The layer is held by pointer so that one test can destroy it,
// restart the world and build a new one from the stored preferences.
class LayerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    std::unique_ptr<AdLayer> ads = std::make_unique<AdLayer>();
    Zorvanta& layer() { return ads->layer(); }
};

TEST_F(LayerTest, RevenueCrossesThresholdsInOrderAndEveryValueCounts) {
    FirebaseManager::Instance().FirebaseOkToUse = true;
    // Starting at 0.002, the 0.018 reported next brings the total to 0.020, which passes the four
    // thresholds listed below but not Top10Percent.
    layer().previousOnedayAdRevenueCache = 0.002;
    layer().updateUserLevelLTV(0.018, "Interestitial");
    // Cleared between the report and the step, so the event lines must come from the later frame,
    // not from the call itself.
    engine::Debug::ClearCapture();
    AdLayer::Step(1);
    const char* crossed[] = {"AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top30Percent",
                             "AdLTV_OneDay_Top20Percent"};
    // Starts at -1 so that a match at index 0 still counts; each further name must then be logged
    // after the one before it.
    int previousLine = -1;
    for (const char* name : crossed) {
        const int line = LineOf(std::string("With Event: : ") + name);
        EXPECT_GT(line, previousLine) << name;
        previousLine = line;
    }
    EXPECT_EQ(Logged("AdLTV_OneDay_Top10Percent"), 0);
    EXPECT_NEAR(layer().userLevelLTV, 0.02, 1e-9);

    // Two values reported within one frame both reach the total.
    layer().updateUserLevelLTV(0.001, "RewardedVideo");
    layer().updateUserLevelLTV(0.002, "RewardedVideo");
    // Both reports wait for this one step. 0.020 + 0.001 + 0.002 gives 0.023; if the second
    // overwrote the first, the total would be 0.022.
    AdLayer::Step(1);
    EXPECT_NEAR(layer().userLevelLTV, 0.023, 1e-9);
    // The preference is a float while the running total is a double, hence the wider tolerance.
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("userLevelLTV", 0.0f), 0.023f, 1e-6);
}

TEST_F(LayerTest, ThePaidAdsTotalSurvivesARestart) {
    ads->inters().loadInterestitials();
    AdLayer::Step(2);
    ASSERT_TRUE(layer().ShowInterestitial(Placement::GamePlay, "GamePlay"));
    AdLayer::Close();
    // Copied to a local because the layer holding it is destroyed before the comparison.
    const double total = layer().userLevelLTV;
    EXPECT_GT(total, 0.0) << "the test ad's revenue was added";
    engine::PlayerPrefs::Save();
    // The old layer goes before the world restarts, and layer() must not be called until a new one
    // exists. The total can then only come back through the preferences saved above.
    ads.reset();
    world.Restart();
    ads = std::make_unique<AdLayer>();
    EXPECT_NEAR(layer().userLevelLTV, total, 1e-6);
}

TEST_F(LayerTest, FocusChangesDriveTheResumeAd) {
    // The step after each change gives the layer a frame in which to react to it.
    auto focus = [](bool in) {
        engine::Application::SetFocused(in);
        AdLayer::Step(1);
    };
    focus(false);
    EXPECT_EQ(Logged("The App is in Bckground"), 0) << "the first event is ignored";
    EXPECT_EQ(layer().FocusCounter, 1);

    // Resume asks for a Revive interstitial "OnResume" when the open-ad entry says so.
    engine::GameObject::Create("OpenAds")->AddComponent<OpenAdsManager>()->ShowInterestitialOnResume = true;
    // The interstitial has to be loaded before focus returns, or the resume request would have
    // nothing to show.
    ads->inters().loadInterestitials();
    AdLayer::Step(2);
    focus(true);
    EXPECT_EQ(Logged("Trying to Show Inter Ads onResume."), 1);
    EXPECT_EQ(layer().Placeholder_Inter, Placement::Revive);
    EXPECT_EQ(layer().Inter_subPlaceholder, "OnResume");
    AdLayer::Close();

    // A paused resume ad is logged and comes back 15 s later.
    layer().pauseOpenAdsTemporarily();
    focus(false);
    // Clearing after the app has left the foreground keeps only what the return logs.
    engine::Debug::ClearCapture();
    focus(true);
    EXPECT_EQ(Logged("Cannot Show Open Ads because they are Temporarily Disabled."), 1);
    // The checks bracket the 15 s mark: still paused after 14.5 s, released after 15.5 s.
    world.AdvanceSeconds(14.5f);
    EXPECT_TRUE(layer().pauseOpenAds);
    world.AdvanceSeconds(1.0f);
    EXPECT_FALSE(layer().pauseOpenAds);

    engine::Device::SetOffline();
    engine::Debug::ClearCapture();
    focus(false);
    focus(true);
    EXPECT_EQ(Logged("Bckground"), 0) << "offline focus events do nothing";
}

TEST_F(LayerTest, TheBufferFlushesInOrderAndLaterWhenTheServicesComeUp) {
    auto request = [](Placement p) { return AdData(Status::ShowAdRequested, Format::Banner, p, "sub", "Admob"); };
    layer().setBufferDataObjs(request(Placement::Menu));
    // A paid event without a value cannot be sent. It sits between two good entries to show that
    // its failure does not end the flush.
    layer().setBufferDataObjs(AdData(Status::AdPaid, Format::Banner, Placement::Shop, "broken", std::nullopt, std::nullopt));
    platform::admob::AdValue value{2000, "USD", 1};
    layer().setBufferDataObjs(AdData(Status::AdPaid, Format::Interestitial, Placement::Shop, "paid", value, std::nullopt));
    engine::Debug::ClearCapture();
    FirebaseManager::Instance().FirebaseOkToUse = true;
    layer().pushBufferData();
    const int menu = LineOf("AdStatus: ShowAdRequested, Placeholder: Menu, SubPlaceholder: sub for Fomrat Banner");
    const int error = LineOf("Error while Logging Caches Data");
    const int paid = LineOf("for Firebase for AdStatus AdPaid: Placeholder: Shop: SubPlaceholder: paid");
    EXPECT_GE(menu, 0);
    EXPECT_GT(error, menu);
    EXPECT_GT(paid, error) << "the failing entry is logged and the next one sent, with its own placement";
    // The failed entry is removed along with the sent ones, so it is not tried again at the next
    // flush.
    EXPECT_TRUE(layer().adDataList.empty());

    // Entries buffered after the flush go out once the attribution service has its conversion data.
    layer().setBufferDataObjs(request(Placement::Selection));
    // Stepping alone does not empty the buffer while the attribution service is missing, even
    // though Firebase is up.
    AdLayer::Step(2);
    EXPECT_EQ(layer().adDataList.size(), 1u);
    auto* af = engine::GameObject::Create("Zorvanta_AppsFlyer")->AddComponent<Zorvanta_AppsFlyer>();
    af->isAppsFlyerInitialized = true;
    engine::Debug::ClearCapture();
    layer().OnAnalyticsServiceReady();  // what the conversion reply and the second service's start call
    EXPECT_TRUE(layer().adDataList.empty());
    EXPECT_EQ(Logged("AdStatus: ShowAdRequested, Placeholder: Selection, SubPlaceholder: sub"), 1);
}

TEST_F(LayerTest, TheBufferKeepsTheNewestFiveHundred) {
    // The bound is inclusive, so 501 entries numbered 0 to 500 go in; the last push drops "0" and
    // leaves "1" at the front.
    for (int i = 0; i <= 500; ++i)
        layer().setBufferDataObjs(AdData(Status::ShowAdRequested, Format::Banner, Placement::Menu,
                                         std::to_string(i), "Admob"));
    ASSERT_EQ(layer().adDataList.size(), 500u);
    EXPECT_EQ(layer().adDataList.front().SubPlaceholder, "1");
    EXPECT_EQ(layer().adDataList.back().SubPlaceholder, "500");
    EXPECT_EQ(Logged("dropped the oldest entry"), 1);
}

TEST_F(LayerTest, TheAdBreakRunsOnceOrRepeatsUntilStopped) {
    int breaks = 0;
    // The ad break is still disabled here, so this call is refused with a log line and its
    // callback is not kept running. The callbacks hold breaks by reference, so none may fire after
    // the test body ends.
    layer().setAdBreakCallBack([&] { ++breaks; }, false);
    EXPECT_EQ(Logged("AdBreak is Disabled..Make sure it is enabled."), 1);
    layer().EnableAdBreak = true;
    layer().AdBreakTimer = 10;

    // The second argument means run once. At a 10 s interval, 35 s would have room for three
    // breaks, so a count of 1 shows it did not repeat.
    layer().setAdBreakCallBack([&] { ++breaks; }, true);
    world.AdvanceSeconds(35.0f);
    EXPECT_EQ(breaks, 1) << "once";
    EXPECT_FALSE(layer().adBreakRunning());

    layer().setAdBreakCallBack([&] { ++breaks; }, false);
    // Breaks at 10, 20 and 30 s add three to the one already counted. Ending at 35 s keeps the
    // check away from a tick.
    world.AdvanceSeconds(35.0f);
    EXPECT_EQ(breaks, 4) << "every 10 s";
    layer().stopAdBreakLogic();
    world.AdvanceSeconds(35.0f);
    EXPECT_EQ(breaks, 4) << "stopped";
    EXPECT_EQ(Logged("AdBreak Coroutine Stopped."), 1);
}

TEST_F(LayerTest, TheRatePromptShowsOnceAtItsLevel) {
    GooglePlayReviewManager::EnableInAppReview() = true;
    GooglePlayReviewManager::loadData();
    // Gives loadData() time to finish before the prompt is asked for.
    world.AdvanceSeconds(0.5f);
    layer().UserReviewLevelNo = 3;
    // With the custom dialog bypassed, the prompt goes straight to the review flow counted below.
    layer().byPassCutomRateUsDialog = true;
    EXPECT_FALSE(layer().ShowRateUsDialog(2));
    EXPECT_TRUE(layer().ShowRateUsDialog(3));
    EXPECT_EQ(GooglePlayReviewManager::reviewFlowsOpened(), 1);
    Zorvanta::setUserReviewValue(1);
    EXPECT_FALSE(layer().ShowRateUsDialog(3));
    EXPECT_EQ(Logged("Cannot Show Review, Already done by User."), 1);
    GooglePlayReviewManager::EnableInAppReview() = false;
    // Clears the mark that the user has reviewed, so the refusal that follows can only come from
    // the switch.
    Zorvanta::setUserReviewValue(0);
    EXPECT_FALSE(layer().ShowRateUsDialog(3)) << "review system off";
}

}  // namespace
