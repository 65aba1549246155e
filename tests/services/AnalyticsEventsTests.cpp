// The layer's analytics: the first service's parameter sets, the second service's mirrors, the attribution
// reports, the paid-ad counter and the quality gate, read back from analytics.jsonl.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/storage/File.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/AppsFlyer.h"
#include "platform/analytics/ByteBrew.h"
#include "services/ByteBrewHelper.h"
#include "services/FirebaseManager.h"
#include "services/QualityAdjuster.h"
#include "services/RemoteValues.h"
#include "services/Zorvanta_AppsFlyer.h"
#include "tests/engine/testing/World.h"
#include "tests/services/AdLayerFixture.h"

namespace {

using namespace adlayer;
using Status = FirebaseManager::AdStatus;
using Format = FirebaseManager::AdFormats;
using json = nlohmann::ordered_json;

// Checks what the layer reports to its analytics services by reading back the log they write. A
// lookup opens the file afresh, skips lines that do not parse, and returns the parameters of the
// entries matching one service and one event, in written order. The fixture marks the services as
// started, so the tests can call the logging methods directly and compare what each service
// received. The remote-value and revenue-record tests at the end do without the ad layer.
std::vector<json> Events(const std::string& service, const std::string& event) {
    std::vector<json> out;
    std::ifstream in(platform::AnalyticsLog::path());
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions turned off a malformed line gives a discarded value, which the is_object
        // test below filters out before any field is read.
        const auto j = json::parse(line, nullptr, false);
        if (j.is_object() && j.value("service", "") == service && j.value("event", "") == event) out.push_back(j["params"]);
    }
    return out;
}

// The ordered JSON type keeps keys as they were written, so comparing this list checks the order
// of the parameters as well as their names.
std::vector<std::string> Keys(const json& params) {
    std::vector<std::string> keys;
    for (auto it = params.begin(); it != params.end(); ++it) keys.push_back(it.key());
    return keys;
}

class AnalyticsTest : public ::testing::Test {
protected:
    // Opens the switches that would otherwise hold events back. The second service and the
    // attribution service are simply marked as initialised, with no wait for their own start-up.
    AnalyticsTest() {
        firebase().FirebaseOkToUse = true;
        layer().EnableByteBrew = true;
        firebase().SendRevDataToBB = true;
        platform::bytebrew::ByteBrewSdk::Get().initialised = true;
        engine::GameObject::Create("ByteBrewHelper")->AddComponent<ByteBrewHelper>();
        auto* af = engine::GameObject::Create("Zorvanta_AppsFlyer")->AddComponent<Zorvanta_AppsFlyer>();
        af->AppsFlyerInit_Sent = true;
        platform::appsflyer::AppsFlyerSdk::Get().initialised = platform::appsflyer::AppsFlyerSdk::Get().started = true;
    }
    static FirebaseManager& firebase() { return FirebaseManager::Instance(); }
    Zorvanta& layer() { return ads->layer(); }
    // Builds a paid interstitial with the given revenue; a test for another format overwrites the
    // format field.
    static platform::max::AdInfo Info(double revenue) {
        platform::max::AdInfo info;
        info.AdUnitIdentifier = "max-unit";
        info.AdFormat = "INTER";
        info.Revenue = revenue;
        return info;
    }

    engine::testing::World world;
    std::unique_ptr<AdLayer> ads = std::make_unique<AdLayer>();
};

