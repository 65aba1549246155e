// Damaged or hostile files in the data folder: the SDK stand-ins take their defaults and start-up goes on.
#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/storage/File.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/sdk/SdkRuntime.h"
#include "tests/engine/testing/World.h"

namespace {

namespace fb = platform::firebase;
namespace consent = platform::consent;

std::string DataPath(const char* name) {
    return engine::Path::Combine(engine::Application::persistentDataPath(), name);
}

// ASSERT_TRUE needs a void function and returns only from this helper, so a failed write marks the
// test as failed but does not stop its body.
void WriteData(const char* name, const std::string& text) {
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(DataPath(name), text));
}

// Deep(2) gives "[[]]". The text is well-formed JSON at any depth, so a refusal comes from the
// nesting and not from a syntax error.
std::string Deep(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(BadConsentStateTest, AnIllTypedAnswerMeansAskingAgainNeverAStuckStart) {
    // None of these is a JSON boolean: a number, a string that spells one, null, an object and an
    // array that merely contains one.
    for (const char* answered : {"1", "\"true\"", "null", "{}", "[true]"}) {
        engine::testing::World world;
        WriteData(consent::ConsentSdk::kStateFile, std::string(R"({"answered": )") + answered + "}");
        // The state file has to be in place before the restart, because the consent SDK takes up
        // the stored answer when it starts afresh.
        world.Restart();
        bool closed = false;
        consent::ConsentInformation::Update({false}, [&](auto) {
            // The form is requested from inside the update callback, so closed turns true only if
            // both steps call back.
            consent::ConsentForm::LoadAndShowConsentFormIfRequired([&](auto) { closed = true; });
        });
        // The two seconds have to cover the update and the form together, since both finish as
        // world time advances.
        world.AdvanceSeconds(2.0f);
        EXPECT_TRUE(closed) << answered;
        // One form shown means that the bad value was treated as no answer; taking it as answered
        // would leave the count at 0.
        EXPECT_EQ(consent::ConsentSdk::Get().formsShown, 1) << answered;
        EXPECT_TRUE(engine::Debug::CapturedContains("unreadable \"answered\"")) << answered;
    }
}

TEST(BadConsentStateTest, ADeepStateFileIsDamagedNotACrash) {
    engine::testing::World world;
    // The value is nested 100000 levels deep, enough to exhaust the stack of a reader that
    // recurses without a limit.
    WriteData(consent::ConsentSdk::kStateFile, R"({"answered": )" + Deep(100000) + "}");
    world.Restart();
    EXPECT_FALSE(consent::ConsentSdk::Get().answeredBefore());
    EXPECT_TRUE(engine::Debug::CapturedContains("consent-state.json is damaged"));
}

class BadRemoteConfigTest : public ::testing::Test {
protected:
    // Runs one fetch and reports whether it succeeded. The callback writes to a local by
    // reference, so it has to run during the AdvanceSeconds call; if it has not come by then, the
    // result stays false.
    bool FetchAndActivate(double expiry) {
        auto& rc = fb::FirebaseRemoteConfig::DefaultInstance();
        bool ok = false;
        rc.FetchAsync(expiry, [&](bool fetched) {
            ok = fetched;
            // Activation is requested after a failed fetch too, so the tests also cover activating
            // when nothing new has arrived.
            rc.ActivateAsync();
        });
        world.AdvanceSeconds(1.5f);
        return ok;
    }
    std::string Value() { return fb::FirebaseRemoteConfig::DefaultInstance().GetValue("Key").StringValue; }

    engine::testing::World world;
};

TEST_F(BadRemoteConfigTest, ADeepAnswerFailsTheFetchAndIsNotCachedSoTheFixedFileIsReadNextStart) {
    // "Key" is well formed here, but the deep "Other" beside it makes the whole answer fail.
    WriteData(fb::FirebaseRemoteConfig::kServerFile, R"({"Key": "v", "Other": )" + Deep(100000) + "}");
    EXPECT_FALSE(FetchAndActivate(12 * 3600.0));
    EXPECT_TRUE(engine::Debug::CapturedContains("nested deeper"));
    // A cached copy of the bad answer would count as fresh for the 12 hours of expiry and hide the
    // repaired file after the restart below.
    EXPECT_FALSE(engine::File::Exists(DataPath(fb::FirebaseRemoteConfig::kCacheFile)));

    WriteData(fb::FirebaseRemoteConfig::kServerFile, R"({"Key": "fixed"})");
    world.Restart();
    EXPECT_TRUE(FetchAndActivate(12 * 3600.0));
    EXPECT_EQ(Value(), "fixed");
}

TEST_F(BadRemoteConfigTest, ACacheStampedInTheFutureIsStale) {
    // The stamp lies 30 days, or 2592000 seconds, ahead. The cache's age is therefore negative,
    // and a bare check that age is below the 43200 seconds of expiry would call it fresh.
    const double future =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + 30 * 86400.0;
    WriteData(fb::FirebaseRemoteConfig::kCacheFile,
              nlohmann::json{{"fetchedAt", future}, {"values", {{"Key", "stale"}}}}.dump());
    WriteData(fb::FirebaseRemoteConfig::kServerFile, R"({"Key": "server"})");
    EXPECT_TRUE(FetchAndActivate(12 * 3600.0));
    EXPECT_EQ(Value(), "server");
    // The count proves that the value came from a real fetch and not from the cache file.
    EXPECT_EQ(fb::FirebaseRemoteConfig::DefaultInstance().fetchesFromServer, 1);
}

TEST(BadSdkSettingsTest, DelaysAndRatesOutOfRangeAreClampedWithALogLine) {
    engine::testing::World world;
    // The values break the bounds on both sides: -5 seconds becomes 0, 1e300 becomes 3600, a rate
    // of 7 becomes 1 and -0.5 becomes 0. Only initSeconds lies in range.
    WriteData(platform::SdkSettings::kFileName, R"({
        "ads": {"loadSeconds": -5, "closeCountdownSeconds": 1e300, "interstitial": {"fill": 7, "showFailure": -0.5},
                "initSeconds": 0.4},
        "consent": {"formSeconds": -1},
        "remote": {"fetchSeconds": 1e300}})");
    world.Restart();
    const auto& s = platform::SdkRuntime::Get().settings;
    EXPECT_DOUBLE_EQ(s.ads.loadSeconds, 0.0);
    EXPECT_DOUBLE_EQ(s.ads.closeCountdownSeconds, 3600.0);
    EXPECT_DOUBLE_EQ(s.ads.interstitial.fill, 1.0);
    EXPECT_DOUBLE_EQ(s.ads.interstitial.showFailure, 0.0);
    EXPECT_DOUBLE_EQ(s.ads.initSeconds, 0.4) << "values in range are taken as they are";
    EXPECT_DOUBLE_EQ(s.consent.formSeconds, 0.0);
    EXPECT_DOUBLE_EQ(s.remote.fetchSeconds, 3600.0);
    EXPECT_TRUE(engine::Debug::CapturedContains("'fill' 7.000000 is outside 0.000000..1.000000"));
}

