// Consent, remote configuration, the analytics log and the attribution stand-in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/File.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/AppsFlyer.h"
#include "platform/analytics/ByteBrew.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/bridge/AndroidBridge.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/sdk/SdkRuntime.h"
#include "tests/engine/testing/World.h"

namespace {

using platform::Outcome;
namespace fb = platform::firebase;
namespace consent = platform::consent;

// Puts a file into the world's data folder, where the services look for it. GoogleTest's ASSERT
// macros need a function returning void, and a failure here leaves only this helper: the calling
// test runs on.
void WriteData(const engine::testing::World& world, const char* name, const std::string& text) {
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(engine::Path::Combine(world.dataDir(), name), text));
}

// Reads the analytics log back, one JSON document to a line. A missing file gives an empty list,
// while a line that is not valid JSON makes parse throw and so fails the test.
std::vector<nlohmann::json> AnalyticsLines() {
    std::vector<nlohmann::json> out;
    std::ifstream in(platform::AnalyticsLog::path());
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(ConsentTest, FormIsRequiredUntilAnsweredOnceInTheDataFolder) {
    engine::testing::World world;
    std::vector<std::string> replies;
    // Runs the whole consent sequence a game goes through: update first, then the form from inside
    // the update's callback. The 2 s leave time for both replies, so each call adds exactly two
    // entries to replies.
    auto ask = [&](bool underAge) {
        consent::ConsentInformation::Update({underAge}, [&](auto error) {
            replies.push_back(error ? "error" : "updated");
            consent::ConsentForm::LoadAndShowConsentFormIfRequired([&](auto formError) {
                replies.push_back(formError ? "form error" : "closed");
            });
        });
        world.AdvanceSeconds(2.0f);
    };
    // Being under age skips the form but does not count as an answer, so the next call, as an
    // adult, still has to show it.
    ask(true);
    EXPECT_EQ(consent::ConsentSdk::Get().formsShown, 0) << "under the age of consent: no form";
    ask(false);
    EXPECT_EQ(consent::ConsentSdk::Get().formsShown, 1);
    EXPECT_TRUE(consent::ConsentInformation::CanRequestAds());
    // Starts a new run on the same data folder. The count of forms shown begins at 0 again, while
    // the answer has to come back from disk.
    world.Restart();
    ask(false);
    EXPECT_EQ(consent::ConsentSdk::Get().formsShown, 0) << "remembered across runs";
    EXPECT_EQ(consent::ConsentInformation::consentStatus(), consent::ConsentStatus::Obtained);
    // The form callback reports "closed" without an error in all three rounds, though a form was
    // shown only in the second. A caller can therefore wait for it without knowing whether a form
    // was needed.
    EXPECT_EQ(replies, (std::vector<std::string>{"updated", "closed", "updated", "closed", "updated", "closed"}));
}

TEST(ConsentTest, ScriptedErrorAndSilence) {
    engine::testing::World world;
    auto& sdk = consent::ConsentSdk::Get();
    // Scripted outcomes are used up in order, one for each Update: the first call gets the failure
    // after 0.1 s and the second gets no reply at all.
    sdk.updateScript.Push(Outcome::Failure("no network", 0.1));
    sdk.updateScript.Push(Outcome::Silence());
    std::vector<std::string> replies;
    for (int i = 0; i < 2; ++i)
        consent::ConsentInformation::Update({}, [&](auto error) { replies.push_back(error ? error->message : "ok"); });
    // Far longer than the scripted 0.1 s, so a single entry in replies shows that the silent call
    // stays unanswered and is not turned into an error later.
    world.AdvanceSeconds(30.0f);
    EXPECT_EQ(replies, std::vector<std::string>{"no network"});
}

TEST(RemoteConfigTest, DefaultsMergePerKeyAndFetchedValuesWinAfterActivation) {
    engine::testing::World world;
    WriteData(world, fb::FirebaseRemoteConfig::kServerFile,
              R"({"firebase": {"AdsConfig": "remote", "Count": 7, "Flag": true}, "secondService": {"QuestCallTime": "9"}})");
    auto& rc = fb::FirebaseRemoteConfig::DefaultInstance();
    rc.SetDefaultsAsync({{"AdsConfig", "local"}, {"Other", "a"}});
    // The second call names only "Other". It must replace that one default and leave "AdsConfig"
    // from the first call in place.
    rc.SetDefaultsAsync({{"Other", "b"}});
    world.StepFrames(2);
    EXPECT_EQ(rc.GetValue("AdsConfig").StringValue, "local");
    EXPECT_EQ(rc.GetValue("Other").StringValue, "b");
    // A key with neither a default nor a fetched value is no error; the source tells the caller
    // that nothing was configured.
    EXPECT_EQ(rc.GetValue("Missing").Source, fb::ValueSource::StaticValue);
    bool fetched = false;
    // The expiry is in seconds, here 12 hours or 43200. Nothing has been cached yet in this world,
    // so the values come from the server file.
    rc.FetchAsync(12 * 3600.0, [&](bool ok) { fetched = ok; });
    world.AdvanceSeconds(1.0f);
    ASSERT_TRUE(fetched);
    EXPECT_EQ(rc.GetValue("AdsConfig").StringValue, "local") << "fetched values wait for activation";
    // Activation is asynchronous too, so it needs its own wait before the new values can be read.
    rc.ActivateAsync();
    world.AdvanceSeconds(0.2f);
    EXPECT_EQ(rc.GetValue("AdsConfig").StringValue, "remote");
    EXPECT_EQ(rc.GetValue("AdsConfig").Source, fb::ValueSource::RemoteValue);
    // The file holds a JSON number and a JSON boolean here, not strings, and both must convert
    // through the typed getters.
    EXPECT_EQ(rc.GetValue("Count").LongValue(), 7);
    EXPECT_TRUE(rc.GetValue("Flag").BooleanValue());
    // The server file has no "Other", so its default must survive the activation.
    EXPECT_EQ(rc.GetValue("Other").StringValue, "b");
}

TEST(RemoteConfigTest, FetchWithinTheCacheExpiryAnswersFromTheCache) {
    engine::testing::World world;
    // The keys stand at the top level here and not inside a "firebase" object as in the test
    // above; both layouts are read.
    WriteData(world, fb::FirebaseRemoteConfig::kServerFile, R"({"Key": "one"})");
    auto& rc = fb::FirebaseRemoteConfig::DefaultInstance();
    auto fetchAndActivate = [&](double expiry) {
        rc.FetchAsync(expiry, [&](bool) { rc.ActivateAsync(); });
        // Long enough for the fetch and for the activation that its callback starts.
        world.AdvanceSeconds(1.5f);
        return rc.GetValue("Key").StringValue;
    };
    EXPECT_EQ(fetchAndActivate(3600.0), "one");
    // Changing the server's value makes the two sources distinguishable: "one" can now come only
    // from the cache and "two" only from a fresh fetch.
    WriteData(world, fb::FirebaseRemoteConfig::kServerFile, R"({"Key": "two"})");
    world.Restart();
    // The instance is asked for again after the restart. The lambda above still refers to the one
    // from the earlier run, so it is not used from here on.
    auto& again = fb::FirebaseRemoteConfig::DefaultInstance();
    again.FetchAsync(3600.0, [&](bool) { again.ActivateAsync(); });
    world.AdvanceSeconds(1.5f);
    EXPECT_EQ(again.GetValue("Key").StringValue, "one") << "cached across runs within the expiry";
    EXPECT_EQ(again.fetchesFromServer, 0);
    // An expiry of 0 makes any cached copy too old, which forces a read of the server file.
    again.FetchAsync(0.0, [&](bool) { again.ActivateAsync(); });
    world.AdvanceSeconds(1.5f);
    EXPECT_EQ(again.GetValue("Key").StringValue, "two");
}

TEST(RemoteConfigTest, OfflineOrDamagedServerFileFailsTheFetch) {
    engine::testing::World world;
    WriteData(world, fb::FirebaseRemoteConfig::kServerFile, "{ not json");
    auto& rc = fb::FirebaseRemoteConfig::DefaultInstance();
    std::vector<bool> results;
    rc.FetchAsync(0.0, [&](bool ok) { results.push_back(ok); });
    world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(engine::Debug::CapturedContains("remote-config.json does not parse"));
    // The file is made valid again before the device goes offline, so the second failure can only
    // be due to the missing connection.
    WriteData(world, fb::FirebaseRemoteConfig::kServerFile, R"({"Key": "v"})");
    engine::Device::SetOffline();
    rc.FetchAsync(0.0, [&](bool ok) { results.push_back(ok); });
    world.AdvanceSeconds(1.0f);
    // Both failures have to reach the callback as false; a fetch that never replied would leave
    // the list short.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(rc.lastFetchStatus(), fb::LastFetchStatus::Failure);
}

TEST(AnalyticsLogTest, EventsAreAppendedAsJsonLinesWithTypedParameters) {
    engine::testing::World world;
    fb::FirebaseAnalytics::LogEvent("SDKInfo", {{"Version", "v1"}, {"Seconds", 3}, {"value", 0.25}});
    platform::bytebrew::ByteBrew::NewCustomEvent("LevelStart", "LevelNo=3;LevelType=Classic;");
    // No frame is stepped between logging and reading, so each event must be in the file as soon
    // as its call returns.
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["service"], "firebase");
    EXPECT_EQ(lines[0]["event"], "SDKInfo");
    EXPECT_EQ(lines[0]["params"]["Version"], "v1");
    EXPECT_EQ(lines[0]["params"]["Seconds"], 3);
    // Needed besides the check above, because the JSON library treats 3 and 3.0 as equal. The
    // number must not have turned into a floating-point value on its way to the file.
    EXPECT_TRUE(lines[0]["params"]["Seconds"].is_number_integer());
    EXPECT_DOUBLE_EQ(lines[0]["params"]["value"].get<double>(), 0.25);
    EXPECT_EQ(lines[1]["service"], "secondService");
    // ByteBrew takes its parameters as one string of name=value pairs, each ended by a semicolon.
    // The values stay text, so LevelNo is "3" here, whereas the Firebase event keeps its 3 as a
    // number.
    EXPECT_EQ(lines[1]["params"]["LevelNo"], "3");
    EXPECT_EQ(lines[1]["params"]["LevelType"], "Classic");
}