TEST_F(AnalyticsTest, StatusEventsCarryTheirFixedSetsOnBothServices) {
    const int gamePlay = static_cast<int>(Placement::GamePlay);
    // No ad details are passed, so the fields that would come from them are filled with "N.A"
    // instead of being left out.
    firebase().logAdmobData(Status::AdClick, Format::Interestitial, gamePlay, "sub", nullptr);
    firebase().logMaxAdData(Status::AdFailedToShow, Format::RewardedVideo, gamePlay, "sub", nullptr);

    const auto click = Events("firebase", "AdClick");
    ASSERT_EQ(click.size(), 1u);
    // Compared as a whole list, so a missing, extra or reordered parameter fails.
    EXPECT_EQ(Keys(click[0]), (std::vector<std::string>{"Placeholder", "SubPlaceholder", "LevelNo", "AdSource",
                                                         "AdPlatform", "LevelType", "AdFormat", "CurrentDay",
                                                         "Currency", "value"}));
    EXPECT_EQ(click[0]["Placeholder"], "GamePlay");
    EXPECT_EQ(click[0]["LevelNo"], -1);
    for (const char* key : {"AdSource", "Currency", "value"}) EXPECT_EQ(click[0][key], "N.A") << key;

    const auto failed = Events("firebase", "AdFailedToShow");
    ASSERT_EQ(failed.size(), 1u);
    // The failure event writes "N.A" for both placeholders although real ones were passed in,
    // unlike the click event above.
    EXPECT_EQ(failed[0]["Placeholder"], "N.A");
    EXPECT_EQ(failed[0]["SubPlaceholder"], "N.A");
    EXPECT_EQ(failed[0]["AdPlatform"], "Max");

    // The mirrors: every value as text, in their own sets.
    const auto clickMirror = Events("secondService", "AdClick");
    ASSERT_EQ(clickMirror.size(), 1u);
    EXPECT_EQ(Keys(clickMirror[0]),
              (std::vector<std::string>{"Placeholder", "SubPlaceholder", "LevelNo", "LevelType", "AdFormat"}));
    // The same -1 that the first service receives as a number arrives here as text.
    EXPECT_EQ(clickMirror[0]["LevelNo"], "-1");
    const auto failedMirror = Events("secondService", "AdFailedToShow");
    ASSERT_EQ(failedMirror.size(), 1u);
    EXPECT_EQ(Keys(failedMirror[0]),
              (std::vector<std::string>{"LevelNo", "AdPlatform", "Currency", "LevelType", "AdFormat"}));
}

TEST_F(AnalyticsTest, AMaxBannerPaidWithBannerDataOffReachesOnlyTheSecondService) {
    // Stops banner events on the first service only. The mirror must still get the payment, and
    // the lifetime value must stay at 0 because it grows along with the first service's event.
    firebase().logBannerAdData = false;
    auto info = Info(0.004);
    info.AdFormat = "BANNER";
    firebase().logMaxAdData(Status::AdPaid, Format::Banner, static_cast<int>(Placement::Menu), "Menu", &info);
    AdLayer::Step(1);
    EXPECT_TRUE(Events("firebase", "AdPaid").empty());
    ASSERT_EQ(Events("secondService", "AdPaid").size(), 1u);
    EXPECT_EQ(Events("secondService", "AdPaid")[0]["Revenue"], "0.004");
    EXPECT_EQ(layer().userLevelLTV, 0.0) << "no revenue without the first service's event";
}

TEST_F(AnalyticsTest, TheThirdPaidFullScreenAdSendsAdsWatchedWithEveryRevenue) {
    const int gamePlay = static_cast<int>(Placement::GamePlay);
    const auto first = Info(0.01), second = Info(0.02), third = Info(0.03);
    firebase().logMaxAdData(Status::AdPaid, Format::Interestitial, gamePlay, "a", &first);
    // Must not count. If it did, the rewarded video would already be the third ad, and the event
    // would go out with 0.01 + 0.01 + 0.02 = 0.04.
    firebase().logMaxAdData(Status::AdPaid, Format::Banner, gamePlay, "banner", &first);  // not a full-screen ad
    firebase().logMaxAdData(Status::AdPaid, Format::RewardedVideo, gamePlay, "b", &second);
    EXPECT_TRUE(Events("firebase", "AdsWatched_2").empty());
    firebase().logMaxAdData(Status::AdPaid, Format::Interestitial, gamePlay, "c", &third);
    const auto watched = Events("firebase", "AdsWatched_3");
    ASSERT_EQ(watched.size(), 1u);
    // 0.01 + 0.02 + 0.03, compared with a tolerance because sums of doubles are not exact.
    EXPECT_NEAR(watched[0]["revenue_value"].get<double>(), 0.06, 1e-9);
    EXPECT_EQ(watched[0]["currency"], "USD");
}

