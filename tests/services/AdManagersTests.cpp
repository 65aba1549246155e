// The facade's gates and the interstitial, rewarded and rewarded-interstitial managers on both stand-in
// networks, on a fixed clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Scene.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/ads/AdNetworkSim.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/bridge/AndroidBridge.h"
#include "platform/sdk/SdkRuntime.h"
#include "services/AdmobRVInter.h"
#include "services/FirebaseManager.h"
#include "services/GooglePlayReviewManager.h"
#include "services/InterestitialsManager.h"
#include "services/LayerClock.h"
#include "services/OpenAdsManager.h"
#include "services/PlaceholderReader.h"
#include "services/QualityAdjuster.h"
#include "services/RVManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"
#include "tests/engine/testing/World.h"
#include "tests/services/AdLayerFixture.h"

namespace {

using namespace adlayer;

// Checks when the layer agrees to show an ad and which callbacks run once it closes. A test
// scripts a simulated network's load results or changes a placement's entry, asks the managers to
// load, and steps a few frames so the results arrive. It then asks the layer for the ad and closes
// it by hand, because the fixture switches automatic closing off. Show counters, captured log
// lines and callback counts tell the outcome. The layer's clock moves only when set, so gaps
// between ads are exact, while retry delays run on the world's time.
class AdManagersTest : public ::testing::Test {
protected:
    // Declared before the layer so that it is built first and destroyed last: the layer's
    // constructor creates objects and steps the engine, and its destructor may still close an ad.
    engine::testing::World world;
    AdLayer ads;
};

TEST_F(AdManagersTest, InterstitialGatesOnAFixedClock) {
    // One row per gate. A null line means the refusal or the show is judged by the return value
    // and the show counter alone.
    struct Case {
        const char* name;
        int secondsSinceLastAd;
        bool offline, poor, noDocument, disabled;
        int startFromSession;
        bool shown;
        const char* line;
    };
    // Offline last: the switch lasts for the rest of the world.
    const Case cases[] = {
        {"19 s after the last ad", 19, false, false, false, false, 0, false, "Cannot Show Ads because of time."},
        {"exactly the gap", 20, false, false, false, false, 0, false, "Cannot Show Ads because of time."},
        {"21 s after the last ad", 21, false, false, false, false, 0, true, nullptr},
        {"disabled entry", 60, false, false, false, true, 0, false, "Inter are Disabled from Json for Placeholder: GamePlay"},
        {"session too low", 60, false, false, false, false, 9, false, "Inters Cannot be Shown Due to Session Number. 9/5"},
        {"poor device", 60, false, true, false, false, 0, false, nullptr},
        {"no configuration", 60, false, false, true, false, 0, false, nullptr},
        {"offline", 60, true, false, false, false, 0, false, "No Internet to Show Inter Ads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& reader = PlaceholderReader::Instance();
        // Has to precede the Entry calls: the row without configuration drops the root, and Entry
        // dereferences it in the row after.
        reader.getfromFile();  // copies the switches again
        // Set after the read above, which copies the switches again, so that the 19, 20 and 21 s
        // rows are measured against a gap of 20.
        ads.layer().adTimerInter = 20;
        AdLayer::Entry(Placement::GamePlay).Inter.Enabled = !c.disabled;
        AdLayer::Entry(Placement::GamePlay).Inter.StartFromSession = c.startFromSession;
        // Dropped only after the entry has been edited, since Entry reaches it through this root.
        if (c.noDocument) reader.root.reset();
        // The poor-device refusal is set up by the adjuster switch, the low-memory switch and the
        // quality level together. Every row writes all three, so the poor row does not leak into
        // the next.
        QualityAdjuster::EnableQualityAdjuster() = c.poor;
        FirebaseManager::Instance().DisableSDKOnLowMemory = c.poor;
        QualityAdjuster::CurrentQuality() =
            c.poor ? QualityAdjuster::DeviceQualityLevel::Poor : QualityAdjuster::DeviceQualityLevel::High;
        if (c.offline) engine::Device::SetOffline();
        ads.inters().loadInterestitials();
        AdLayer::Step(2);
        // The gap must be exceeded, not just reached: with 20 s required, 20 s since the last ad
        // is refused and 21 s passes. It is written right before the call so that the steps above
        // cannot disturb it.
        ads.layer().lastAdShownTime = ads.now - std::chrono::seconds(c.secondsSinceLastAd);
        // The simulator's counter runs on across rows, so each row compares the difference.
        const int before = AdLayer::sim().shows(Network::AdMob, AdFormat::Interstitial);
        engine::Debug::ClearCapture();
        EXPECT_EQ(ads.layer().ShowInterestitial(Placement::GamePlay, "GamePlay"), c.shown);
        EXPECT_EQ(AdLayer::sim().shows(Network::AdMob, AdFormat::Interstitial) - before, c.shown ? 1 : 0);
        if (c.line) {
            EXPECT_EQ(Logged(c.line), 1);
        }
        // An ad left on screen would carry over into the next row.
        if (c.shown) AdLayer::Close();
    }
}

// The two messages differ only in the capitals of their last words, and that is how the test tells
// the empty-network path from the offline path. The failure callback must run on both, hence the
// count of 2.
TEST_F(AdManagersTest, VideoToastsOfflineAndWithNoVideoReady) {
    // A reference to the live list, so back() reads the newest toast after each request.
    const auto& toasts = platform::android::AndroidBridge::Get().toasts;
    int failed = 0;
    platform::SdkRuntime::Get().settings.ads.rewarded.fill = 0.0;
    ads.layer().showRewardedVideoAds(Placement::GamePlay, "GamePlay", [] {}, [&] { ++failed; });
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Rewarded Videos are Not Available. Check your internet connection.");
    engine::Device::SetOffline();
    ads.layer().showRewardedVideoAds(Placement::GamePlay, "GamePlay", [] {}, [&] { ++failed; });
    EXPECT_EQ(toasts.back(), "Rewarded Videos are Not Available. Check your Internet Connection.");
    EXPECT_EQ(failed, 2);
}

// The delay doubles with each failure up to 64 and a fill does not bring it back to 2. Three
// failures give 2, 4, 8; the fourth load fills and is shown; the four failures after its close go
// on with 16, 32, 64, 64.
TEST_F(AdManagersTest, MaxRetryDelaysGrowToSixtyFourAndAreNeverReset) {
    auto& entry = AdLayer::Entry(Placement::GamePlay);
    entry.Inter.Network = 1;
    AdLayer::Retraverse();
    auto& loads = AdLayer::sim().loadScript(Network::Max, AdFormat::Interstitial);
    std::vector<double> delays;
    auto failLoads = [&](int n) {
        for (int i = 0; i < n; ++i) loads.Push(Outcome::Failure("no fill", 0.0));
        ads.inters().loadInterestitials();
        for (int i = 0; i < n; ++i) {
            // The failure has to arrive before the delay is read. Waiting that delay plus 0.1 s
            // then lets the retry start, which takes the next scripted result.
            AdLayer::Step(2);
            delays.push_back(ads.inters().retryDelay);
            world.AdvanceSeconds(static_cast<float>(ads.inters().retryDelay) + 0.1f);
        }
    };
    failLoads(3);
    AdLayer::Step(2);
    ASSERT_TRUE(ads.inters().MaxAdAvailable) << "the fourth load fills";
    ASSERT_TRUE(ads.layer().ShowInterestitial(Placement::GamePlay, "GamePlay"));
    // The close starts the next load; it and the next three fail.
    for (int i = 0; i < 4; ++i) loads.Push(Outcome::Failure("no fill", 0.0));
    // The failures must already be queued here, or the load started by the close would fill.
    AdLayer::Close();
    for (int i = 0; i < 4; ++i) {
        AdLayer::Step(1);
        delays.push_back(ads.inters().retryDelay);
        world.AdvanceSeconds(static_cast<float>(ads.inters().retryDelay) + 0.1f);
    }
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
}

TEST_F(AdManagersTest, MaxNotReadyFallsOverToAdmobAndReportsTheMaxMiss) {
    auto& entry = AdLayer::Entry(Placement::GamePlay);
    entry.Inter.Network = 1;
    entry.Config.ShowAdmobOnMaxFailOver = true;
    AdLayer::Retraverse();
    ads.layer().ShowAdmobOnMaxFailOver = true;
    // A single failure is enough: the first retry waits 2 s, far longer than the two frames
    // stepped before the show, so Max is still empty then.
    AdLayer::sim().loadScript(Network::Max, AdFormat::Interstitial).Push(Outcome::Failure("no fill", 0.0));
    ads.inters().loadInterestitials();
    AdLayer::Step(2);
    ASSERT_FALSE(ads.inters().MaxAdAvailable);
    engine::Debug::ClearCapture();
    EXPECT_TRUE(ads.layer().ShowInterestitial(Placement::GamePlay, "GamePlay"));
    EXPECT_EQ(AdLayer::sim().shows(Network::AdMob, AdFormat::Interstitial), 1);
    EXPECT_EQ(AdLayer::sim().shows(Network::Max, AdFormat::Interstitial), 0);
    // The sum lets either service carry the report, but requires exactly one of the two lines.
    EXPECT_EQ(Logged("Max Data Log Successful for ByteBrew for AdStatus AdFailedToShowIsNull") +
                  Logged("Max Data Log Successful for Firebase for AdStatus AdFailedToShowIsNull"), 1);
    EXPECT_EQ(Logged("Trying to Show Admob on Max FailOver."), 1);
}

TEST_F(AdManagersTest, ARefusedInterstitialKeepsItsCallbackForTheNextClose) {
    ads.inters().loadInterestitials();
    AdLayer::Step(2);
    // 10 s is inside the 20 s gap, so the first request is refused. Moving the clock on by 30 s
    // makes it 40 s, and the second request passes.
    ads.layer().lastAdShownTime = ads.now - 10s;
    int closed = 0;
    EXPECT_FALSE(ads.layer().ShowInterestitial(Placement::GamePlay, "GamePlay", [&] { ++closed; }));
    ads.now += 30s;
    LayerClock::Set(ads.now);
    // Passes no callback of its own, so the single call counted after the close can only come from
    // the refused request.
    EXPECT_TRUE(ads.layer().ShowInterestitial(Placement::GamePlay, "GamePlay"));
    EXPECT_EQ(closed, 0);
    AdLayer::Close();
    EXPECT_EQ(closed, 1);
}

// On network 1 an unrewarded close runs the failure callback, with or without a completion
// callback; on network 2 it runs neither. A rewarded close with no completion callback counts as
// neither on both.
TEST_F(AdManagersTest, RewardedClosesPayOnlyForAReportedReward) {
    struct Case {
        int network;
        bool reward;
        bool callback;
        int completed, failed;
    };
    const Case cases[] = {
        {1, true, true, 1, 0}, {1, false, true, 0, 1}, {1, true, false, 0, 0}, {1, false, false, 0, 1},
        {2, true, true, 1, 0}, {2, false, true, 0, 0}, {2, true, false, 0, 0}, {2, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("network " + std::to_string(c.network) + (c.reward ? " rewarded" : " unrewarded") +
                     (c.callback ? " with callback" : " without callback"));
        AdLayer::Entry(Placement::Reward).RV.Network = c.network;
        // The network flags are derived from the entries, so they must be refreshed after the
        // change and before the load.
        AdLayer::Retraverse();
        ads.rv().loadRewardedVideoAds();
        AdLayer::Step(2);
        ASSERT_TRUE(ads.layer().isRewardedVideoAvailable(Placement::Reward, false));
        int completed = 0, failed = 0;
        // Left empty, it stands for a caller that passes no completion callback.
        std::function<void()> onCompleted;
        if (c.callback) onCompleted = [&] { ++completed; };
        ads.layer().showRewardedVideoAds(Placement::Reward, "Shop", onCompleted, [&] { ++failed; });
        AdLayer::Close(c.reward);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(failed, c.failed);
    }
}

// Guards against a reward mark outliving its ad. The first close earns a reward with no callback
// to receive it; if the mark stayed set, the second close would pay the new callback without a
// reward.
TEST_F(AdManagersTest, AnEarlierRewardNeverPaysForALaterUnrewardedClose) {
    for (int network : {1, 2}) {
        SCOPED_TRACE(network);
        AdLayer::Entry(Placement::Reward).RV.Network = network;
        AdLayer::Retraverse();
        ads.rv().loadRewardedVideoAds();
        AdLayer::Step(2);
        ads.layer().showRewardedVideoAds(Placement::Reward, "Shop", {}, {});
        AdLayer::Close(true);  // rewarded, but nobody to pay
        AdLayer::Step(2);
        int completed = 0;
        ads.layer().showRewardedVideoAds(Placement::Reward, "Shop", [&] { ++completed; }, {});
        AdLayer::Close(false);
        EXPECT_EQ(completed, 0);
    }
}

TEST_F(AdManagersTest, ARewardedInterstitialClickedThenClosedPaysOnlyWithItsReward) {
    // Comes first because the fixture leaves the object that holds AdmobRVInter inactive.
    ads.layer().enabelRVInterAds();
    // Runs one ad from load to close and adds to the caller's counters, which the caller zeroes
    // between rounds. A failed ASSERT_TRUE in here leaves only the lambda, not the test.
    auto showOne = [&](bool click, bool reward, int& completed, int& failed) {
        AdLayer::Step(2);
        ASSERT_TRUE(ads.layer().isRewardedInterestitialAvailble());
        ads.layer().showRVInter(Placement::Reward, "Car", [&] { ++completed; }, [&] { ++failed; });
        AdLayer::Step(1);
        // The click has to fall between the show and the close, while the ad is on screen.
        if (click) AdLayer::sim().ClickShownAd();
        AdLayer::Close(reward);
        // Waits out the manager's retry delay so that the next round finds an ad loaded.
        world.AdvanceSeconds(static_cast<float>(AdmobRVInter::Instance()->retryDelay) + 0.1f);
    };
    int completed = 0, failed = 0;
    showOne(true, true, completed, failed);
    EXPECT_EQ(completed, 1) << "clicked and rewarded";
    EXPECT_EQ(failed, 0);
    completed = failed = 0;
    showOne(true, false, completed, failed);
    EXPECT_EQ(completed + failed, 0) << "clicked without the reward: neither";
    completed = failed = 0;
    // Runs after a clicked round on purpose: a click mark that survived would silence this failure
    // callback too.
    showOne(false, false, completed, failed);
    EXPECT_EQ(failed, 1) << "the next one runs its own failure; the old click mark is gone";
    EXPECT_EQ(completed, 0);
}

}  // namespace