TEST(BadAnalyticsLogTest, TheLogNeverWritesThroughASymlink) {
    engine::testing::World world;
    const std::string victim = DataPath("victim.txt");
    WriteData("victim.txt", "keep me");
    // The link sits at the log's own path, so an append that followed it would add a line to
    // victim.txt.
    std::filesystem::create_symlink(victim, platform::AnalyticsLog::path());
    platform::AnalyticsLog::Append("test", "event");
    EXPECT_EQ(engine::File::ReadAllText(victim), "keep me");
    EXPECT_TRUE(engine::Debug::CapturedContains("could not append to analytics.jsonl"));
}

TEST(BadAnalyticsLogTest, TheLogRotatesAtItsCap) {
    engine::testing::World world;
    {
        std::FILE* f = std::fopen(platform::AnalyticsLog::path().c_str(), "wb");
        ASSERT_TRUE(f);
        // Seeking to the cap and writing one byte gives a file of kRotateAtBytes + 1 bytes without
        // writing out its content.
        std::fseek(f, static_cast<long>(platform::AnalyticsLog::kRotateAtBytes), SEEK_SET);
        std::fputc('\n', f);
        std::fclose(f);
    }
    // The byte 0xff is not valid UTF-8, which nlohmann's dump rejects with an exception by
    // default, so this append tests rotation and bad text together.
    platform::AnalyticsLog::Append("test", "event", {{"invalid", std::string("\xff")}});
    EXPECT_LT(std::filesystem::file_size(platform::AnalyticsLog::path()), 1024u);
    // The old content moves to the ".1" file whole, still one byte above the cap.
    EXPECT_GT(std::filesystem::file_size(platform::AnalyticsLog::path() + ".1"), platform::AnalyticsLog::kRotateAtBytes);
    // Parsing the entire file as one value works only if the new log holds a single line of valid
    // JSON.
    const auto line = nlohmann::json::parse(*engine::File::ReadAllText(platform::AnalyticsLog::path()));
    EXPECT_EQ(line["event"], "event");
}

}  // namespace
