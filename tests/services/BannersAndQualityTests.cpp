// Banners and medium rectangles on both stand-in networks, the resume open ad, and the device quality tiers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/audio/AudioListener.h"
#include "platform/ads/MaxSdk.h"
#include "services/AdmobBanners.h"
#include "services/FirebaseManager.h"
#include "services/MaxBanners.h"
#include "services/OpenAdsManager.h"
#include "services/QualityAdjuster.h"
#include "tests/engine/testing/World.h"
#include "tests/services/AdLayerFixture.h"

namespace {

using namespace adlayer;
namespace admob = platform::admob;
namespace max = platform::max;

// Drives the banner and medium rectangle paths of the layer on network 1 (MAX) and network 2
// (AdMob), then the resume open ad and the device quality tiers. The banner tests edit the shared
// placeholder entry, send a request through the layer, step the simulation and compare its load
// counts and visible views. The quality tests feed memory, frame rate and battery readings
// straight into the adjuster and read back the tier. Much of this state is static or held in
// singletons, so tests with several cases reset it between rounds. The world is declared before
// the ad layer, so it is built first and destroyed last.
class BannerTest : public ::testing::Test {
protected:
    BannerTest() {
        auto& rates = platform::SdkRuntime::Get().settings.ads;
        rates.banner.fill = rates.mediumRectangle.fill = 1.0;
        layer().ApplovinBannerUnitID = "max-banner";
        layer().ApplovinBigBannerUnitID = "max-mrec";
        entry().SimpleBanner.StartFromSession = entry().MedRect.StartFromSession = 0;
        entry().SimpleBanner.Enabled = entry().MedRect.Enabled = true;
    }
    static Placeholder& entry() { return *PlaceholderReader::Instance().root->BannerAds; }
    Zorvanta& layer() { return ads->layer(); }
    void Show(admob::AdPosition at = admob::AdPosition::Bottom, bool expandable = false) {
        layer().ShowBanner(Placement::Menu, "Menu", admob::AdSize::Banner(), at, max::BannerPosition::BottomCenter,
                           expandable);
    }
    static int Loads(Network n, AdFormat f) { return AdLayer::sim().loads(n, f); }

