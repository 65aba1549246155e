/*
 * Checks the binary save format from both sides: a sample record is written, read back whole, cut
 * short at each length and replaced by malformed bytes. Reads return an empty value on failure,
 * and the reader then stays failed, so a caller may chain reads and test once at the end.
 */
#include <gtest/gtest.h>

#include "engine/storage/BinaryReader.h"
#include "engine/storage/BinaryWriter.h"

namespace engine {
namespace {

// One record of every kind, as a save file lays it out.
std::vector<std::uint8_t> WriteSample() {
    BinaryWriter w;
    w.WriteTag("RTSV");
    w.WriteUInt8(200);
    w.WriteUInt16(0xBEEF);
    w.WriteInt32(-123456);
    w.WriteInt64(-9'000'000'000'000LL);
    w.WriteFloat(-1.5f);
    w.WriteDouble(3.25);
    w.WriteBool(true);
    w.WriteString("rooftop");
    w.WriteString("");
    w.WriteBool(false);
    return w.Take();
}

// Fields must be read in the order WriteSample writes them, and the chain stops at the first
// mismatch. A failed read holds no value, so it does not equal false or the empty string either.
bool ReadSample(BinaryReader& r) {
    return r.ExpectTag("RTSV") && r.ReadUInt8() == 200 && r.ReadUInt16() == 0xBEEF && r.ReadInt32() == -123456 &&
           r.ReadInt64() == -9'000'000'000'000LL && r.ReadFloat() == -1.5f && r.ReadDouble() == 3.25 &&
           r.ReadBool() == true && r.ReadString() == "rooftop" && r.ReadString() == "" && r.ReadBool() == false;
}

TEST(BinaryIO, ReadsBackWhatWasWritten) {
    const auto bytes = WriteSample();
    BinaryReader r(bytes);
    EXPECT_TRUE(ReadSample(r));
    EXPECT_FALSE(r.failed());
    EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryIO, LayoutIsLittleEndianWithLengthPrefixedStrings) {
    BinaryWriter w;
    w.WriteUInt32(0x01020304);
    w.WriteString("ab");
    // The number is stored lowest byte first, and the string as a four-byte length of 2 followed
    // by its characters without a terminator.
    EXPECT_EQ(w.bytes(), (std::vector<std::uint8_t>{4, 3, 2, 1, 2, 0, 0, 0, 'a', 'b'}));
}

TEST(BinaryIO, EveryTruncationOfARecordFailsSafely) {
    const auto bytes = WriteSample();
    // Stops one short of the full size, because the whole record is valid.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // A copy of exactly `length` bytes, so the sanitizer sees any read past the end.
        const std::vector<std::uint8_t> shortFile(bytes.begin(), bytes.begin() + static_cast<long>(length));
        BinaryReader r(shortFile);
        EXPECT_FALSE(ReadSample(r)) << length;
        EXPECT_TRUE(r.failed()) << length;
        // After a failure nothing is left to read, even if unread bytes remained.
        EXPECT_EQ(r.remaining(), 0u);
    }
}

TEST(BinaryIO, ForeignBytesFailAndTheFailureSticks) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool (*read)(BinaryReader&);
    };
    // The huge length is 4294967295, which has to be compared with the bytes left before it is
    // used. In the last row 100 is claimed while only ten bytes follow, padding included.
    const Case cases[] = {
        {"wrong tag", {'X', 'T', 'S', 'V'}, [](BinaryReader& r) { return r.ExpectTag("RTSV"); }},
        {"bool byte 7", {7}, [](BinaryReader& r) { return r.ReadBool().has_value(); }},
        {"huge string length", {0xFF, 0xFF, 0xFF, 0xFF, 'a'},
         [](BinaryReader& r) { return r.ReadString().has_value(); }},
        {"string longer than rest", {100, 0, 0, 0, 'a', 'b'},
         [](BinaryReader& r) { return r.ReadString().has_value(); }},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes = c.bytes;
        bytes.insert(bytes.end(), 8, 0);  // room for a later read, which must still fail
        BinaryReader r(bytes);
        EXPECT_FALSE(c.read(r)) << c.name;
        EXPECT_TRUE(r.failed()) << c.name;
        EXPECT_EQ(r.ReadUInt8(), std::nullopt) << c.name;
    }
}

}  // namespace
}  // namespace engine
