/*
 * Sends lists and objects through the binary serializer and back, then checks what the reader
 * refuses. The writing and reading lambdas name the same fields in the same order, because the
 * reader checks each field's name and kind in sequence. Failures come back in ReadResult's ok and
 * error. Input that the writer would not produce, such as a repeated key or an impossible count,
 * is put together with BinaryWriter, so those tests also depend on the exact file layout.
 */
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/BinaryWriter.h"
#include "platform/serializer/ObjectSerializer.h"

namespace {

namespace ser = platform::serializer;

// A shop-style list of plain records.
struct Status {
    bool isBought = false;
    bool isEquipped = false;
    bool operator==(const Status&) const = default;
};

// The order of these calls is the schema that ReadStatuses has to repeat; changing one without the
// other makes every non-empty list fail to read.
std::vector<std::uint8_t> WriteStatuses(const std::vector<Status>& list) {
    return ser::WriteList("unlockedStatus", list, [](ser::RecordWriter& w, const Status& s) {
        w.Bool("isBought", s.isBought);
        w.Bool("isEquipped", s.isEquipped);
    });
}

// Passes the caller's limits on; with the default argument the serializer's own limits apply.
ser::ReadResult ReadStatuses(const std::vector<std::uint8_t>& bytes, std::vector<Status>& out,
                             ser::Limits limits = {}) {
    return ser::ReadList(bytes, "unlockedStatus", out,
                         [](ser::RecordReader& r, Status& s) {
                             r.Bool("isBought", s.isBought);
                             r.Bool("isEquipped", s.isEquipped);
                         },
                         limits);
}

TEST(ObjectSerializerTest, ListsOfPlainRecordsRoundTripInOrder) {
    const std::vector<Status> list = {{true, true}, {true, false}, {false, false}};
    std::vector<Status> back;
    const ser::ReadResult result = ReadStatuses(WriteStatuses(list), back);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(back, list);

    // The target starts with one element, so the check shows that a successful read replaces the
    // old content instead of adding to it.
    std::vector<Status> empty = {{true, true}};
    ASSERT_TRUE(ReadStatuses(WriteStatuses({}), empty).ok);
    EXPECT_TRUE(empty.empty());
}

TEST(ObjectSerializerTest, AnObjectWithMapsAndListsRoundTrips) {
    struct Inner {
        std::map<std::string, std::int32_t> values;
    };
    // Record "b" has no values and one of the names is empty, so empty collections and empty
    // strings have to survive the trip as well.
    const std::map<std::string, Inner> records = {{"a", {{{"x", 1}, {"y", -2}}}}, {"b", {}}};
    const std::vector<std::string> names = {"z", "", "a"};
    const auto bytes = ser::WriteObject("Root", [&](ser::RecordWriter& w) {
        // The outer lambda writes the map and the inner one writes each record in it, with a
        // RecordWriter of its own.
        w.RecordMap("records", "Inner", records, [](ser::RecordWriter& iw, const Inner& i) {
            iw.Int32Map("values", i.values);
        });
        w.StringList("names", names);
        w.String("title", "roof");
        w.Float("ratio", 0.25f);
    });
    std::map<std::string, Inner> recordsBack;
    std::vector<std::string> namesBack;
    std::string title;
    float ratio = 0.0f;
    const auto result = ser::ReadObject(bytes, "Root", [&](ser::RecordReader& r) {
        r.RecordMap("records", "Inner", recordsBack,
                    [](ser::RecordReader& ir, Inner& i) { ir.Int32Map("values", i.values); });
        r.StringList("names", namesBack);
        r.String("title", title);
        r.Float("ratio", ratio);
    });
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(recordsBack.at("a").values, records.at("a").values);
    EXPECT_TRUE(recordsBack.at("b").values.empty());
    EXPECT_EQ(namesBack, names);
    EXPECT_EQ(title, "roof");
    // 0.25 is exact in binary floating point, so plain equality is right here.
    EXPECT_EQ(ratio, 0.25f);
}

TEST(ObjectSerializerTest, TheReaderFollowsTheDeclaredSchemaAndNeverTheFile) {
    const auto bytes = WriteStatuses({{true, false}});
    // One damaged or mismatched input: the bytes, the type name the reader asks for and a part of
    // the error it must give.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* type;
        const char* errorPart;
    };
    // The list of one int only makes the writer emit a single record; the lambda ignores the
    // number and chooses the fields itself.
    auto swapped = ser::WriteList("unlockedStatus", std::vector<int>{1}, [](ser::RecordWriter& w, int) {
        w.Bool("isEquipped", true);
        w.Bool("isBought", true);
    });
    // The name is the expected one but the kind is not, so the reader has to compare both.
    auto wrongKind = ser::WriteList("unlockedStatus", std::vector<int>{1}, [](ser::RecordWriter& w, int) {
        w.Int32("isBought", 1);
        w.Bool("isEquipped", true);
    });
    // The two known fields read correctly and the surplus one is met where the record should end,
    // hence the empty expected name in the error.
    auto extraField = ser::WriteList("unlockedStatus", std::vector<int>{1}, [](ser::RecordWriter& w, int) {
        w.Bool("isBought", true);
        w.Bool("isEquipped", true);
        w.String("script", "run me");
    });
    // Dropping a single byte from the end is enough: a file cut after its last field value must
    // fail too.
    auto shortFile = bytes;
    shortFile.pop_back();
    engine::BinaryWriter huge;
    huge.WriteTag("RTSO");
    huge.WriteUInt16(ser::kVersion);
    huge.WriteString("unlockedStatus");
    // The header announces 2147483647 records and nothing follows. The reader has to weigh the
    // count against the bytes that are left before it makes room for them.
    huge.WriteUInt32(0x7FFFFFFF);
    engine::BinaryWriter future;
    future.WriteTag("RTSO");
    // Nothing follows the version number, so the version has to be refused before the reader goes
    // on to the type name.
    future.WriteUInt16(ser::kVersion + 1);
    const Case cases[] = {
        {"another type", bytes, "ShopItem", "holds 'unlockedStatus'"},
        {"fields in another order", swapped, "unlockedStatus", "'isBought' expected"},
        {"a field of another kind", wrongKind, "unlockedStatus", "should be a bool"},
        {"a field the schema lacks", extraField, "unlockedStatus", "'' expected, found 'script'"},
        {"short", shortFile, "unlockedStatus", "ends"},
        {"a count the file cannot hold", huge.Take(), "unlockedStatus", "more than it can hold"},
        {"a later version", future.Take(), "unlockedStatus", "version"},
        {"no magic", {'j', 's', 'o', 'n'}, "unlockedStatus", "not a serialized"},
    };
    for (const Case& c : cases) {
        // The list starts with one element so that a failed read which cleared it or added to it
        // would change its size.
        std::vector<Status> out = {{true, true}};
        const ser::ReadResult result = ser::ReadList(c.bytes, c.type, out, [](ser::RecordReader& r, Status& s) {
            r.Bool("isBought", s.isBought);
            r.Bool("isEquipped", s.isEquipped);
        });
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << c.name << ": " << result.error;
        EXPECT_EQ(out.size(), 1u) << c.name << ": a failed read leaves the caller's list alone";
    }
}

