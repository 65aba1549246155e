// The game-side readers beside the layer: the second service's remote values with their start-up delays, the
// second reader of the Firebase configuration, the quest analytics and the in-house analytics stub.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/ByteBrew.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "services/Analyzer.h"
#include "services/ByteBrewRemoteConfigManager.h"
#include "services/DidodideriruDataManager.h"
#include "services/FirebaseManager.h"
#include "services/KelAnalyticsManager.h"
#include "tests/engine/testing/World.h"
#include "tests/engine/testing/LogLines.h"

namespace {

namespace bb = platform::bytebrew;
using json = nlohmann::json;

// Checks the readers and reporters beside the ad layer, feeding them through a file and simulated
// time. WriteRemote stores the simulated server's values in the world's data directory; a test
// then creates the manager, advances the clock past its start-up delays and reads the values it
// holds. Events works in the other direction and reads back from the analytics log what the quest
// calls sent. The server file has to be written before the load or fetch that should see it.
void WriteRemote(const engine::testing::World& world, const json& content) {
    // A fatal assertion leaves only this helper, which must return void for it to compile; the
    // calling test carries on.
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(
        engine::Path::Combine(world.dataDir(), platform::firebase::FirebaseRemoteConfig::kServerFile), content.dump()));
}

std::vector<json> Events(const std::string& service, const std::string& event) {
    std::vector<json> out;
    std::ifstream in(platform::AnalyticsLog::path());
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions off, a line that is not JSON becomes a discarded value, which fails
        // is_object and is skipped.
        const auto j = json::parse(line, nullptr, false);
        if (j.is_object() && j.value("service", "") == service && j.value("event", "") == event) out.push_back(j["params"]);
    }
    return out;
}

using engine::testing::Logged;

// --- the second service's remote values ------------------------------------------------------------------

class SecondServiceValuesTest : public ::testing::Test {
protected:
    static bb::ByteBrewSdk& sdk() { return bb::ByteBrewSdk::Get(); }
    static ByteBrewRemoteConfigManager* Make() {
        return engine::GameObject::Create("ByteBrewRemoteConfigManager")->AddComponent<ByteBrewRemoteConfigManager>();
    }
    // Loads the values the way the layer's wrapper does, and lets the update arrive.
    void Load() {
        bb::ByteBrew::LoadRemoteConfigs();
        world.AdvanceSeconds(1.0f);
    }
    engine::testing::World world;
};

TEST_F(SecondServiceValuesTest, InitialisesAfterTwoSecondsAndListensSixSecondsLater) {
    WriteRemote(world, {{"secondService", {{"QuestCallTime", "9"}, {"CarRewardAdRVint", "false"}}}});
    Make();
    // Initialisation is due at 2 s and the listener 6 s later, at 8 s. The steps land at 1.5, 2.5
    // and 9 s, so each delay is checked from both sides.
    world.AdvanceSeconds(1.5f);
    EXPECT_EQ(sdk().initRequests, 0);
    world.AdvanceSeconds(1.0f);
    EXPECT_EQ(sdk().initRequests, 1);
    EXPECT_TRUE(sdk().listeners.empty());
    world.AdvanceSeconds(6.5f);
    ASSERT_EQ(sdk().listeners.size(), 1u);
    // Before the first update the values are 0 and false. The defaults 5 and true apply only when
    // a loaded set lacks the keys.
    EXPECT_EQ(ByteBrewRemoteConfigManager::questCallTime(), 0.0f) << "no update yet";
    EXPECT_FALSE(ByteBrewRemoteConfigManager::CarRewardAdRVint());

    Load();
    // The call time is what proves that the update arrived, since the flag reads false both before
    // and after it.
    EXPECT_EQ(ByteBrewRemoteConfigManager::questCallTime(), 9.0f);
    EXPECT_FALSE(ByteBrewRemoteConfigManager::CarRewardAdRVint());
    EXPECT_EQ(Logged("ByteBrew Configurations Updated: {\"GPInterDelay\":60}"), 1);
}

