/*
 * Tests how JSON text is turned into a record. ParseRecord parses the text and hands the object to
 * a ReadJson overload, which calls ReadField once per member. An absent field keeps its default
 * quietly, and an ill-typed one keeps it with a warning, without failing the record. Text that is
 * not an object, or a reader that throws, fails the whole parse and leaves the record untouched.
 * The fixture captures the log so that warnings can be checked.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "tests/engine/testing/CaseName.h"

namespace engine {
namespace {

// Read from JSON as a number: 2 means Epic, while the name as a string is refused.
enum class Rarity { Common, Rare, Epic };

struct Reward {
    int coins = 10;
    std::string item = "none";
};

void ReadJson(const nlohmann::json& j, Reward& r) {
    json::ReadField(j, "coins", r.coins);
    json::ReadField(j, "item", r.item);
}

// Has one member for each kind of value ReadField handles here. Defaults such as 3 steps and tier
// 1 are not zero, so a member that was cleared instead of kept shows up.
struct Quest {
    bool repeatable = true;
    int steps = 3;
    std::uint8_t tier = 1;
    std::int64_t id = 7;
    float speed = 1.5f;
    double weight = 0.25;
    std::string title = "Untitled";
    Rarity rarity = Rarity::Common;
    std::vector<int> checkpoints = {1, 2};
    std::optional<float> timeLimit;
    Reward reward;
    std::vector<Reward> bonuses;
};

// Keys match the member names. The reward and each bonus go through the Reward overload above.
void ReadJson(const nlohmann::json& j, Quest& q) {
    json::ReadField(j, "repeatable", q.repeatable);
    json::ReadField(j, "steps", q.steps);
    json::ReadField(j, "tier", q.tier);
    json::ReadField(j, "id", q.id);
    json::ReadField(j, "speed", q.speed);
    json::ReadField(j, "weight", q.weight);
    json::ReadField(j, "title", q.title);
    json::ReadField(j, "rarity", q.rarity);
    json::ReadField(j, "checkpoints", q.checkpoints);
    json::ReadField(j, "timeLimit", q.timeLimit);
    json::ReadField(j, "reward", q.reward);
    json::ReadField(j, "bonuses", q.bonuses);
}

// Compares against a freshly built Quest, so the defaults are written down in one place. A member
// added to Quest has to be added here as well, or a change to it goes unnoticed.
bool IsDefault(const Quest& q) {
    const Quest d;
    return q.repeatable == d.repeatable && q.steps == d.steps && q.tier == d.tier && q.id == d.id &&
           q.speed == d.speed && q.weight == d.weight && q.title == d.title && q.rarity == d.rarity &&
           q.checkpoints == d.checkpoints && q.timeLimit == d.timeLimit && q.reward.coins == d.reward.coins &&
           q.reward.item == d.reward.item && q.bonuses.empty();
}

class JsonRecordTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::BeginCapture(); }
    void TearDown() override { Debug::EndCapture(); }
};

TEST_F(JsonRecordTest, ReadsEveryKindOfField) {
    Quest q;
    // The values probe the types: 200 needs all eight bits of tier, 9000000000 does not fit in 32
    // bits, and speed is a whole number read into a float.
    ASSERT_TRUE(json::ParseRecord(R"({
        // designers may comment
        "repeatable": false, "steps": 5, "tier": 200, "id": 9000000000, "speed": 2, "weight": 0.5,
        "title": "Deliver", "rarity": 2, "checkpoints": [4, 5, 6], "timeLimit": 30.5,
        "reward": {"coins": 50, "item": "hat"}, "bonuses": [{"coins": 1}, {"item": "cap"}]
    })", q, "quest"));
    EXPECT_FALSE(q.repeatable);
    EXPECT_EQ(q.steps, 5);
    EXPECT_EQ(q.tier, 200);
    EXPECT_EQ(q.id, 9000000000LL);
    EXPECT_EQ(q.speed, 2.0f);
    EXPECT_EQ(q.weight, 0.5);
    EXPECT_EQ(q.title, "Deliver");
    EXPECT_EQ(q.rarity, Rarity::Epic);
    EXPECT_EQ(q.checkpoints, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(q.timeLimit, 30.5f);
    EXPECT_EQ(q.reward.coins, 50);
    EXPECT_EQ(q.reward.item, "hat");
    ASSERT_EQ(q.bonuses.size(), 2u);
    EXPECT_EQ(q.bonuses[0].coins, 1);
    // The first bonus gives only coins and the second only an item; whatever is left out of a list
    // element takes the Reward default.
    EXPECT_EQ(q.bonuses[0].item, "none");
    EXPECT_EQ(q.bonuses[1].coins, 10);
    EXPECT_TRUE(Debug::Captured().empty());
}

// A document, a check on the record it yields, and whether reading it must log anything.
struct FieldCase {
    const char* json;
    std::function<bool(const Quest&)> expect;
    bool warns;
};

// Joins the log capture of the base fixture with the table of cases below.
class JsonFieldTest : public JsonRecordTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(JsonFieldTest, AbsentOrIllTypedFieldsKeepTheirDefault) {
    const FieldCase& c = GetParam();
    Quest q;
    // The parse succeeds even where a field is ill-typed; the only sign is the warning checked at
    // the end.
    ASSERT_TRUE(json::ParseRecord(c.json, q, "quest"));
    EXPECT_TRUE(c.expect(q)) << c.json;
    EXPECT_EQ(!Debug::Captured().empty(), c.warns) << c.json;
}

// Numbers must fit their member: 3.5 is refused for an int but 4.0 is taken as 4, 300 and -1 fall
// outside tier's 0 to 255, and 1e300 overflows a float but fits a double. Null is quiet for the
// optional and a warning for an int. One bad element drops the whole list, so the default
// checkpoints stay, whereas a bad field inside a reward leaves its neighbours readable.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFieldTest,
    ::testing::Values(
        FieldCase{R"({})", IsDefault, false},
        FieldCase{R"({"unknown": 1, "nested": {"deep": true}})", IsDefault, false},
        FieldCase{R"({"steps": "5"})", IsDefault, true},
        FieldCase{R"({"steps": 3.5})", IsDefault, true},
        FieldCase{R"({"steps": 1e12})", IsDefault, true},
        FieldCase{R"({"steps": null})", IsDefault, true},
        FieldCase{R"({"steps": 4.0})", [](const Quest& q) { return q.steps == 4; }, false},
        FieldCase{R"({"tier": 300})", IsDefault, true},
        FieldCase{R"({"tier": -1})", IsDefault, true},
        FieldCase{R"({"repeatable": 0})", IsDefault, true},
        FieldCase{R"({"repeatable": "false"})", IsDefault, true},
        FieldCase{R"({"speed": "fast"})", IsDefault, true},
        FieldCase{R"({"speed": 1e300})", IsDefault, true},
        FieldCase{R"({"weight": 1e300})", [](const Quest& q) { return q.weight == 1e300; }, false},
        FieldCase{R"({"title": 12})", IsDefault, true},
        FieldCase{R"({"rarity": "Epic"})", IsDefault, true},
        FieldCase{R"({"checkpoints": [1, "x", 3]})", IsDefault, true},
        FieldCase{R"({"checkpoints": 5})", IsDefault, true},
        FieldCase{R"({"checkpoints": []})", [](const Quest& q) { return q.checkpoints.empty(); }, false},
        FieldCase{R"({"timeLimit": null})", IsDefault, false},
        FieldCase{R"({"reward": 5})", IsDefault, true},
        FieldCase{R"({"reward": {"coins": "many", "item": "hat"}})",
                  [](const Quest& q) { return q.reward.coins == 10 && q.reward.item == "hat"; }, true},
        FieldCase{R"({"steps": "x", "title": "Kept"})",
                  [](const Quest& q) { return q.steps == 3 && q.title == "Kept"; }, true}),
    [](const auto& p) { return engine::testing::IndexedCaseName(p.index, p.param.json); });

TEST_F(JsonRecordTest, AWarningNamesTheIllTypedKey) {
    Quest q;
    json::ParseRecord(R"({"speed": "fast"})", q, "quest");
    EXPECT_TRUE(Debug::CapturedContains("'speed'"));
}

TEST_F(JsonRecordTest, ADocumentThatIsNotAnObjectKeepsEveryDefault) {
    for (const char* text : {"", "{", "{\"steps\": 5,", "not json", "[1, 2]", "42", "\"text\"", "null"}) {
        Quest q;
        // Emptied for each text, so the label checked below must come from this parse and not an
        // earlier one.
        Debug::ClearCapture();
        EXPECT_FALSE(json::ParseRecord(text, q, "quest 'intro'")) << text;
        EXPECT_TRUE(IsDefault(q)) << text;
        EXPECT_TRUE(Debug::CapturedContains("quest 'intro'")) << text;
    }
}

TEST_F(JsonRecordTest, AReaderThatThrowsHalfwayLeavesTheDefaultsWhole) {
    Quest q;
    // Steps is set to 9 before the reader throws on the missing title. The record must still show
    // 3, so a half-read result may not reach the caller's object.
    const bool ok = json::ParseRecord(R"({"steps": 9})", q, [](const nlohmann::json& j, Quest& r) {
        json::ReadField(j, "steps", r.steps);
        r.title = j.at("title").get<std::string>();  // throws: no title
    }, "quest");
    EXPECT_FALSE(ok);
    EXPECT_TRUE(IsDefault(q));
    EXPECT_TRUE(Debug::CapturedContains("quest"));
}

}  // namespace
}  // namespace engine
