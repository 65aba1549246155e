// The ad layer's in-play calls against the stand-in AdMob network.
#include <gtest/gtest.h>

#include <string>

#include "engine/device/Device.h"
#include "platform/ads/AdNetworkSim.h"
#include "platform/bridge/AndroidBridge.h"
#include "services/CustomAdsManager.h"
#include "services/PlaceholderReader.h"
#include "services/Zorvanta.h"
#include "tests/core/MenuTestKit.h"
#include "tests/engine/testing/World.h"

namespace {

using platform::ads::AdFormat;
using platform::ads::Network;
using Placement = Zorvanta::Placeholders;

// The two texts differ only in the capitals of the last two words, so an exact comparison tells
// which branch raised the toast. Keep the difference when editing either one.
constexpr const char* kNoVideoOnline = "Rewarded Videos are Not Available. Check your internet connection.";
constexpr const char* kNoVideoOffline = "Rewarded Videos are Not Available. Check your Internet Connection.";

class ZorvantaAdsTest : public ::testing::Test {
protected:
    // Counters instead of flags, so that a callback run twice shows up as 2.
    struct Outcome {
        int completed = 0;
        int failed = 0;
    };

    // Both callbacks hold a reference to the caller's Outcome and may run frames later, when the
    // ad ends. The Outcome therefore has to outlive the show.
    void ShowVideo(Outcome& o) {
        ads.layer().showRewardedVideoAds(
            Placement::Reward, "Shop", [&o] { ++o.completed; }, [&o] { ++o.failed; });
    }
    static const std::vector<std::string>& Toasts() { return platform::android::AndroidBridge::Get().toasts; }

