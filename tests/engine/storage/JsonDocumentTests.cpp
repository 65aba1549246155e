// Outside JSON cannot crash a reader: over-deep or over-large documents are refused before anything walks them.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/DeviceProfile.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
namespace {

// Wraps the leaf in that many arrays: a depth of 2 gives [[1]].
std::string Nested(int depth, std::string_view leaf = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(leaf) +
           std::string(static_cast<std::size_t>(depth), ']');
}

// The defaults are distinctive, so a refused document that still changed a field would show.
struct Tuning {
    int speed = 7;
    std::string name = "default";
};
// The reader ParseRecord uses for a Tuning when none is passed to it.
void ReadJson(const nlohmann::json& j, Tuning& t) {
    json::ReadField(j, "speed", t.speed);
    json::ReadField(j, "name", t.name);
}

TEST(JsonDocumentTest, DepthIsBoundedAtTheLimit) {
    EXPECT_TRUE(json::ParseDocument(Nested(json::kMaxDepth)).ok());
    // One level past the limit, which together with the check above pins the boundary exactly.
    const auto refused = json::ParseDocument(Nested(json::kMaxDepth + 1));
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.document.is_discarded());
    EXPECT_NE(refused.problem.find("nested deeper"), std::string::npos) << refused.problem;
}

TEST(JsonDocumentTest, OversizedAndBrokenTextsAreProblemsNotExceptions) {
    // The two quotes take the text just past the size limit, while it would otherwise be valid
    // JSON.
    const std::string huge = "\"" + std::string(json::kMaxDocumentBytes, 'x') + "\"";
    // Too large, cut off, invalid UTF-8 and empty: each must come back as a discarded document and
    // not as an exception.
    for (const std::string& text : {huge, std::string("{ \"a\": "), std::string("\xff\xfe"), std::string()}) {
        const auto parsed = json::ParseDocument(text);
        EXPECT_FALSE(parsed.ok());
        EXPECT_TRUE(parsed.document.is_discarded());
    }
    EXPECT_FALSE(json::ParseDocument("// note\n{}", /*allowComments=*/false).ok());
    // Comments are accepted unless the caller turns them off.
    EXPECT_TRUE(json::ParseDocument("// note\n{}").ok());
}

// 100,000 levels: the size of document that used to overflow the stack in every reader.
TEST(JsonDocumentTest, ADeepDocumentKeepsEveryRecordDefaultWithOneErrorLine) {
    Debug::BeginCapture();
    // The speed is valid and stands before the deep part, yet it must not be applied: the document
    // is refused as a whole, so speed stays 7.
    const std::string deep = R"({"speed": 3, "name": )" + Nested(100000) + "}";
    Tuning tuning;
    EXPECT_FALSE(json::ParseRecord(deep, tuning, "tuning"));
    EXPECT_EQ(tuning.speed, 7);
    EXPECT_EQ(tuning.name, "default");

    // The device profile printed an ill-typed enum field whole.
    DeviceProfile profile;
    const DeviceProfile defaults;
    EXPECT_FALSE(DeviceProfile::Parse(R"({"batteryStatus": )" + Nested(100000) + "}", profile));
    EXPECT_EQ(profile.batteryStatus, defaults.batteryStatus);
    const auto lines = Debug::EndCapture();
    // One line for each of the two refused documents, not one for each level or field.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("tuning is nested deeper than 64 levels"), std::string::npos) << lines[0].text;
}

TEST(JsonDocumentTest, DumpSafeReplacesInvalidUtf8InsteadOfThrowing) {
    const nlohmann::json value = std::string("bad \xff byte");
    // Shows that the library's own dump throws on this string, so the next check is a real test of
    // DumpSafe.
    EXPECT_THROW((void)value.dump(), nlohmann::json::exception);
    EXPECT_NO_THROW(EXPECT_NE(json::DumpSafe(value).find("bad"), std::string::npos));
}

}  // namespace
}  // namespace engine
