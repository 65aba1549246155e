// The ad placement configuration: network derivation, defaults, the remote replacement and the look-ups.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "services/PlaceholderReader.h"
#include "tests/engine/testing/World.h"

namespace {

// Checks how the placement document becomes network flags, entries and defaults. Parse turns text
// into an optional root, TraverseRoot derives six flags from it, and getPlceHolderObj looks up an
// entry in the root the reader holds at that moment. setRemoteJson replaces that root when the
// text is long enough and parses; short text leaves it alone, and unparsable text makes the reader
// load the local document again. The tests share one reader instance, so each has its own World,
// and some count on the reader starting without a document.
struct Flags {
    bool max, admob, rewardedAdmob, rewardedMax, interAdmob, interMax;
    bool operator==(const Flags&) const = default;
};

// The values go by position and must follow the member order of Flags; since they are all bool, a
// swapped pair would still compile.
Flags FlagsOf(const PlaceholderReader& r) {
    return {r.isMaxEnabled, r.isAdmobEnabled, r.areRewardedAdmob, r.areRewardedMax, r.areInterAdmob, r.areInterMax};
}

// GoogleTest uses this operator to print the flags of a failed comparison, which would otherwise
// appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const Flags& f) {
    return os << "max " << f.max << " admob " << f.admob << " rvAdmob " << f.rewardedAdmob << " rvMax " << f.rewardedMax
              << " interAdmob " << f.interAdmob << " interMax " << f.interMax;
}

struct TraverseCase {
    const char* name;
    const char* document;
    Flags expected;
};

class TraverseRootTable : public ::testing::TestWithParam<TraverseCase> {
protected:
    engine::testing::World world;
};

TEST_P(TraverseRootTable, DerivesTheNetworksToStart) {
    auto& reader = PlaceholderReader::Instance();
    reader.isMaxEnabled = reader.areInterMax = true;  // cleared by every traversal
    reader.TraverseRoot(PlaceholderReader::Parse(GetParam().document));
    EXPECT_EQ(FlagsOf(reader), GetParam().expected) << GetParam().name;
}

// Expected flags read max, admob, rewardedAdmob, rewardedMax, interAdmob, interMax. An Inter sets
// its flags even when disabled, whereas an RV needs Enabled for its rewarded flag but starts its
// network regardless. Failover adds AdMob to a MAX entry: Inter with Network 1 gives max and
// interMax, and ShowAdmobOnMaxFailOver in the same entry adds admob and interAdmob. An RVInter
// starts AdMob on 2 and nothing on 1, and sets no rewarded or inter flag.
INSTANTIATE_TEST_SUITE_P(
    NetworkSwitch, TraverseRootTable,
    ::testing::Values(
        TraverseCase{"empty", "{}", {false, false, false, false, false, false}},
        TraverseCase{"admob_inter", R"({"Shop":{"Inter":{"Network":2}}})", {false, true, false, false, true, false}},
        TraverseCase{"max_inter_ignores_enabled", R"({"Shop":{"Inter":{"Network":1,"Enabled":false}}})",
                     {true, false, false, false, false, true}},
        TraverseCase{"max_inter_with_failover", R"({"Revive":{"Inter":{"Network":1},"Config":{"ShowAdmobOnMaxFailOver":true}}})",
                     {true, true, false, false, true, true}},
        TraverseCase{"failover_on_configs_only_is_not_the_entry", R"({"Revive":{"Inter":{"Network":1}},"Configs":{"Config":{"ShowAdmobOnMaxFailOver":true}}})",
                     {true, false, false, false, false, true}},
        TraverseCase{"disabled_max_rv_still_starts_max", R"({"Reward":{"RV":{"Network":1,"Enabled":false}}})",
                     {true, false, false, false, false, false}},
        TraverseCase{"enabled_max_rv", R"({"Reward":{"RV":{"Network":1,"Enabled":true}}})", {true, false, false, true, false, false}},
        TraverseCase{"max_rv_failover", R"({"Reward":{"RV":{"Network":1,"Enabled":true},"Config":{"ShowAdmobOnMaxFailOver":true}}})",
                     {true, true, true, true, false, false}},
        TraverseCase{"disabled_admob_rv_only_starts_admob", R"({"Reward":{"RV":{"Network":2}}})",
                     {false, true, false, false, false, false}},
        TraverseCase{"rvinter_admob_only_counts_for_admob", R"({"RVInters":{"RVInter":{"Network":2,"Enabled":true}}})",
                     {false, true, false, false, false, false}},
        TraverseCase{"rvinter_network_1_starts_nothing", R"({"RVInters":{"RVInter":{"Network":1}}})",
                     {false, false, false, false, false, false}},
        TraverseCase{"banners_and_open_ad", R"({"BannerAds":{"SimpleBanner":{"Network":1}},"OpenAds":{"OpenAd":{"Network":2}}})",
                     {true, true, false, false, false, false}},
        TraverseCase{"null_member_is_skipped", R"({"Shop":null,"Menu":{"Inter":{"Network":2}}})",
                     {false, true, false, false, true, false}}),
    [](const auto& p) { return std::string(p.param.name); });