TEST(AttributionTest, ConversionArrivesAfterStartAndKeysAreNeverLogged) {
    engine::testing::World world;
    namespace af = platform::appsflyer;
    std::string conversion;
    af::ConversionCallbacks callbacks;
    callbacks.onConversionDataSuccess = [&](const std::string& json) { conversion = json; };
    // Sent before startSDK on purpose: the event must be dropped with a log message, not kept for
    // later.
    af::AppsFlyer::logAdRevenue({"net", af::MediationNetwork::GoogleAdMob, "USD", 0.01}, {});
    EXPECT_TRUE(engine::Debug::CapturedContains("before the SDK was started; dropped"));
    // Both values are unusual enough that finding either in the captured log can only mean that it
    // was written there. The callbacks are handed over here, but the conversion data is looked for
    // only after startSDK.
    af::AppsFlyer::initSDK("TOP-SECRET-KEY", "store-app-99", callbacks);
    af::AppsFlyer::startSDK();
    world.AdvanceSeconds(1.5f);
    EXPECT_EQ(nlohmann::json::parse(conversion)["af_status"], "Organic");
    af::AppsFlyer::logAdRevenue({"net", af::MediationNetwork::ApplovinMax, "USD", 0.02}, {{"ad_type", "Interestitial"}});
    const auto lines = AnalyticsLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["event"], "ad_revenue");
    // Extra parameters must come out letter for letter as they were given, so this text has to
    // match the one passed above.
    EXPECT_EQ(lines.back()["params"]["ad_type"], "Interestitial");
    for (const auto& line : engine::Debug::Captured()) {
        EXPECT_EQ(line.text.find("TOP-SECRET-KEY"), std::string::npos);
        EXPECT_EQ(line.text.find("store-app-99"), std::string::npos);
    }
}