TEST_F(SecondServiceValuesTest, MissingKeysTakeTheDefaultsAndBadTextKeepsTheCurrentValues) {
    WriteRemote(world, {{"secondService", json::object()}});
    Make();
    // 9 s is past the listener's registration at 8 s, so each Load below is delivered to it.
    world.AdvanceSeconds(9.0f);
    Load();
    EXPECT_EQ(ByteBrewRemoteConfigManager::questCallTime(), 5.0f);
    EXPECT_TRUE(ByteBrewRemoteConfigManager::CarRewardAdRVint());

    // The whole text has to be a number: "5s" is refused despite its leading digit, and "nan"
    // although float parsers commonly accept it. In the same way "maybe" leaves the flag true.
    for (const char* bad : {"soon", "", "5s", "nan"}) {
        WriteRemote(world, {{"secondService", {{"QuestCallTime", bad}, {"CarRewardAdRVint", "maybe"}}}});
        Load();
        EXPECT_EQ(ByteBrewRemoteConfigManager::questCallTime(), 5.0f) << bad;
        EXPECT_TRUE(ByteBrewRemoteConfigManager::CarRewardAdRVint()) << bad;
    }
    // One line for each of the four texts. The 5 that is kept is the default taken by the first
    // load.
    EXPECT_EQ(Logged("is not a number; kept 5"), 4);
}

TEST_F(SecondServiceValuesTest, ValuesLoadedBeforeTheListenerAreAppliedWhenItRegisters) {
    WriteRemote(world, {{"secondService", {{"QuestCallTime", "2.5"}}}});
    Make();
    // 4 s lies between the initialisation at 2 s and the listener at 8 s, so the load completes
    // with nobody listening.
    world.AdvanceSeconds(4.0f);
    ASSERT_TRUE(sdk().initialised);
    Load();
    EXPECT_EQ(ByteBrewRemoteConfigManager::questCallTime(), 0.0f);
    // The clock is now at 9 s. The listener registered at 8 s and received the values already
    // loaded, without a second Load.
    world.AdvanceSeconds(5.0f);
    EXPECT_EQ(ByteBrewRemoteConfigManager::questCallTime(), 2.5f);
}

TEST_F(SecondServiceValuesTest, ALaterManagerRemovesItself) {
    ByteBrewRemoteConfigManager* first = Make();
    // The Ref reads as false once its object is destroyed, where a raw pointer would be left
    // dangling.
    engine::Ref<ByteBrewRemoteConfigManager> second(Make());
    world.AdvanceSeconds(0.1f);
    EXPECT_EQ(ByteBrewRemoteConfigManager::Instance(), first);
    EXPECT_FALSE(second);
}

// --- the second reader of the Firebase configuration -----------------------------------------------------

class FirebaseRecordTest : public ::testing::Test {
protected:
    // Writes the server values before the manager exists, because the manager fetches on its own
    // during the 5 s that follow. An empty object plays a server without a value for the key.
    DidodideriruDataManager& Run(const json& remote) {
        WriteRemote(world, {{"firebase", remote}});
        auto* manager = engine::GameObject::Create("DidodideriruDataManager")->AddComponent<DidodideriruDataManager>();
        world.AdvanceSeconds(5.0f);
        return *manager;
    }
    engine::testing::World world;
};

TEST_F(FirebaseRecordTest, TheFetchedTextIsReadAfterTheActivation) {
    const std::string fetched = R"({"QuestCallTime":7,"CarRewardAdRVint":false})";
    DidodideriruDataManager& manager = Run({{"Velkordam", fetched}});
    EXPECT_TRUE(manager.isFirebaseInitialized);
    EXPECT_EQ(manager.FireBaseDataString, fetched) << "read before activation would give the defaults";
    // The raw text is also saved in the preferences, under the same name as the remote key.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Velkordam"), fetched);
    EXPECT_EQ(manager.ServerGameData_.QuestCallTime, 7.0f);
    EXPECT_FALSE(manager.ServerGameData_.CarRewardAdRVint);
}

TEST_F(FirebaseRecordTest, WithoutARemoteValueTheDefaultsRecordIsKept) {
    DidodideriruDataManager& manager = Run(json::object());
    // Both sides are parsed, so key order and spacing do not affect the comparison.
    EXPECT_EQ(json::parse(manager.FireBaseDataString), json::parse(R"({"QuestCallTime":4.5,"CarRewardAdRVint":true})"));
    EXPECT_EQ(manager.ServerGameData_.QuestCallTime, 4.5f);
    EXPECT_TRUE(manager.ServerGameData_.CarRewardAdRVint);
}