// An ill-typed member is printed in its warning; printing 100,000 levels overflowed the stack.
TEST(PlaceholderReaderTest, ADeepDocumentIsRefusedWithAReason) {
    engine::testing::World world;
    // The brackets balance, so the refusal comes from the depth of 100,000 arrays and not from
    // broken syntax.
    const std::string deep = R"({"Shop": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::string error;
    EXPECT_FALSE(PlaceholderReader::Parse(deep, &error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
}

TEST(PlaceholderReaderTest, NoDocumentKeepsTheFlagsAndLogs) {
    engine::testing::World world;
    auto& reader = PlaceholderReader::Instance();
    // The flag is set beforehand to show the difference from an empty document: "{}" clears the
    // flags, while no document leaves them as they were.
    reader.areInterMax = true;
    reader.TraverseRoot(std::nullopt);
    EXPECT_TRUE(reader.areInterMax);
    EXPECT_TRUE(engine::Debug::CapturedContains("Zorvanta: Root is null"));
}

TEST(PlaceholderReaderTest, AbsentMembersAndFieldsReadAsDefaults) {
    engine::testing::World world;
    auto root = PlaceholderReader::Parse(R"({"Shop":{"Inter":{"Network":2}},"Configs":{"Config":{"SDK_adTimerInter":12}}})");
    ASSERT_TRUE(root);
    auto& reader = PlaceholderReader::Instance();
    // Assigning root is enough for the look-ups; the network flags are not derived here.
    reader.root = root;
    const auto shop = reader.getPlceHolderObj(ZorvantaPlaceholders::Shop);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Inter.Network, 2);
    EXPECT_FALSE(shop->Inter.Enabled);
    EXPECT_EQ(shop->Inter.StartFromSession, 0);
    // Menu is not in the document, yet the look-up answers an entry filled with defaults. A member
    // given as null is different and answers none, as NameLookups checks.
    const auto menu = reader.getPlceHolderObj(ZorvantaPlaceholders::Menu);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->Inter.Enabled);
    EXPECT_EQ(menu->Name, "");
    const auto configs = reader.getPlceHolderObj("Configs");
    ASSERT_TRUE(configs);
    // Only SDK_adTimerInter comes from the text. The checks after it pin the field defaults, which
    // are true or non-zero, so a zero-filled entry would fail.
    const AdType& c = configs->Config;
    EXPECT_EQ(c.SDK_adTimerInter, 12);
    EXPECT_TRUE(c.SDKEnableLogs);
    EXPECT_TRUE(c.SDKDoubleBannerAds);
    EXPECT_EQ(c.SDKmaxWaitToShowOpenAd, 7);
    EXPECT_EQ(c.UserReviewLevelNo, 7);
    EXPECT_EQ(c.ReviewDialogType, 2);
    EXPECT_EQ(c.SDKAdBreakTimer, 90);
    EXPECT_TRUE(c.byPassCutomRateUsDialog);
    EXPECT_TRUE(c.SDKEnableForceUpdate);
    EXPECT_TRUE(c.EnableNativeAdsRevenuePostBack);
    EXPECT_EQ(c.SDKAdsCounterForTracking, 3);
}

TEST(PlaceholderReaderTest, IllTypedFieldKeepsItsDefault) {
    engine::testing::World world;
    auto root = PlaceholderReader::Parse(R"({"Shop":{"Inter":{"Enabled":1,"Network":"2"}}})");
    ASSERT_TRUE(root);
    // The number 1 is not taken as true, nor the text "2" as 2. A field of the wrong type falls
    // back to its own default, and the rest of the document still counts.
    EXPECT_FALSE(root->Shop->Inter.Enabled);
    EXPECT_EQ(root->Shop->Inter.Network, 0);
}

