// The app-open ad outside the launch: advance loads after failures, the show request and its buffer, the
// resume rule with the banners hidden and restored, and what network 1 is told at its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "platform/ads/MaxSdk.h"
#include "platform/analytics/AppsFlyer.h"
#include "platform/consent/ConsentInformation.h"
#include "services/AdmobBanners.h"
#include "services/MaxBanners.h"
#include "services/OpenAdsManager.h"
#include "services/Zorvanta_AppsFlyer.h"
#include "tests/engine/testing/World.h"
#include "tests/services/AdLayerFixture.h"

namespace {

using namespace adlayer;
namespace admob = platform::admob;
namespace max = platform::max;
using Status = FirebaseManager::AdStatus;

// Runs app-open ads on both networks from load request to close, watching load counts, the
// backdrop, the event buffer and the banners underneath. The constructor makes loads fill and
// shows succeed, selects network 2, and registers an inactive backdrop before the manager is added
// and given its first step. Tests then call the manager directly and step the simulation until the
// ad shows. An ad on screen is closed before the next case, since it would affect both the resume
// rule and the backdrop. The network start test at the end builds its own world and does not use
// this fixture.
class OpenAdTest : public ::testing::Test {
protected:
    OpenAdTest() {
        auto& rates = platform::SdkRuntime::Get().settings.ads;
        rates.openAd.fill = rates.banner.fill = rates.mediumRectangle.fill = 1.0;
        rates.openAd.showFailure = 0.0;
        layer().ApplovinOpenAdID = "max-open";
        layer().ApplovinBannerUnitID = "max-banner";
        layer().ApplovinBigBannerUnitID = "max-mrec";
        open().ShowOnResume = true;
        open().ResumeOpenAdSessionNumber = 2;
        open().Network = 2;
        auto& banners = *PlaceholderReader::Instance().root->BannerAds;
        banners.SimpleBanner.StartFromSession = banners.MedRect.StartFromSession = 0;
        banners.SimpleBanner.Enabled = banners.MedRect.Enabled = true;
        banners.SimpleBanner.Network = banners.MedRect.Network = 2;
        backdrop = engine::GameObject::Create("OpenAdBG");
        backdrop->SetActive(false);
        layer().OpenAdBG = backdrop;
        manager = engine::GameObject::Create("OpenAds")->AddComponent<OpenAdsManager>();
        AdLayer::Step(1);
    }
    Zorvanta& layer() { return ads->layer(); }
    static AdType& open() { return PlaceholderReader::Instance().root->OpenAds->OpenAd; }
    static int Loads(Network n) { return AdLayer::sim().loads(n, AdFormat::AppOpen); }
    // The buffer holds events of several formats, so entries from banners are left out of the
    // count.
    static int Buffered(Status status) {
        int n = 0;
        for (const AdData& d : Zorvanta::Instance()->adDataList)
            if (d.AdStatus == status && d.AdFormat == FirebaseManager::AdFormats::OpenAd) ++n;
        return n;
    }