TEST(ObjectSerializerTest, CountsAboveTheCallersCapAndRepeatedKeysFail) {
    std::vector<Status> many(5);
    std::vector<Status> out;
    // Five records pass with a cap of 4, because the length of the outer list does not count
    // against it.
    const auto capped = ReadStatuses(WriteStatuses(many), out, ser::Limits{4});
    EXPECT_TRUE(capped.ok) << "the cap is on collections inside a record";

    std::vector<std::string> names(5, "n");
    // Here the five names are a collection inside the record, so the same cap of 4 makes the read
    // fail.
    const auto bytes = ser::WriteObject("Root", [&](ser::RecordWriter& w) { w.StringList("names", names); });
    std::vector<std::string> back;
    const auto result = ser::ReadObject(bytes, "Root", [&](ser::RecordReader& r) { r.StringList("names", back); },
                                        ser::Limits{4});
    EXPECT_FALSE(result.ok);

    // A std::map cannot hold a key twice, so the writer could not produce this input. The calls
    // below follow its layout by hand: tag, version, type name, record count, then the record.
    engine::BinaryWriter dup;
    dup.WriteTag("RTSO");
    dup.WriteUInt16(ser::kVersion);
    dup.WriteString("Root");
    dup.WriteUInt32(1);
    // The type name comes a second time because the record carries its own name after the one in
    // the header.
    dup.WriteString("Root");
    dup.WriteString("values");
    dup.WriteUInt8(static_cast<std::uint8_t>(ser::FieldKind::Int32Map));
    // Two entries follow, both under "k" with the values 0 and 1. Accepting them would mean
    // dropping one silently.
    dup.WriteUInt32(2);
    for (int i = 0; i < 2; ++i) {
        dup.WriteString("k");
        dup.WriteInt32(i);
    }
    // An empty name with kind 0 closes the record, so the repeated key is the only thing wrong
    // with it.
    dup.WriteString("");
    dup.WriteUInt8(0);
    std::map<std::string, std::int32_t> values;
    const auto dupResult =
        ser::ReadObject(dup.Take(), "Root", [&](ser::RecordReader& r) { r.Int32Map("values", values); });
    EXPECT_FALSE(dupResult.ok);
    EXPECT_NE(dupResult.error.find("met twice"), std::string::npos) << dupResult.error;
}

}  // namespace