    engine::testing::World world;
    std::unique_ptr<AdLayer> ads = std::make_unique<AdLayer>();
};

TEST_F(BannerTest, ABannerHiddenWhileLoadingNeverComesUp) {
    // Network 1 is checked against the MAX view and network 2 against the AdMob view. hideBanner()
    // comes before the first Step, so the load is still open when the banner is hidden.
    for (const int network : {1, 2}) {
        entry().SimpleBanner.Network = network;
        Show();
        layer().hideBanner();
        AdLayer::Step(3);
        EXPECT_FALSE(layer().bannerBeingShown) << network;
        EXPECT_FALSE(AdLayer::sim().viewShown(network == 1 ? Network::Max : Network::AdMob, AdFormat::Banner)) << network;
    }
    // An undisturbed load comes up.
    entry().SimpleBanner.Network = 2;
    Show();
    AdLayer::Step(3);
    EXPECT_TRUE(layer().bannerBeingShown);
    EXPECT_TRUE(AdLayer::sim().viewShown(Network::AdMob, AdFormat::Banner));
}

TEST_F(BannerTest, TheCollapsibleExtraFollowsThePosition) {
    entry().SimpleBanner.Network = 2;
    // The static switch is on for all rows, so the last row shows that the expandable argument of
    // the request is needed as well.
    AdmobBanners::AreExpandableBanner() = true;
    // The edge decides the value: BottomRight counts as bottom and TopLeft as top, while Center
    // touches neither edge and gets no collapsible value even though it asks for one.
    const struct {
        admob::AdPosition at;
        bool expandable;
        const char* extra;
    } cases[] = {{admob::AdPosition::Bottom, true, "bottom"}, {admob::AdPosition::BottomRight, true, "bottom"},
                 {admob::AdPosition::TopLeft, true, "top"},   {admob::AdPosition::Center, true, ""},
                 {admob::AdPosition::Top, false, ""}};
    for (const auto& c : cases) {
        Show(c.at, c.expandable);
        const auto& extras = AdmobBanners::Instance()->SimpleBannerRequest.Extras;
        const auto it = extras.find("collapsible");
        EXPECT_EQ(it == extras.end() ? std::string() : it->second, c.extra) << static_cast<int>(c.at);
    }
}

TEST_F(BannerTest, MaxFailuresFallOverToAdmob) {
    layer().ShowAdmobOnMaxFailOver = true;
    entry().SimpleBanner.Network = 1;
    entry().MedRect.Network = 1;
    // A scripted outcome has to win over the fill rate of 1.0 from the fixture. One failure is
    // queued per format, so a single MAX load of each fails.
    AdLayer::sim().loadScript(Network::Max, AdFormat::Banner).Push(Outcome::Failure("no fill", 0.0));
    AdLayer::sim().loadScript(Network::Max, AdFormat::MediumRectangle).Push(Outcome::Failure("no fill", 0.0));

    layer().showBigBanner(Placement::GamePlay, "GamePlay", admob::AdPosition::TopRight, max::AdViewPosition::TopRight);
    // The count is taken after the request but before any step, so a fallback load must start
    // while the simulation advances to be seen as new.
    const int mrecBefore = Loads(Network::AdMob, AdFormat::MediumRectangle);
    // Stepping stops at the first new AdMob load, or after 10 steps if none comes, so the check
    // below also catches two loads started in the same step.
    for (int i = 0; i < 10 && Loads(Network::AdMob, AdFormat::MediumRectangle) == mrecBefore; ++i) AdLayer::Step(1);
    EXPECT_EQ(Loads(Network::AdMob, AdFormat::MediumRectangle), mrecBefore + 1) << "the medium rectangle at once";
    EXPECT_EQ(AdmobBanners::Instance()->BigBannerView->position(), admob::AdPosition::TopRight);

    // The default is Top while Show() asks for Bottom, so the position check further down tells
    // which of the two the fallback used.
    layer().DefaultAdmobBannerPosition = admob::AdPosition::Top;
    Show();
    const int bannerBefore = Loads(Network::AdMob, AdFormat::Banner);
    AdLayer::Step(6);
    EXPECT_EQ(Loads(Network::AdMob, AdFormat::Banner), bannerBefore + 1) << "one AdMob banner per MAX failure";
    // A fatal assertion, because the next check dereferences the view.
    ASSERT_TRUE(AdmobBanners::Instance()->SimplebannerView);
    EXPECT_EQ(AdmobBanners::Instance()->SimplebannerView->position(), admob::AdPosition::Bottom)
        << "at the position the last request stored";
    EXPECT_FALSE(MaxBanners::Instance()->showAdmobBannerOnMaxFailed);
}

TEST_F(BannerTest, ABannerClickSkipsTheNextResumeAd) {
    entry().SimpleBanner.Network = 2;
    Show();
    AdLayer::Step(3);
    AdLayer::sim().ClickView(Network::AdMob, AdFormat::Banner);
    AdLayer::Step(2);
    EXPECT_TRUE(layer().isBannerClicked);
    EXPECT_TRUE(layer().pauseOpenAds);
}

TEST_F(BannerTest, TheResumeOpenAdNeedsMoreThanThirtySeconds) {
    auto* openAds = engine::GameObject::Create("OpenAds")->AddComponent<OpenAdsManager>();
    auto& open = PlaceholderReader::Instance().root->OpenAds->OpenAd;
    open.ShowOnResume = true;
    open.Network = 2;
    open.ResumeOpenAdSessionNumber = 2;
    // The two rounds sit on either side of the limit: 30 s since the last ad is refused and 31 s
    // passes, so the comparison is strict.
    for (const auto& [seconds, shown] : std::vector<std::pair<int, bool>>{{30, false}, {31, true}}) {
        layer().lastAdShownTime = ads->now - std::chrono::seconds(seconds);
        // Set back before each call so that a Revive found afterwards was written by this round.
        layer().Placeholder_OpenAd = Placement::Default;
        const int before = Loads(Network::AdMob, AdFormat::AppOpen);
        openAds->checkForOpenAdsOnStateChanged(true);
        EXPECT_EQ(Loads(Network::AdMob, AdFormat::AppOpen) - before, shown ? 1 : 0) << seconds;
        EXPECT_EQ(layer().Placeholder_OpenAd == Placement::Revive, shown) << seconds;
    }
    // A full-screen ad on screen keeps it away.
    layer().AdShowingAtTheMoment = true;
    // The on-screen flag is all the test changed since the 31 s round, which did start a load, so
    // an unchanged count is due to that flag.
    const int before = Loads(Network::AdMob, AdFormat::AppOpen);
    openAds->checkForOpenAdsOnStateChanged(true);
    EXPECT_EQ(Loads(Network::AdMob, AdFormat::AppOpen), before);
}

// Evaluates tiers on demand instead of waiting for measured frames. The adjuster's enable switch
// goes on before the component is added, so its start-up in the first frame already sees it.
class QualityTest : public ::testing::Test {
protected:
    QualityTest() {
        QualityAdjuster::EnableQualityAdjuster() = true;
        FirebaseManager::Instance().FirebaseOkToUse = true;
        adjuster = engine::GameObject::Create("Quality")->AddComponent<QualityAdjuster>();
        world.StepFrames(1);
    }
    // Only free memory changes in the copied profile; the other device values stay as they are.
    // The average frame rate is written by hand, so the result depends on the two arguments and
    // the tier already reached.
    void Evaluate(int freeMB, int fps) {
        engine::DeviceProfile p = engine::Device::profile();
        p.freeMemoryMB = freeMB;
        engine::Device::SetProfile(p);
        adjuster->averageFrameRate = fps;
        adjuster->AdjustQualitySettings("test");
    }
    static QualityAdjuster::DeviceQualityLevel Tier() { return QualityAdjuster::CurrentQuality(); }

