// The main-thread delivery of SDK replies and the shared ad network behaviour behind both ad SDKs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "platform/ads/AdNetworkSim.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/TestAdPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/GameObject.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkRuntime.h"
#include "tests/engine/testing/World.h"

namespace {

using platform::Outcome;
using platform::ads::AdFormat;
using platform::ads::AdNetworkSim;
using platform::ads::Network;

// The queue is fed from outside a frame and drained by stepping the world, so each check depends
// on how many frames or seconds have passed since the matching Post.
TEST(MainThreadQueueTest, RepliesArriveOnALaterFrameAndKeepRunningWhilePaused) {
    engine::testing::World world;
    auto& queue = world.engine().Service<platform::MainThreadQueue>();
    std::vector<std::string> seen;
    world.StepFrames(1);
    queue.Post([&] { seen.push_back("next"); });
    queue.Post([&] { seen.push_back("half"); }, 0.5);
    EXPECT_TRUE(seen.empty()) << "never in the frame it was posted in";
    // With a time scale of zero, scaled game time stands still. Both replies must still arrive, so
    // the queue has to measure its delays in unscaled time; otherwise "half" would wait for as
    // long as the game is paused.
    engine::Time::SetTimeScale(0.0f);
    world.StepFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"next"});
    world.AdvanceSeconds(0.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"next", "half"}));
    // Both callbacks fall due in the same frame. The exception has to be caught around the single
    // callback, so that "after", queued behind it, still runs and the exception's text reaches the
    // log.
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { seen.push_back("after"); });
    world.StepFrames(1);
    EXPECT_EQ(seen.back(), "after");
    EXPECT_TRUE(engine::Debug::CapturedContains("[sdk] SDK callback failed: boom"));
}

// No Initialize call comes first, on purpose. The refusal has to reach the caller's own callback
// as a null ad with an error, be counted and logged, and not make the application quit.
TEST(AdNetworkSimTest, RequestsBeforeInitialisationAreRefusedThroughTheFailurePath) {
    engine::testing::World world;
    bool failed = false;
    std::shared_ptr<platform::admob::InterstitialAd> loaded;
    // Since failed starts as false and is set only in here, checking it also proves that the
    // callback ran. The null check on loaded would pass without any reply.
    platform::admob::InterstitialAd::Load("unit", {}, [&](auto ad, auto error) {
        loaded = ad;
        failed = error.has_value();
    });
    world.StepFrames(2);
    EXPECT_TRUE(failed);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(AdNetworkSim::Get().refusedBeforeInit, 1);
    EXPECT_TRUE(engine::Debug::CapturedContains("before the SDK was initialised; refused"));
    EXPECT_FALSE(engine::Application::quitRequested());
}

// One ad format to run through the full-screen test. The name becomes the test's suffix, and
// rewarded says whether a "rewarded" event is expected before "closed".
struct ShowCase {
    const char* name;
    AdFormat format;
    bool rewarded;
};

class FullScreenTestAd : public ::testing::TestWithParam<ShowCase> {};

TEST_P(FullScreenTestAd, ShowsPaysCountsDownAndClosesInOrder) {
    engine::testing::World world;
    auto& sim = AdNetworkSim::Get();
    // These two waits follow each other: the close button is held back for 2.0 s, then the ad
    // closes by itself 0.5 s later, about 2.5 s after it was shown. The time steps below are
    // chosen around those two points.
    platform::SdkRuntime::Get().settings.ads.closeCountdownSeconds = 2.0;
    platform::SdkRuntime::Get().settings.ads.autoCloseAfterSeconds = 0.5;
    sim.Initialize(Network::AdMob, {});
    world.StepFrames(1);
    // Initialisation is answered with a delay, so time has to pass before the network reports
    // itself ready.
    world.AdvanceSeconds(0.3f);
    ASSERT_TRUE(sim.initialized(Network::AdMob));

    std::vector<std::string> events;
    // The handlers write into events by reference, so events is declared before them and outlives
    // the show.
    platform::ads::ShowHandlers h;
    h.displayed = [&] { events.push_back("displayed"); };
    h.paid = [&](long long micros, const std::string& currency) { events.push_back("paid " + std::to_string(micros) + " " + currency); };
    h.rewarded = [&] { events.push_back("rewarded"); };
    h.closed = [&] { events.push_back("closed"); };
    sim.ShowFullScreen(Network::AdMob, GetParam().format, h);
    ASSERT_TRUE(sim.showing());
    world.StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "paid 1200 USD"}));
    // The refused call must also leave the ad open. If it closed the ad, "closed" would turn up in
    // the list before its time.
    EXPECT_FALSE(sim.CloseShownAd()) << "the close button waits for the countdown";
    // Now the countdown is over but the 0.5 s before the automatic close is not, so the ad is
    // still up with its close button available.
    world.AdvanceSeconds(2.0f);
    EXPECT_TRUE(sim.closeAvailable());
    // Passes the 0.5 s automatic close with 0.1 s to spare; nothing in this test clicks the
    // button.
    world.AdvanceSeconds(0.6f);
    EXPECT_FALSE(sim.showing());
    // The reward comes after the payment and before the close, so a game can rely on having it by
    // the time its closed handler runs.
    std::vector<std::string> expected{"displayed", "paid 1200 USD"};
    if (GetParam().rewarded) expected.push_back("rewarded");
    expected.push_back("closed");
    EXPECT_EQ(events, expected) << GetParam().name;
}