TEST_F(AnalyticsTest, APoorDeviceSendsNoEventAnywhere) {
    // The gate is set up by both switches and the Poor level together, and is closed before the
    // first event is sent.
    QualityAdjuster::EnableQualityAdjuster() = true;
    firebase().DisableSDKOnLowMemory = true;
    QualityAdjuster::CurrentQuality() = QualityAdjuster::DeviceQualityLevel::Poor;
    const auto info = Info(0.01);
    firebase().logEvent("Plain");
    firebase().logEventWithIntValueParameter("WithInt", "n", 1);
    firebase().logMaxAdData(Status::AdPaid, Format::Interestitial, 0, "s", &info);
    firebase().LogAdShowRequestedData(Format::Banner, 0, "s", "Max");
    firebase().logLevelProgression(FirebaseManager::LevelStatus::LevelStart, FirebaseManager::LevelType::Classic, 1,
                                   FirebaseManager::LevelFailReason::NotApplicable);
    // One name for each of the five calls above, looked up in both services so that a mirror
    // cannot slip past the gate.
    for (const char* e : {"Plain", "WithInt", "AdPaid", "ShowAdRequested", "LevelStart"}) {
        EXPECT_TRUE(Events("firebase", e).empty()) << e;
        EXPECT_TRUE(Events("secondService", e).empty()) << e;
    }
    // At least one line per blocked call; more are allowed, since other parts of the layer may log
    // the same refusal.
    EXPECT_GE(Logged("Device Quality Poor : SDK Working Stopped."), 5);
}

TEST_F(AnalyticsTest, ALevelCountsItsPaidAdsAndReportsTheAchievementOnlyWhenComplete) {
    using LS = FirebaseManager::LevelStatus;
    const auto type = FirebaseManager::LevelType::Classic;
    const auto none = FirebaseManager::LevelFailReason::NotApplicable;
    // Turned on for the attribution report that the achievement check below looks for.
    layer().LogAFExtraEvents = true;
    // Opens the level before any ad is paid, so that the payments that follow belong to it.
    firebase().logLevelProgression(LS::LevelStart, type, 7, none);
    const auto info = Info(0.01);
    firebase().logMaxAdData(Status::AdPaid, Format::Interestitial, 6, "a", &info);
    firebase().logMaxAdData(Status::AdPaid, Format::Interestitial, 6, "b", &info);
    firebase().logMaxAdData(Status::AdPaid, Format::RewardedVideo, 6, "c", &info);
    firebase().logLevelProgression(LS::LevelComplete, type, 7, none);

    const auto complete = Events("secondService", "LevelComplete");
    ASSERT_EQ(complete.size(), 1u);
    // Two interstitials and one rewarded video were paid since the start, and they are counted
    // apart.
    EXPECT_EQ(complete[0]["InterWatched"], "2");
    EXPECT_EQ(complete[0]["RVWatched"], "1");
    EXPECT_EQ(complete[0]["TimeTaken"], "0") << "on the stopped clock";
    // The name is built from the level type and number. A single entry also shows that starting
    // the level did not report an achievement.
    EXPECT_EQ(Events("attribution", "af_level_achieved_Classic_7").size(), 1u);
    EXPECT_EQ(Events("attribution", "af_level_achieved_Classic_7")[0]["Mode"], "Classic");
    EXPECT_EQ(Events("firebase", "LevelComplete").size(), 1u);
    EXPECT_EQ(Events("firebase", "LevelComplete")[0]["LevelNo"], 7);
}