    engine::testing::World world;
    QualityAdjuster* adjuster = nullptr;
};

using Q = QualityAdjuster::DeviceQualityLevel;

TEST_F(QualityTest, TheFirstEvaluationPicksTheTierAndLaterOnesOnlyLowerIt) {
    // Memory and frame rate both limit the tier: 2500 MB gives High at 40 fps but Low at 28 fps.
    // In the third row 4000 MB at 60 fps then leaves the tier at Low, although 3000 MB at 60 fps
    // gives UltraHigh as a first evaluation.
    const struct {
        std::vector<std::pair<int, int>> steps;  // free MB, fps
        Q tier;
    } cases[] = {
        {{{2500, 40}}, Q::High},
        {{{2500, 40}, {2500, 28}}, Q::Low},
        {{{2500, 40}, {2500, 28}, {4000, 60}}, Q::Low},
        {{{450, 60}}, Q::Poor},
        {{{500, 60}}, Q::Low},
        {{{3000, 60}}, Q::UltraHigh},
        {{{1500, 60}}, Q::Medium},
        {{{3000, 60}, {2500, 60}}, Q::High},
    };
    for (const auto& c : cases) {
        // The tier is static and later evaluations only lower it. Without this reset the 500 MB
        // row would stay at the Poor left by the 450 MB row.
        QualityAdjuster::CurrentQuality() = Q::UnDefined;
        for (const auto& [mb, fps] : c.steps) Evaluate(mb, fps);
        EXPECT_EQ(Tier(), c.tier) << c.steps.size() << " steps, last " << c.steps.back().first << " MB";
    }
}

TEST_F(QualityTest, APoorDeviceReportsItsMemoryAndStopsTheLayer) {
    engine::Debug::ClearCapture();
    Evaluate(450, 60);
    EXPECT_EQ(adjuster->availableMemory, 450);
    EXPECT_EQ(engine::QualitySettings::Data().current.textureMipmapLimit, 3);
    FirebaseManager::Instance().DisableSDKOnLowMemory = true;
    EXPECT_TRUE(FirebaseManager::Instance().isQualityPoor());
    // A low-memory warning turns even a Poor device Low, once per subscription.
    adjuster->OnLowMemory();
    // This is a step up from Poor, which a normal evaluation does not make once a tier is set.
    EXPECT_EQ(Tier(), Q::Low);
}

TEST_F(QualityTest, DynamicResolutionHalvesBelowTwentyFive) {
    QualityAdjuster::ChangeResolution() = true;
    adjuster->width = 1280;
    adjuster->height = 720;
    // Both rates land in the Low tier, so the tier cannot explain the difference; only 24 fps is
    // below the limit of 25.
    for (const auto& [fps, halved] : std::vector<std::pair<int, bool>>{{25, false}, {24, true}}) {
        QualityAdjuster::CurrentQuality() = Q::UnDefined;
        adjuster->lowResolution = false;
        Evaluate(2500, fps);
        EXPECT_EQ(Tier(), Q::Low);
        EXPECT_EQ(adjuster->lowResolution, halved) << fps;
    }
    // Half of the 1280 set above, reached in the 24 fps round.
    EXPECT_EQ(engine::Screen::width(), 640);
}

TEST_F(QualityTest, BatterySavingFollowsDischargeAndRestoresTheListener) {
    QualityAdjuster::KeepCheckingQuality() = true;
    // A value other than full volume, so the last check can tell a restored volume from one reset
    // to 1.
    engine::AudioListener::SetVolume(0.8f);
    for (const auto& [status, saving] : std::vector<std::pair<engine::BatteryStatus, bool>>{
             {engine::BatteryStatus::Charging, false}, {engine::BatteryStatus::Discharging, true}}) {
        engine::DeviceProfile p = engine::Device::profile();
        // The level is 0.19 in both rounds and is not raised later, so the change of status alone
        // starts and ends the saving mode.
        p.batteryLevel = 0.19f;
        p.batteryStatus = status;
        engine::Device::SetProfile(p);
        adjuster->CheckBatteryStatus();
        EXPECT_EQ(adjuster->isBatteryLow, saving) << static_cast<int>(status);
    }
    EXPECT_TRUE(engine::AudioListener::pause());
    engine::DeviceProfile p = engine::Device::profile();
    p.batteryStatus = engine::BatteryStatus::Charging;
    engine::Device::SetProfile(p);
    adjuster->CheckBatteryStatus();
    EXPECT_FALSE(adjuster->isBatteryLow);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
}

// The rate is one over the frame time. 2.0 s gives 0.5 and 0.4 s gives 2.5, which become 0 and 2,
// where rounding halves up would give 1 and 3. A frame time of zero returns 0 instead of dividing.
TEST(QualityFrameRateTest, RoundsHalvesToEven) {
    EXPECT_EQ(QualityAdjuster::FrameRateFrom(1.0f / 40.0f), 40);
    EXPECT_EQ(QualityAdjuster::FrameRateFrom(1.0f / 16.0f), 16);
    EXPECT_EQ(QualityAdjuster::FrameRateFrom(2.0f), 0) << "0.5 goes to the even neighbour";
    EXPECT_EQ(QualityAdjuster::FrameRateFrom(0.4f), 2);
    EXPECT_EQ(QualityAdjuster::FrameRateFrom(0.0f), 0);
}

}  // namespace