// The lambda at the end names each case, as in
// Formats/FullScreenTestAd.ShowsPaysCountsDownAndClosesInOrder/Rewarded. GoogleTest accepts only
// letters, digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Formats, FullScreenTestAd,
                         ::testing::Values(ShowCase{"AppOpen", AdFormat::AppOpen, false},
                                           ShowCase{"Interstitial", AdFormat::Interstitial, false},
                                           ShowCase{"Rewarded", AdFormat::Rewarded, true},
                                           ShowCase{"RewardedInterstitial", AdFormat::RewardedInterstitial, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AdNetworkSimTest, FillRatesComeFromTheSettingsAndScriptsOverrideThem) {
    engine::testing::World world;
    // A fill of 0 makes every unscripted interstitial request fail, which takes chance out of the
    // first Load below.
    platform::SdkRuntime::Get().settings.ads.interstitial.fill = 0.0;
    auto& sim = AdNetworkSim::Get();
    sim.Initialize(Network::Max, {});
    world.AdvanceSeconds(0.5f);
    std::vector<std::string> results;
    auto record = [&](bool ok, const std::string& error) { results.push_back(ok ? "filled" : error); };
    sim.Load(Network::Max, AdFormat::Interstitial, record);
    // Pushed after the first Load, so only the second one takes it. Its delay of 0.0 lets its
    // reply overtake the earlier request's "No fill", which is why "filled" is first in the
    // results.
    sim.loadScript(Network::Max, AdFormat::Interstitial).Push(Outcome::Success(0.0));
    sim.Load(Network::Max, AdFormat::Interstitial, record);
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(results, (std::vector<std::string>{"filled", "No fill"})) << "the scripted reply comes sooner";
}

TEST(MaxSdkTest, InterstitialEventsFlowThroughTheStaticEvents) {
    engine::testing::World world;
    using namespace platform::max;
    // Declared before the subscription handles s1 to s4 and so destroyed after them; the handlers
    // hold a reference to it.
    std::vector<std::string> events;
    auto s1 = MaxSdkCallbacks::OnSdkInitializedEvent.Subscribe([&](SdkConfiguration) { events.push_back("init"); });
    auto s2 = MaxSdkCallbacks::Interstitial.OnAdLoadedEvent.Subscribe([&](std::string, AdInfo) { events.push_back("loaded"); });
    // The comparison is turned into text as 1 or 0, so "paid inter-unit 1" checks the unit id and
    // that the revenue is above zero without fixing the amount.
    auto s3 = MaxSdkCallbacks::Interstitial.OnAdRevenuePaidEvent.Subscribe(
        [&](std::string unit, AdInfo info) { events.push_back("paid " + unit + " " + std::to_string(info.Revenue > 0)); });
    auto s4 = MaxSdkCallbacks::Interstitial.OnAdHiddenEvent.Subscribe([&](std::string, AdInfo) { events.push_back("hidden"); });
    platform::SdkRuntime::Get().settings.ads.closeCountdownSeconds = 1.0;
    MaxSdk::SetSdkKey("key");
    MaxSdk::InitializeSdk();
    world.AdvanceSeconds(0.5f);
    // The script settles the outcome of the next load whatever the fill rate, and its 0.1 s delay
    // fits into the 0.3 s advanced below.
    AdNetworkSim::Get().loadScript(Network::Max, AdFormat::Interstitial).Push(Outcome::Success(0.1));
    MaxSdk::LoadInterstitial("inter-unit");
    world.AdvanceSeconds(0.3f);
    ASSERT_TRUE(MaxSdk::IsInterstitialReady("inter-unit"));
    MaxSdk::ShowInterstitial("inter-unit");
    // Covers the 1.0 s countdown set above and the automatic close after it, so "hidden" arrives
    // with no click.
    world.AdvanceSeconds(2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"init", "loaded", "paid inter-unit 1", "hidden"}));
    EXPECT_FALSE(MaxSdk::IsInterstitialReady("inter-unit")) << "a shown ad is spent";
}