TEST(PlaceholderReaderTest, NameLookups) {
    engine::testing::World world;
    auto& reader = PlaceholderReader::Instance();
    // Relies on the reader holding no root at the start of the test.
    EXPECT_FALSE(reader.getPlceHolderObj("BannerAds")) << "no document answers none";
    EXPECT_FALSE(reader.getPlceHolderObj(ZorvantaPlaceholders::Shop));
    reader.root = PlaceholderReader::Parse(
        R"({"BannerAds":{"Name":"B"},"OpenAds":{"Name":"O"},"RVInters":{"Name":"R"},"Configs":{"Name":"C"},"Default":{"Name":"D"},"Revive":null})");
    struct Case {
        const char* name;
        const char* expected;  // nullptr: none
    };
    // "Mrect" is a second name for the BannerAds entry. Names must match in case, and "Default"
    // finds nothing by name although the document has that member.
    for (const Case& c : {Case{"BannerAds", "B"}, Case{"Mrect", "B"}, Case{"OpenAds", "O"}, Case{"RVInters", "R"},
                          Case{"Configs", "C"}, Case{"Default", nullptr}, Case{"bannerads", nullptr}, Case{"", nullptr}}) {
        const auto entry = reader.getPlceHolderObj(std::string_view(c.name));
        if (c.expected) {
            ASSERT_TRUE(entry) << c.name;
            EXPECT_EQ(entry->Name, c.expected) << c.name;
        } else {
            EXPECT_FALSE(entry) << c.name;
        }
    }
    // By enum value the Default entry does serve as a fallback, here for a value cast from 42.
    EXPECT_EQ(reader.getPlceHolderObj(static_cast<ZorvantaPlaceholders>(42))->Name, "D");
    // The fallback does not cover a known placement whose member is null, so Default's "D" is not
    // returned here.
    EXPECT_FALSE(reader.getPlceHolderObj(ZorvantaPlaceholders::Revive)) << "a null member holds no entry";
    EXPECT_STREQ(ToString(ZorvantaPlaceholders::SkipLevel), "SkipLevel");
}

TEST(PlaceholderReaderTest, RemoteTextBoundaryIsFiftyCharacters) {
    engine::testing::World world;
    auto& reader = PlaceholderReader::Instance();
    // The local document is loaded first, so that a refused remote text has something to leave in
    // place.
    reader.getfromFile();
    ASSERT_TRUE(reader.root);
    std::string fifty = R"({"Shop":{"Inter":{"Enabled":true,"Network":1}}})";
    // The JSON itself has 47 characters, and three trailing spaces bring it to exactly 50 without
    // making it invalid.
    fifty.resize(50, ' ');
    const std::string fortyNine = fifty.substr(0, 49);
    // The cut removed only a space, so the shorter text is still valid JSON and can be refused for
    // its length alone.
    ASSERT_EQ(fortyNine.back(), ' ');

    reader.setRemoteJson(fortyNine);
    EXPECT_TRUE(engine::Debug::CapturedContains("Failed to Read Placeholder Json from Remote"));
    EXPECT_FALSE(reader.getPlceHolderObj(ZorvantaPlaceholders::Shop)->Inter.Network == 1);

    reader.setRemoteJson(fifty);
    EXPECT_TRUE(engine::Debug::CapturedContains("Placeholder Json Read from Remote Successfully"));
    const auto shop = reader.getPlceHolderObj(ZorvantaPlaceholders::Shop);
    EXPECT_TRUE(shop->Inter.Enabled);
    EXPECT_EQ(shop->Inter.Network, 1);
    // setRemoteJson derives the flags too, with no separate TraverseRoot call: Network 1 on an
    // Inter turns this one on.
    EXPECT_TRUE(reader.areInterMax);
    EXPECT_FALSE(reader.getPlceHolderObj("OpenAds")->OpenAd.ShowOnLaunch) << "the replacement has no OpenAds member";
}

TEST(PlaceholderReaderTest, RemoteTextThatDoesNotParseFallsBackToTheLocalDocument) {
    engine::testing::World world;
    auto& reader = PlaceholderReader::Instance();
    // Both texts are longer than 50 characters, so they pass the length check and reach the
    // parser. The first is broken JSON; the second is a valid array, refused because the root has
    // to be an object.
    for (const char* bad : {"{\"Shop\": {\"Inter\": {\"Enabled\": true,,,, broken json text here}}",
                            "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]"}) {
        // Cleared in each round, or the message from the first text would satisfy the check for
        // the second.
        engine::Debug::ClearCapture();
        // With the root emptied, a document found afterwards can only have come from the fallback.
        reader.root.reset();
        reader.setRemoteJson(bad);
        EXPECT_TRUE(engine::Debug::CapturedContains("Unable to Read Remote Json for Placeholders. Trying Local Now."));
        ASSERT_TRUE(reader.root) << "the local document is read again";
        // True in the local document but false by default, so this tells the local text from an
        // empty root.
        EXPECT_TRUE(reader.getPlceHolderObj("OpenAds")->OpenAd.ShowOnLaunch);
    }
}

TEST(PlaceholderReaderTest, ALaterLookupSeesTheReplacedDocument) {
    engine::testing::World world;
    auto& reader = PlaceholderReader::Instance();
    reader.getfromFile();
    // Copied out as a number, so it keeps the local value after the document is replaced.
    const int before = reader.getPlceHolderObj(ZorvantaPlaceholders::GamePlay)->Inter.StartFromSession;
    reader.setRemoteJson(R"({"GamePlay":{"Inter":{"Enabled":true,"Network":2,"StartFromSession":9}}})");
    // Guards the test itself: had the local document already held 9, the last check would prove
    // nothing.
    EXPECT_NE(before, 9);
    EXPECT_EQ(reader.getPlceHolderObj(ZorvantaPlaceholders::GamePlay)->Inter.StartFromSession, 9);
}

}  // namespace
