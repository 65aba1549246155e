// The splash-to-menu start-up on the fixed clock: offline, consent replies and the remote step's timings.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fstream>

#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/ads/AdNetworkSim.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/sdk/SdkRuntime.h"
#include "services/FirebaseManager.h"
#include "services/PlaceholderReader.h"
#include "tests/services/StartupFixture.h"

namespace {

using platform::Outcome;
using services_testing::StartupTest;

constexpr double kFrame = 1.0 / 60.0;

TEST_F(StartupTest, OfflineSkipsConsentAndReachesTheMenuAtOnce) {
    engine::Device::SetOffline();
    Boot();
    const double menuAt = StepUntilScene("MainMenu", 2.0);
    ASSERT_GT(menuAt, 0.0);
    // Two seconds is just the search limit; the menu has to be there within half a second, which
    // leaves no room for the 5 s consent fail-safe or an ad wait.
    EXPECT_LT(menuAt, 0.5);
    EXPECT_EQ(platform::consent::ConsentSdk::Get().updateRequests, 0);
    EXPECT_TRUE(engine::Debug::CapturedContains("Call sent to Show MainMenu from FailSafeOpenAds"));
    EXPECT_TRUE(engine::Debug::CapturedContains("CanCallStartupScene from Call from Default"));
    EXPECT_FALSE(engine::Debug::CapturedContains("Consent Started."));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(StartupTest, SetUpStepRunsBeforeAnyNetworkAndAcceptsAdRequests) {
    engine::Device::SetOffline();
    Boot();
    world->StepFrames(1);
    ASSERT_NE(Layer(), nullptr);
    EXPECT_TRUE(Layer()->isSDKInitialized());
    // The menu load has begun but is held: activation stays barred until setMainmenuScene lets it
    // through. The assertion protects the dereference that follows.
    ASSERT_TRUE(Layer()->SceneSwitchasyncOperation != nullptr);
    EXPECT_FALSE(Layer()->SceneSwitchasyncOperation->allowSceneActivation);
    EXPECT_TRUE(engine::Debug::CapturedContains("SDK VERSION: Zorvanta_5.2.6"));
    EXPECT_TRUE(engine::Debug::CapturedContains("Zorvanta: QC Started"));
    // The fixed start values win over the local document until remote values apply.
    EXPECT_EQ(Layer()->adTimerInter, 20);
    // Still 10 after one frame, while the local document holds 7, the wait measured by the test of
    // an ad that never loads.
    EXPECT_FLOAT_EQ(Layer()->maxWaitToShowOpenAd, 10.0f);
    EXPECT_FALSE(Layer()->DoubleBannerAds);
}

struct ConsentCase {
    const char* name;
    Outcome update;
    Outcome form;
    bool failSafe;            // "Consent Fail Safe Applied." is logged
    const char* expectedLine; // a line the reply leaves
    double remoteStartsBy;    // the remote step has been requested by then (seconds)
};

class ConsentTimeline : public StartupTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTimeline, StartUpGoesOnWhateverConsentAnswers) {
    const ConsentCase& c = GetParam();
    // Replies are queued before Boot because start-up sends the request on its own. The form reply
    // goes unused in the slow case, where the fail-safe has already moved start-up past the form.
    platform::consent::ConsentSdk::Get().updateScript.Push(c.update);
    platform::consent::ConsentSdk::Get().formScript.Push(c.form);
    Boot();
    // This line marks the start of the remote step. In the slow case it is due by 5.1 + 0.5 = 5.6
    // s, ahead of the reply at 7 s.
    const double remoteAt = StepUntilLogged("Custom Default Values Set.", 40.0);
    ASSERT_GT(remoteAt, 0.0) << c.name;
    EXPECT_LE(remoteAt, c.remoteStartsBy + 0.5) << c.name;
    EXPECT_EQ(engine::Debug::CapturedContains("Consent Fail Safe Applied."), c.failSafe) << c.name;
    // Ten more seconds take the slow case past its late reply, from about 5 s to 15 s, so the
    // expected line can have been logged; the menu has time to open as well.
    world->AdvanceSeconds(10.0f);
    EXPECT_TRUE(engine::Debug::CapturedContains(c.expectedLine)) << c.name;
    EXPECT_EQ(ActiveScene(), "MainMenu") << c.name;
    EXPECT_EQ(CountLogged("CanCallStartupScene from"), 1) << c.name;
}

// The fail-safe fires at 5 s, so the 7 s reply is the one that meets it. The others finish sooner:
// quick takes 0.5 + 0.2 = 0.7 s and form error 0.3 + 0.3 = 0.6 s, both under their 1.0 s bound.
INSTANTIATE_TEST_SUITE_P(
    Replies, ConsentTimeline,
    ::testing::Values(ConsentCase{"quick", Outcome::Success(0.5), Outcome::Success(0.2), false,
                                  "LoadAndShowConsentFormIfRequired", 1.0},
                      ConsentCase{"error", Outcome::Failure("consent server down", 0.5), Outcome::Success(), false,
                                  "Error in OnConsentInfoUpdated consent server down", 1.0},
                      ConsentCase{"slow", Outcome::Success(7.0), Outcome::Success(), true, "OnConsentInfoUpdated", 5.1},
                      ConsentCase{"form error", Outcome::Success(0.3), Outcome::Failure("form broke", 0.3), false,
                                  "form broke", 1.0}),
    [](const auto& p) {
        // gtest accepts just letters, digits and underscores in these names, so "form error"
        // becomes form_error.
        std::string n = p.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// The update reply at 7 s comes 2 s after the fail-safe has moved start-up on. It is logged, but
// it must open no form.
TEST_F(StartupTest, LateConsentReplyAfterTheFailSafeOnlyLogs) {
    platform::consent::ConsentSdk::Get().updateScript.Push(Outcome::Success(7.0));
    Boot();
    const double failSafeAt = StepUntilLogged("Consent Fail Safe Applied.");
    EXPECT_NEAR(failSafeAt, 5.0, 3 * kFrame);
    const double lateAt = StepUntilLogged("OnConsentInfoUpdated");
    EXPECT_NEAR(lateAt, 7.0, 3 * kFrame);
    world->AdvanceSeconds(2.0f);
    EXPECT_FALSE(engine::Debug::CapturedContains("LoadAndShowConsentFormIfRequired"));
    EXPECT_EQ(platform::consent::ConsentSdk::Get().formsShown, 0);
}

// The reply at 0.5 s beats the 5 s limit, and the limit does not cover the form itself: the form
// stays open for 30 s and closes at 30.5 s without a fail-safe. The menu is held for that whole
// time.
TEST_F(StartupTest, AFormKeptOpenHoldsTheRemoteStepUntilItCloses) {
    platform::consent::ConsentSdk::Get().updateScript.Push(Outcome::Success(0.5));
    platform::consent::ConsentSdk::Get().formScript.Push(Outcome::Success(30.0));
    Boot();
    const double closedAt = StepUntilLogged("LoadAndShowConsentFormIfRequired", 40.0);
    EXPECT_NEAR(closedAt, 30.5, 0.1);
    EXPECT_FALSE(engine::Debug::CapturedContains("Consent Fail Safe Applied."));
    EXPECT_EQ(platform::consent::ConsentSdk::Get().formsShown, 1);
    EXPECT_NE(ActiveScene(), "MainMenu");
    EXPECT_GT(StepUntilScene("MainMenu", 10.0), 0.0);
}

TEST_F(StartupTest, ChildDirectedLayerTagsTheConsentRequest) {
    services_testing::Options().childDirected = true;
    Boot();
    StepUntilLogged("Consent Started.");
    world->StepFrames(2);
    EXPECT_TRUE(platform::consent::ConsentSdk::Get().lastRequestUnderAge);
}

// The remote step begins the frame after consent closes; the fail-safe fires 5 s after it began.
struct RemoteCase {
    const char* name;
    double fetchSeconds;
    const char* startedFrom;
    bool failSafe;
};

class RemoteTimeline : public StartupTest, public ::testing::WithParamInterface<RemoteCase> {};

// Times the remote step from the moment consent closes. A fetch shorter than 5 s starts the
// open-ad logic itself; a longer one finds it started by the fail-safe, and its values must still
// be applied, once.
TEST_P(RemoteTimeline, RemoteValuesApplyEitherWayAndTheOpenAdLogicStartsOnce) {
    const RemoteCase& c = GetParam();
    platform::consent::ConsentSdk::Get().updateScript.Push(Outcome::Success(0.0));
    platform::consent::ConsentSdk::Get().formScript.Push(Outcome::Success(0.0));
    auto& rc = platform::firebase::FirebaseRemoteConfig::DefaultInstance();
    rc.fetchScript.Push(Outcome::Success(c.fetchSeconds));
    // These values differ from the starting 20 and 10, so 45 and 4 in the layer prove that the
    // fetched document was applied.
    std::string remoteAds = R"({"Configs":{"Config":{"SDK_adTimerInter":45,"SDKmaxWaitToShowOpenAd":4,)"
                            R"("SDKEnableNoInternetCheck":true}}})";
    rc.SetServerValues({{"AdsConfig", remoteAds}});
    Boot();
    const double consentAt = StepUntilLogged("LoadAndShowConsentFormIfRequired");
    ASSERT_GT(consentAt, 0.0);
    const double startedAt = StepUntilLogged(std::string("CanCallStartupScene from ") + c.startedFrom);
    ASSERT_GT(startedAt, 0.0) << c.name;
    if (c.failSafe) {
        EXPECT_NEAR(startedAt - consentAt, 5.0, 3 * kFrame) << c.name;
    } else {
        EXPECT_LT(startedAt - consentAt, 5.0) << c.name;
    }
    // Waits past the end of the fetch in both cases: the 6 s fetch has about 1 s left when the
    // fail-safe fires and gets 7 s more.
    world->AdvanceSeconds(static_cast<float>(c.fetchSeconds) + 1.0f);
    EXPECT_EQ(engine::Debug::CapturedContains("Firebase Fail Safe Applied."), c.failSafe) << c.name;
    EXPECT_EQ(CountLogged("CanCallStartupScene from"), 1) << c.name;
    if (c.failSafe) {
        // The late fetch makes the ordinary call too, and the check turns it away, which keeps the
        // count above at one.
        EXPECT_TRUE(engine::Debug::CapturedContains("Cannot Call StartOpenAdLogic because of the check.: Call from Default"));
    }
    EXPECT_EQ(FirebaseManager::Instance().remoteApplications, 1) << c.name;
    EXPECT_EQ(Layer()->adTimerInter, 45) << c.name;
    EXPECT_FLOAT_EQ(Layer()->maxWaitToShowOpenAd, 4.0f) << c.name;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableNoInternetCheck"), 1) << c.name;
    EXPECT_EQ(ActiveScene(), "MainMenu") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Fetches, RemoteTimeline,
                         ::testing::Values(RemoteCase{"at2s", 2.0, "Call from Default", false},
                                           RemoteCase{"at6s", 6.0, "Call from Timer Logic", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// When the dependency check fails, the open-ad logic has started by the frame that reports the
// failure, from the default path rather than the timer, and Firebase stays marked as unusable.
TEST_F(StartupTest, DependencyFailureStartsTheOpenAdLogicFromDefault) {
    platform::consent::ConsentSdk::Get().updateScript.Push(Outcome::Success(0.0));
    platform::consent::ConsentSdk::Get().formScript.Push(Outcome::Success(0.0));
    platform::firebase::FirebaseSdk::Get().dependencyScript.Push(Outcome::Failure("missing", 0.5));
    Boot();
    EXPECT_GT(StepUntilLogged("Could not resolve all Firebase dependencies: UnavailableOther"), 0.0);
    EXPECT_TRUE(engine::Debug::CapturedContains("CanCallStartupScene from Call from Default"));
    EXPECT_GT(StepUntilScene("MainMenu", 3.0), 0.0);
    EXPECT_FALSE(FirebaseManager::Instance().FirebaseOkToUse);
}

TEST_F(StartupTest, SessionNumberAndFirstSessionDateAcrossTwoRuns) {
    const auto first = std::chrono::system_clock::now();
    LayerClock::Set(first);
    engine::Device::SetOffline();
    Boot();
    world->StepFrames(3);
    EXPECT_EQ(Layer()->SDKsessionNumber, 1);
    EXPECT_EQ(Layer()->UserDayPlayingTheGame, 0);
    const std::string stored = engine::PlayerPrefs::GetString("FirstSessionDate");
    EXPECT_EQ(stored, Zorvanta::FormatLocalIso(first));
    // The form YYYY-MM-DDTHH:MM:SS has 19 characters, and its T stands at index 10; no fraction or
    // zone is stored.
    EXPECT_EQ(stored.size(), 19u);
    EXPECT_EQ(stored[10], 'T');

    // Preferences outlive Restart, which is how the second run finds session 1 and the first date.
    // The scenes, clock and offline state are set up again before Boot.
    world->Restart();
    services_testing::RegisterStartupScenes();
    // 24 * 3 + 2 is 74 hours, three full days and two hours, which gives day 3.
    LayerClock::Set(first + std::chrono::hours(24 * 3 + 2));
    engine::Device::SetOffline();
    Boot();
    world->StepFrames(3);
    EXPECT_EQ(Layer()->SDKsessionNumber, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SDKsessionNumber"), 2);
    EXPECT_EQ(Layer()->UserDayPlayingTheGame, 3);
    EXPECT_TRUE(engine::Debug::CapturedContains("User Play Day is 3"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("FirstSessionDate"), stored);
}

// INT_MAX + 1 would overflow a signed int, so at the limit both the layer and the stored value
// keep the number.
TEST_F(StartupTest, TheSessionCountStopsAtItsLimitInsteadOfGoingBackwards) {
    engine::PlayerPrefs::SetInt("SDKsessionNumber", INT_MAX);
    engine::Device::SetOffline();
    Boot();
    world->StepFrames(3);
    EXPECT_EQ(Layer()->SDKsessionNumber, INT_MAX);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SDKsessionNumber"), INT_MAX);
}

TEST_F(StartupTest, UnreadableFirstSessionDateGivesDayZeroOnceAndIsReplaced) {
    engine::PlayerPrefs::SetString("FirstSessionDate", "not a date");
    engine::Device::SetOffline();
    Boot();
    world->StepFrames(3);
    EXPECT_EQ(Layer()->UserDayPlayingTheGame, 0);
    EXPECT_EQ(CountLogged("Exception in Day Calculation : "), 1);
    // The bad text must have been replaced by one that DaysSince can parse, otherwise the next run
    // would hit the same exception.
    EXPECT_TRUE(Zorvanta::DaysSince(engine::PlayerPrefs::GetString("FirstSessionDate"), LayerClock::Now()).has_value());
}

TEST_F(StartupTest, NoInternetDialogOpensAtMenuActivationOnlyWhenTheCheckIsOn) {
    for (const bool checkOn : {false, true}) {
        SCOPED_TRACE(checkOn);
        // The old world goes before the new one is built; plain assignment would construct the
        // second while the first still existed.
        world.reset();
        world = std::make_unique<engine::testing::World>();
        services_testing::RegisterStartupScenes();
        if (checkOn) engine::PlayerPrefs::SetInt("EnableNoInternetCheck", 1);
        engine::Device::SetOffline();
        Boot();
        StepUntilLogged("Call sent to Show MainMenu from", 2.0);
        ASSERT_NE(Layer(), nullptr);
        EXPECT_EQ(Layer()->NoInternetDialog_->activeSelf(), checkOn);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), checkOn ? 0.1f : 1.0f);
        EXPECT_EQ(engine::Debug::CapturedContains("Showing Internet Dialog."), checkOn);
    }
}

TEST_F(StartupTest, MainMenuActivationWithoutAHeldLoadIsLoggedAndIgnored) {
    engine::Device::SetOffline();
    Boot();
    ASSERT_NE(Layer(), nullptr);
    // Drops the held load by hand. With nothing to activate, setMainmenuScene has to log the
    // caller's name and return rather than use the null pointer.
    Layer()->SceneSwitchasyncOperation.reset();
    Layer()->setMainmenuScene("test");
    EXPECT_TRUE(engine::Debug::CapturedContains(
        "Setting Main Menu Error : SceneSwitchasyncOperation is Null from test"));
}

TEST_F(StartupTest, StartUpNeverLogsKeysOrUnitIds) {
    Boot();
    StepUntilScene("MainMenu");
    world->AdvanceSeconds(3.0f);
    for (const auto& line : engine::Debug::Captured()) {
        EXPECT_EQ(line.text.find("4711"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(platform::SdkRuntime::Get().settings.maxSdkKey), std::string::npos) << line.text;
    }
}

TEST_F(StartupTest, MenuActivationSwitchesTheAnalyticsWrappersOnAndFlushesTheBufferLater) {
    Boot();
    const double menuAt = StepUntilLogged("Call sent to Show MainMenu from");
    ASSERT_GT(menuAt, 0.0);
    EXPECT_TRUE(engine::Debug::CapturedContains("ByteBrew Enabled"));
    EXPECT_TRUE(engine::Debug::CapturedContains("AppsFlyer Enabled"));
    EXPECT_TRUE(Layer()->AppsFlyerObj->activeSelf());
    // The buffer is flushed 10 s after menu activation, so the time is measured from there and not
    // from Boot.
    const double flushAt = StepUntilLogged("Buffer Data List Size is");
    EXPECT_NEAR(flushAt - menuAt, 10.0, 3 * kFrame);
    world->AdvanceSeconds(2.0f);
    ASSERT_NE(Zorvanta_AppsFlyer::Instance(), nullptr);
    EXPECT_TRUE(Zorvanta_AppsFlyer::Instance()->isAppsFlyerInitialized);
}

TEST_F(StartupTest, FromTheLaunchAdSessionTheMenuWaitsForTheOpenAdToClose) {
    engine::PlayerPrefs::SetInt("SDKsessionNumber", 2);  // this run is session 3, the local document's first
    platform::SdkRuntime::Get().settings.ads.closeCountdownSeconds = 2.0;
    Boot();
    const double shownAt = StepUntilLogged("[admob] test AppOpen ad shown");
    ASSERT_GT(shownAt, 0.0);
    EXPECT_NE(ActiveScene(), "MainMenu");
    const double menuAt = StepUntilLogged("Call sent to Show MainMenu from OnAdFullScreenContentClosed");
    ASSERT_GT(menuAt, 0.0);
    // The countdown is set to 2 s, and the ad closes about half a second beyond it, so the menu
    // call comes 2.5 s after the ad is shown.
    EXPECT_NEAR(menuAt - shownAt, 2.5, 0.1);
    EXPECT_GT(StepUntilScene("MainMenu", 1.0), 0.0);
    const auto since = LayerClock::Now() - Layer()->lastAdShownTime;
    // duration_cast cuts fractions off, so one second is allowed: with a gap of 20 s, 19 is
    // enough.
    EXPECT_GE(std::chrono::duration_cast<std::chrono::seconds>(since).count(), Layer()->adTimerInter - 1)
        << "the launch ad leaves the interstitial gap already run out";
    // Ten more seconds outlast the 7 s maximum wait, so a timer still running would show up as a
    // second menu call.
    world->AdvanceSeconds(10.0f);
    EXPECT_EQ(CountLogged("Call sent to Show MainMenu"), 1);
}

TEST_F(StartupTest, ALaunchAdThatNeverLoadsLetsTheMenuThroughAtTheMaximumWait) {
    engine::PlayerPrefs::SetInt("SDKsessionNumber", 5);
    // Silence leaves the AdMob app-open load without an answer, so neither a closed nor a failed
    // ad can open the menu. Session 5 is past 3, the first with a launch ad.
    platform::ads::AdNetworkSim::Get().loadScript(platform::ads::Network::AdMob, platform::ads::AdFormat::AppOpen)
        .Push(Outcome::Silence());
    Boot();
    const double startedAt = StepUntilLogged("CanCallStartupScene from");
    const double menuAt = StepUntilLogged("Call sent to Show MainMenu from MaxWaitToSwitchScenes");
    ASSERT_GT(menuAt, 0.0);
    EXPECT_NEAR(menuAt - startedAt, 7.0, 3 * kFrame) << "the document's SDKmaxWaitToShowOpenAd";
}

TEST_F(StartupTest, ReturningToTheMenuLaterDoesNothing) {
    engine::Device::SetOffline();
    Boot();
    ASSERT_GT(StepUntilScene("MainMenu"), 0.0);
    // The first activation left the searched line in the capture, so it is cleared; otherwise the
    // check would fail on old output.
    engine::Debug::ClearCapture();
    Layer()->setMainmenuScene("again");
    EXPECT_FALSE(engine::Debug::CapturedContains("Call sent to Show MainMenu"));
}

}  // namespace