// Each block has its own World, so the first is torn down before the second begins and the two
// settings files cannot mix.
TEST(SdkSettingsTest, TheSettingsFileOverridesDefaultsAndABadFileKeepsThem) {
    {
        engine::testing::World world;
        // Written before the settings are asked for, so that they are loaded with this file in
        // place.
        WriteData(world, platform::SdkSettings::kFileName,
                  R"({"ads": {"interstitial": {"fill": 0.25}, "closeCountdownSeconds": 3}, "maxSdkKey": "mine"})");
        const auto& s = platform::SdkRuntime::Get().settings;
        EXPECT_DOUBLE_EQ(s.ads.interstitial.fill, 0.25);
        EXPECT_DOUBLE_EQ(s.ads.closeCountdownSeconds, 3.0);
        EXPECT_EQ(s.maxSdkKey, "mine");
        // The file has an "ads" object but no "rewarded" in it. The default of 0.9 must remain,
        // which shows that nested objects are merged key by key and not replaced whole.
        EXPECT_DOUBLE_EQ(s.ads.rewarded.fill, 0.9);
    }
    {
        engine::testing::World world;
        WriteData(world, platform::SdkSettings::kFileName, "{ broken");
        EXPECT_DOUBLE_EQ(platform::SdkRuntime::Get().settings.ads.interstitial.fill, 0.9);
        EXPECT_TRUE(engine::Debug::CapturedContains("sdk-settings.json"));
    }
}

TEST(AndroidBridgeTest, CallsAreRecordedAndMemoryComesFromTheDeviceProfile) {
    engine::testing::World world;
    using platform::android::AndroidBridge;
    // A copy of the current profile is changed and set back, so the device's other properties keep
    // their values.
    auto profile = engine::Device::profile();
    profile.freeMemoryMB = 512;
    engine::Device::SetProfile(profile);
    AndroidBridge::CallStatic("QualityControl", "create");
    AndroidBridge::OpenWifiSettings();
    AndroidBridge::ShowToast("Rewarded Videos are Not Available.");
    // 512 MB is 536870912 bytes. The LL suffix does the sum in 64 bits; as a 32-bit int it would
    // overflow from 2048 MB on.
    EXPECT_EQ(AndroidBridge::AvailableMemoryBytes(), 512LL * 1024 * 1024);
    // Three calls were made but only two are recorded, as the toast goes to the log instead. The
    // size is asserted first because the next line reads index 1.
    ASSERT_EQ(AndroidBridge::Get().calls.size(), 2u);
    EXPECT_EQ(AndroidBridge::Get().calls[1].method, "openWifiSettings");
    EXPECT_TRUE(engine::Debug::CapturedContains("[toast] Rewarded Videos are Not Available."));
}

}  // namespace