// A banner has no separate show call here: a successful load is enough to put the view up and to
// report revenue for it.
TEST(AdMobBannerTest, LoadShowsTheViewAndReportsItsImpressionRevenue) {
    engine::testing::World world;
    using namespace platform::admob;
    MobileAds::Initialize({});
    world.AdvanceSeconds(0.5f);
    // Scripts are kept per network and format. A view of size AdSize::MediumRectangle() loads as
    // AdFormat::MediumRectangle, so the script and the viewShown checks must name that same
    // format.
    AdNetworkSim::Get().loadScript(Network::AdMob, AdFormat::MediumRectangle).Push(Outcome::Success(0.1));
    auto view = std::make_shared<BannerView>("mrec-unit", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    long long paid = 0;
    // Added before LoadAd so that no payment is missed. Because paid starts at 0, a value above 0
    // shows that the event fired.
    view->OnAdPaid.AddListener([&](AdValue v) { paid = v.Value; });
    view->LoadAd({});
    world.AdvanceSeconds(0.3f);
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(AdNetworkSim::Get().viewShown(Network::AdMob, AdFormat::MediumRectangle));
    EXPECT_GT(paid, 0);
    view->Destroy();
    // No frame is stepped after Destroy, so the network must drop the view within that call.
    EXPECT_FALSE(AdNetworkSim::Get().viewShown(Network::AdMob, AdFormat::MediumRectangle));
}

}  // namespace

namespace {

TEST(TestAdPanelTest, PanelIsLabelledAndItsCloseButtonClosesTheAdAfterTheCountdown) {
    engine::testing::World world;
    auto& sim = platform::ads::AdNetworkSim::Get();
    // Without this the ad would close by itself after its countdown, and the long wait near the
    // end would find it gone.
    sim.autoClose = false;
    platform::SdkRuntime::Get().settings.ads.closeCountdownSeconds = 3.0;
    sim.Initialize(platform::ads::Network::Max, {});
    world.AdvanceSeconds(0.5f);
    bool closed = false;
    platform::ads::ShowHandlers h;
    h.closed = [&] { closed = true; };
    sim.ShowFullScreen(platform::ads::Network::Max, platform::ads::AdFormat::Interstitial, h);
    world.StepFrames(1);
    // The network hands out its view through a more general type. The cast gives null if another
    // kind of view is in place, and the ASSERT stops the test before it is used.
    auto* panel = dynamic_cast<platform::ads::TestAdPanel*>(&sim.view());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->root(), nullptr);
    EXPECT_TRUE(panel->root()->activeSelf());
    // Label and Countdown are found by child name, so renaming them in the panel means changing
    // this test as well.
    auto* label = panel->root()->transform().Find("Label")->gameObject().GetComponent<engine::ui::Text>();
    EXPECT_EQ(label->text, "Test Ad - MAX Interstitial");
    auto* countdown = panel->root()->transform().Find("Countdown")->gameObject().GetComponent<engine::ui::Text>();
    EXPECT_EQ(countdown->text, "Close in 3");
    EXPECT_FALSE(panel->closeButton()->activeSelf());
    world.AdvanceSeconds(3.0f);
    ASSERT_TRUE(panel->closeButton()->activeSelf());
    world.AdvanceSeconds(5.0f);
    EXPECT_TRUE(sim.showing()) << "with a player at the controls the ad waits for the click";
    // Invoke runs the button's listeners directly, with no pointer input involved. The frame after
    // it lets the close go through before the panel and the closed flag are checked.
    panel->closeButton()->GetComponent<engine::ui::Button>()->onClick.Invoke();
    world.StepFrames(1);
    EXPECT_FALSE(sim.showing());
    EXPECT_FALSE(panel->root()->activeSelf());
    EXPECT_TRUE(closed);
}

}  // namespace