// A draw of 0.7 is sampled out and 0.6 is let through, so the cut lies between them. Replacing the
// random source makes both outcomes certain.
TEST_F(AnalyticsTest, ASampledOutMaxRevenueSkipsOnlyTheAttributionService) {
    layer().SamplingEnabled = true;
    layer().samplingRandom = [] { return 0.7; };
    const auto info = Info(0.01);
    // The attribution report is a call of its own, separate from the logging call after it, so
    // sampling can drop it without touching the other two services.
    Zorvanta_AppsFlyer::trackMaxRevenue(info, Format::Interestitial);
    firebase().logMaxAdData(Status::AdPaid, Format::Interestitial, 6, "a", &info);
    EXPECT_TRUE(Events("attribution", "ad_revenue").empty());
    EXPECT_EQ(Events("firebase", "AdPaid").size(), 1u);
    EXPECT_EQ(Events("secondService", "AdPaid").size(), 1u);

    layer().samplingRandom = [] { return 0.6; };
    platform::admob::AdValue value{5000, "USD", 1};
    Zorvanta_AppsFlyer::trackMaxRevenue(info, Format::Interestitial);
    Zorvanta_AppsFlyer::trackAdmobRevenue(value, Format::Banner);
    // One Max and one AdMob report. The sampled-out call from before added nothing, or there would
    // be three.
    EXPECT_EQ(Events("attribution", "ad_revenue").size(), 2u);
}

TEST_F(AnalyticsTest, TheSecondServiceStartingReleasesTheBuffer) {
    auto& bb = platform::bytebrew::ByteBrewSdk::Get();
    // Undoes the fixture's setting, so the buffer has a service to wait for.
    bb.initialised = false;
    auto* af = Zorvanta_AppsFlyer::Instance();
    af->isAppsFlyerInitialized = true;
    layer().pushBufferData();  // the menu's flush, before the second service is up
    layer().setBufferDataObjs(AdData(Status::ShowAdRequested, Format::Banner, Placement::Menu, "late", "Admob"));
    // Frames pass and the entry stays, although the flush was already requested and the first
    // service is ready.
    AdLayer::Step(3);
    EXPECT_EQ(layer().adDataList.size(), 1u);
    bb.initialised = true;
    // Nobody asks for a flush again: the service coming up is enough to empty the buffer, and the
    // held event reaches the first service once.
    AdLayer::Step(2);
    EXPECT_TRUE(layer().adDataList.empty());
    EXPECT_EQ(Events("firebase", "ShowAdRequested").size(), 1u);
}

TEST(RemoteValuesTest, TheShopTutorialAnswerFollowsTheRemoteValueOnceInitialised) {
    engine::testing::World world;
    // The server's values must be on disk before the holder starts fetching, and the folder
    // belongs to the world, so the world comes first.
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(
        engine::Path::Combine(world.dataDir(), platform::firebase::FirebaseRemoteConfig::kServerFile),
        R"({"firebase": {"isShopTutorial": "false"}})"));
    auto* values = engine::GameObject::Create("RemoteValues")->AddComponent<RemoteValues>();
    EXPECT_TRUE(values->isShopTutorial()) << "true before the holder is initialised";
    // Set only after the default answer has been checked; until then the holder does not
    // initialise.
    values->initialiseOnStart = true;
    // Leaves time for the fetch to finish. From then on the remote "false", which is stored as
    // text, replaces the default of true.
    world.AdvanceSeconds(3.0f);
    ASSERT_TRUE(values->is_initialized);
    EXPECT_FALSE(values->isShopTutorial());
}

TEST(LtvRecordTest, OnlyACompleteRecordOfNumbersParses) {
    // The built-in default must pass its own parser, which also shows that the rejections below
    // are not caused by a parser that refuses everything.
    EXPECT_TRUE(FirebaseManager::ParseLtv(FirebaseManager::kDefaultLtvJson).has_value());
    // Being valid JSON is not enough: the third input has the right outer object but none of its
    // fields, and the fourth holds text where a number belongs.
    for (const char* bad : {"", "not json", R"({"ltvjson":{}})", R"({"ltvjson":{"AdLTV_OneDay_Top10Percent":"x"}})"})
        EXPECT_FALSE(FirebaseManager::ParseLtv(bad).has_value()) << bad;
}

}  // namespace