    engine::testing::World world;
    std::unique_ptr<AdLayer> ads = std::make_unique<AdLayer>();
    engine::GameObject* backdrop = nullptr;
    OpenAdsManager* manager = nullptr;
};

TEST_F(OpenAdTest, MaxAdvanceLoadsStopAfterThreeFailuresAndASuccessResetsTheCount) {
    open().Network = 1;
    open().ShowOnLaunch = false;
    PlaceholderReader::Instance().isMaxEnabled = true;
    manager->InitMaxSDK();  // the MAX open-ad callbacks come with the network's start
    AdLayer::Step(5);
    ASSERT_TRUE(manager->MaxSDKInitted);
    // Marks the loads as made in advance, the kind that is retried after a failure.
    manager->preLoadOpenAd = true;
    auto& script = AdLayer::sim().loadScript(Network::Max, AdFormat::AppOpen);
    // Five failures for four expected loads: the script must not run out, or a fifth load would
    // fill at the rate of 1.0 and hide a missing limit.
    for (int i = 0; i < 5; ++i) script.Push(Outcome::Failure("no fill", 0.0));
    const int before = Loads(Network::Max);
    manager->LoadOpenAds(false);
    // Long enough for a further retry to appear if the limit did not hold.
    AdLayer::Step(30);
    EXPECT_EQ(Loads(Network::Max) - before, 4) << "the first load and three advance loads";
    EXPECT_EQ(manager->OpenAdFailedCounter, 3);

    // A load that fills resets the count, so later failures get their three tries again.
    script = {};
    // Four loads used four of the five failures, so the script is emptied first; otherwise the
    // leftover failure would be served before this success.
    script.Push(Outcome::Success(0.0));
    manager->LoadOpenAds(false);
    AdLayer::Step(5);
    EXPECT_EQ(manager->OpenAdFailedCounter, 0);
    EXPECT_FALSE(manager->ShowOpenAd) << "a preloaded ad waits for the resume";
}

TEST_F(OpenAdTest, AShowRequestBeforeTheServicesAreReadyIsBufferedAndGoesOutAtTheFlush) {
    // With this service off, the attribution flag set further down is enough to make
    // ServicesReady() true.
    layer().EnableByteBrew = false;
    manager->LoadOpenAds(false);
    AdLayer::Step(5);
    // Fatal because the rest of the test closes this ad.
    ASSERT_TRUE(AdLayer::sim().showing()) << "a loaded, not preloaded ad shows on the next frame";
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_EQ(Buffered(Status::ShowAdRequested), 1);
    AdLayer::Close();
    EXPECT_FALSE(backdrop->activeSelf());

    // The services come up; the flush sends the buffered request.
    auto* af = engine::GameObject::Create("Zorvanta_AppsFlyer")->AddComponent<Zorvanta_AppsFlyer>();
    // Set by hand in place of a real start of the attribution service. The flag does not flush
    // anything here; the test calls pushBufferData() itself.
    af->isAppsFlyerInitialized = true;
    ASSERT_TRUE(layer().ServicesReady());
    engine::Debug::ClearCapture();
    layer().pushBufferData();
    EXPECT_EQ(Buffered(Status::ShowAdRequested), 0);
    EXPECT_EQ(Logged("Pushing Buffer Data for AdStatus ShowAdRequested"), 1);

    // Once ready, the next show request goes out directly.
    manager->LoadOpenAds(false);
    AdLayer::Step(5);
    // The flush left no such entry behind, so zero here means the second request did not pass
    // through the buffer.
    EXPECT_EQ(Buffered(Status::ShowAdRequested), 0);
}

TEST_F(OpenAdTest, ResumeNeedsMoreThanThirtySecondsNoAdOnScreenAndAHighEnoughSession) {
    // The second row is the one that passes. Each of the others changes a single condition: 30 s
    // instead of 31, an ad on screen, or session 1, which is below the required 2.
    const struct {
        int secondsSinceAd;
        bool adShowing;
        int session;
        bool shown;
    } cases[] = {
        {30, false, 5, false},
        {31, false, 5, true},
        {31, true, 5, false},
        {31, false, 1, false},
    };
    for (const auto& c : cases) {
        // The inputs and the placement are rewritten for each row, because showing and closing the
        // ad in an earlier row may have changed them.
        layer().lastAdShownTime = ads->now - std::chrono::seconds(c.secondsSinceAd);
        layer().AdShowingAtTheMoment = c.adShowing;
        layer().SDKsessionNumber = c.session;
        layer().Placeholder_OpenAd = Placement::Default;
        const int before = Loads(Network::AdMob);
        manager->checkForOpenAdsOnStateChanged(true);
        const std::string label = std::to_string(c.secondsSinceAd) + " s, showing " + std::to_string(c.adShowing) +
                                  ", session " + std::to_string(c.session);
        // Checked before any step, so the load, the backdrop and the Revive placement must all be
        // in place when the call returns.
        EXPECT_EQ(Loads(Network::AdMob) - before, c.shown ? 1 : 0) << label;
        EXPECT_EQ(backdrop->activeSelf(), c.shown) << label;
        EXPECT_EQ(layer().Placeholder_OpenAd == Placement::Revive, c.shown) << label;
        // Lets an accepted ad come up so it can be closed. That takes the backdrop down again,
        // which the refused rows after it rely on.
        AdLayer::Step(5);
        if (AdLayer::sim().showing()) AdLayer::Close();
    }
}

TEST_F(OpenAdTest, ABannerAndAMediumRectangleAreHiddenForTheOpenAdAndComeBackAfterIt) {
    layer().ShowBanner(Placement::Menu, "Menu", admob::AdSize::Banner(), admob::AdPosition::Bottom,
                       max::BannerPosition::BottomCenter, false);
    layer().showBigBanner(Placement::Menu, "Menu", admob::AdPosition::TopRight, max::BannerPosition::TopRight);
    // Both views must be up before the open ad is requested, or there would be nothing to hide and
    // bring back.
    AdLayer::Step(5);
    ASSERT_TRUE(layer().bannerBeingShown);
    ASSERT_TRUE(layer().BigbannerBeingShown);

    // 40 s is past the 30 s limit, so the time rule does not block this resume.
    layer().lastAdShownTime = ads->now - std::chrono::seconds(40);
    manager->checkForOpenAdsOnStateChanged(true);
    AdLayer::Step(5);
    // Without an ad really on screen, the two hidden-view checks that follow would say nothing
    // about the open ad.
    ASSERT_TRUE(AdLayer::sim().showing());
    EXPECT_FALSE(AdLayer::sim().viewShown(Network::AdMob, AdFormat::Banner));
    EXPECT_FALSE(AdLayer::sim().viewShown(Network::AdMob, AdFormat::MediumRectangle));

    AdLayer::Close();
    AdLayer::Step(5);
    EXPECT_TRUE(AdLayer::sim().viewShown(Network::AdMob, AdFormat::Banner));
    EXPECT_TRUE(AdLayer::sim().viewShown(Network::AdMob, AdFormat::MediumRectangle));
    // These flags remember which views to bring back. They have to be down once the views have
    // returned, so that a later open ad does not restore a view from an old record.
    EXPECT_FALSE(layer().OpenAdCheck_BannerBeingShown);
    EXPECT_FALSE(layer().OpenAdCheck_BigBannerBeingShown);
}

TEST(OpenAdNetworkStartTest, NetworkOneHearsTheConsentOutcomeAndTheInstallIdNeverTheKey) {
    using platform::consent::ConsentStatus;
    // Obtained and NotRequired both count as consent; Required and Unknown are passed on as a
    // refusal.
    const struct {
        ConsentStatus status;
        bool consent;
    } cases[] = {
        {ConsentStatus::Obtained, true},
        {ConsentStatus::NotRequired, true},
        {ConsentStatus::Required, false},
        {ConsentStatus::Unknown, false},  // the consent fail-safe ran out before any answer
    };
    for (const auto& c : cases) {
        // A new world for each row keeps the consent and user id of one case from being read in
        // the next.
        engine::testing::World world;
        // The status has to be in place before InitMaxSDK(), which hands the outcome to the
        // network. The checks follow without a step, so the hand-over must be done when that call
        // returns.
        platform::consent::ConsentSdk::Get().status = c.status;
        auto* go = engine::GameObject::Create("Zorvanta");
        auto* layer = go->AddComponent<Zorvanta>();
        layer->AppsFlyerID = "secret-dev-key-4711";
        auto* manager = go->AddComponent<OpenAdsManager>();
        PlaceholderReader::Instance().isMaxEnabled = true;
        manager->InitMaxSDK();
        EXPECT_EQ(max::MaxSdk::HasUserConsent(), c.consent) << static_cast<int>(c.status);
        const std::string id = max::MaxSdk::UserId();
        EXPECT_FALSE(id.empty());
        EXPECT_NE(id, "secret-dev-key-4711");
        // Comparing with the attribution library's own install id pins down where the value comes
        // from, which being non-empty and different from the key would not.
        EXPECT_EQ(id, platform::appsflyer::AppsFlyer::getAppsFlyerId());
    }
}

}  // namespace