    // Declared before the ad double, so the world is built first and torn down last.
    engine::testing::World world;
    menutest::AdDouble ads;
};

// Follows one video through its whole life: ready, shown, playing, rewarded, closed. The ten
// frames before Grant prove that time alone pays nothing, and the ten after it that the payment is
// not repeated.
TEST_F(ZorvantaAdsTest, AVideoPaysOnceWhenItClosesAfterItsReward) {
    ads.SetVideoReady(true);
    ASSERT_TRUE(ads.layer().isRewardedVideoAvailable(Placement::Reward, true));
    Outcome o;
    ShowVideo(o);
    // The layer remembers which placement and sub-placement asked for the running video.
    EXPECT_EQ(ads.layer().Placeholder_RV, Placement::Reward);
    EXPECT_EQ(ads.layer().RV_subPlaceholder, "Shop");
    world.StepFrames(10);
    EXPECT_EQ(o.completed, 0) << "nothing while the video plays";
    EXPECT_FALSE(ads.layer().isRewardedVideoAvailable(Placement::Reward, false)) << "the shown video is used up";
    ads.Grant();
    EXPECT_EQ(o.completed, 1);
    EXPECT_EQ(o.failed, 0);
    world.StepFrames(10);
    EXPECT_EQ(o.completed, 1);
    EXPECT_TRUE(ads.layer().isRewardedVideoAvailable(Placement::Reward, false)) << "the next one was loaded";
}

// Each row ends without a reward by another route, and each must run the failure callback exactly
// once and the completion callback not at all.
TEST_F(ZorvantaAdsTest, NoVideoToastsAndRunsOnlyTheFailurePath) {
    struct Case {
        const char* name;
        bool offline;
        bool failShow;
        const char* toast;
    };
    // Offline last: the switch lasts for the rest of this world.
    for (const Case& c : {Case{"not loaded", false, false, kNoVideoOnline},
                          Case{"fails to play", false, true, nullptr},
                          Case{"offline", true, false, kNoVideoOffline}}) {
        SCOPED_TRACE(c.name);
        // Every row gets a fresh world and its own ad double, so neither toasts nor a loaded video
        // carry over from the row before. The double has to be made after the restart to belong to
        // the new world.
        world.Restart();
        menutest::AdDouble layer;
        if (c.failShow) {
            layer.SetVideoReady(true);
            layer.FailNextShow(Network::Max);  // the Reward placement plays on MAX
        }
        if (c.offline) engine::Device::SetOffline();
        Outcome o;
        layer.layer().showRewardedVideoAds(
            Placement::Reward, "Shop", [&o] { ++o.completed; }, [&o] { ++o.failed; });
        world.StepFrames(5);
        if (c.failShow) {
            EXPECT_EQ(layer.videoRequests(), 0) << "it never played";
        }
        EXPECT_EQ(o.completed, 0);
        EXPECT_EQ(o.failed, 1);
        // The row whose show fails has no expected text, so nothing is claimed about toasts there.
        if (c.toast) {
            ASSERT_FALSE(Toasts().empty());
            EXPECT_EQ(Toasts().back(), c.toast);
        }
    }
}

// The first row passes all three gates and each later row breaks exactly one of them, so a refusal
// can be pinned on that gate alone.
TEST_F(ZorvantaAdsTest, AnInterstitialFollowsItsPlacementSessionAndGap) {
    struct Case {
        const char* name;
        bool enabled;
        int startFromSession;
        int gapSeconds;
        bool shown;
    };
    for (const Case& c : {Case{"allowed", true, 0, -1, true}, Case{"switched off", false, 0, -1, false},
                          Case{"too early a session", true, 5, -1, false},
                          Case{"too soon after the last ad", true, 0, 3600, false}}) {
        SCOPED_TRACE(c.name);
        world.Restart();
        menutest::AdDouble layer;
        // The placement's enum value serves as the index into the members of the placeholder root,
        // so the order of those members has to match the enum.
        auto entry = PlaceholderReader::Instance().root->Members()[static_cast<int>(Placement::GamePlay)];
        ASSERT_TRUE(*entry);
        (*entry)->Inter.Enabled = c.enabled;
        (*entry)->Inter.StartFromSession = c.startFromSession;
        // A gap of 3600 seconds cannot have passed in a world that has just started, while -1
        // leaves the gate open from the first moment.
        layer.layer().adTimerInter = c.gapSeconds;
        int closed = 0;
        EXPECT_EQ(layer.layer().ShowInterestitial(Placement::GamePlay, "GamePlay", [&] { ++closed; }), c.shown);
        EXPECT_EQ(layer.interstitials(), c.shown ? 1 : 0);
        // Also called when no ad is up: in the refused rows it must not run the callback, and
        // closed stays 0.
        layer.CloseAd();
        EXPECT_EQ(closed, c.shown ? 1 : 0) << "the close callback runs once the ad closes";
    }
}

// The static facade holds no ad of its own to ask: the effects show up in the layer's fields and
// in the network's counts. Its end-of-play ad goes out under the Selection placement, with
// GamePlay only as the sub-placement.
TEST_F(ZorvantaAdsTest, TheOlderFacadeAsksTheLayerAndSkipsTheAdWithoutIt) {
    CustomAdsManager::ShowGPEndAd();
    EXPECT_EQ(ads.interstitials(), 1);
    EXPECT_EQ(ads.layer().Placeholder_Inter, Placement::Selection);
    EXPECT_EQ(ads.layer().Inter_subPlaceholder, "GamePlay");
    EXPECT_FALSE(CustomAdsManager::isRewardedVideoLoaded());
    ads.SetVideoReady(true);
    EXPECT_TRUE(CustomAdsManager::isRewardedVideoLoaded());

    world.Restart();  // no layer at all
    CustomAdsManager::ShowGPEndAd();
    EXPECT_FALSE(CustomAdsManager::isRewardedVideoLoaded());
    // Read through the static simulator, since the fixture's double belongs to the world that has
    // just ended.
    EXPECT_EQ(menutest::AdDouble::sim().shows(Network::AdMob, AdFormat::Interstitial), 0);
}

}  // namespace