TEST_F(FirebaseRecordTest, TextThatDoesNotParseKeepsTheRecordWithALogLine) {
    DidodideriruDataManager& manager = Run({{"Velkordam", "{not json"}});
    // The raw string takes the unparsable text while the parsed record keeps its defaults, so code
    // must not assume that the two agree.
    EXPECT_EQ(manager.FireBaseDataString, "{not json");
    EXPECT_EQ(manager.ServerGameData_.QuestCallTime, 4.5f);
    EXPECT_TRUE(manager.ServerGameData_.CarRewardAdRVint);
    EXPECT_EQ(Logged("Velkordam does not parse"), 1);
}

TEST(ServerGameDataTest, ParsesOnlyARecordOfTheRightTypes) {
    struct Case {
        const char* text;
        bool parses;
        float quest;
        bool car;
    };
    // An absent field takes its default, 4.5 or true, but a field of the wrong type refuses the
    // whole record and not just that field. The quest and car values in the refused rows are
    // fillers that the continue below skips.
    for (const Case& c : std::vector<Case>{{R"({"QuestCallTime":3})", true, 3.0f, true},
                                           {R"({"CarRewardAdRVint":false})", true, 4.5f, false},
                                           {R"({})", true, 4.5f, true},
                                           {R"({"QuestCallTime":"3"})", false, 0, false},
                                           {R"({"CarRewardAdRVint":1})", false, 0, false},
                                           {R"([1,2])", false, 0, false},
                                           {"", false, 0, false}}) {
        const auto data = ServerGameData::Parse(c.text);
        ASSERT_EQ(data.has_value(), c.parses) << c.text;
        if (!data) continue;
        EXPECT_EQ(data->QuestCallTime, c.quest) << c.text;
        EXPECT_EQ(data->CarRewardAdRVint, c.car) << c.text;
    }
}

// --- quest analytics and the in-house stub ---------------------------------------------------------------

TEST(QuestAnalyticsTest, EachOutcomeReachesBothServicesEvenWithTheSecondServiceOff) {
    engine::testing::World world;
    // The flag concerns Firebase alone. Nothing here initialises the second service, yet its
    // events are expected as well.
    FirebaseManager::Instance().FirebaseOkToUse = true;
    Analyzer::QuestStartedEvent("Bank");
    Analyzer::QuestCompletedEvent("Bank");
    Analyzer::QuestFailedEvent("Race");
    EXPECT_EQ(Events("firebase", "Q_Bank_Started").size(), 1u);
    EXPECT_EQ(Events("firebase", "Q_Bank_Completed").size(), 1u);
    EXPECT_EQ(Events("firebase", "Q_Race_Failed").size(), 1u);
    // Firebase gets one joined name, such as Q_Bank_Started, while the second service gets the
    // parts separately: the outcome as type, "Q_" as environment and the quest as stage. The log
    // keeps call order, so index 0 is the start of Bank.
    const auto progression = Events("secondService", "progression");
    ASSERT_EQ(progression.size(), 3u);
    EXPECT_EQ(progression[0], json({{"type", "Started"}, {"environment", "Q_"}, {"stage", "Bank"}}));
    EXPECT_EQ(progression[1]["type"], "Completed");
    EXPECT_EQ(progression[2], json({{"type", "Failed"}, {"environment", "Q_"}, {"stage", "Race"}}));
}

TEST(InHouseAnalyticsTest, TheFirstManagerIsReadyAndALaterOneRemovesItself) {
    engine::testing::World world;
    auto* first = engine::GameObject::Create("KelAnalyticsManager")->AddComponent<KelAnalyticsManager>();
    // Held through a Ref because this object is expected to be destroyed within the next step.
    engine::Ref<KelAnalyticsManager> second(
        engine::GameObject::Create("KelAnalyticsManager")->AddComponent<KelAnalyticsManager>());
    world.AdvanceSeconds(0.1f);
    EXPECT_EQ(KelAnalyticsManager::Instance(), first);
    EXPECT_TRUE(first->isAnalyticsReady);
    EXPECT_FALSE(second);
    // Nothing is asserted about these calls; they only have to return, for a text with an empty
    // last part and for an empty one.
    first->reportGeneralEvent("a:b:");
    first->reportGeneralEvent("");
}

}  // namespace
