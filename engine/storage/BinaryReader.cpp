/*
 * Decodes little-endian values from a byte view by moving one cursor forward. The numeric reads go
 * through ReadLittleEndian, which checks the length, assembles the bytes and advances; ReadBytes
 * and ExpectTag make their own check against the same cursor. Once a read has failed, remaining()
 * answers 0, so later reads that need at least one byte fail too and the cursor stays put.
 */
#include "engine/storage/BinaryReader.h"

#include <bit>

namespace engine {

std::optional<std::uint64_t> BinaryReader::ReadLittleEndian(std::size_t byteCount) {
    if (remaining() < byteCount) {
        Fail();
        return std::nullopt;
    }
    std::uint64_t value = 0;
    // The first byte is the lowest: 34 12 becomes 0x34 | 0x12 << 8 = 0x1234. Bytes are widened to
    // 64 bits first, because shifting a plain int by 32 or more is undefined.
    for (std::size_t i = 0; i < byteCount; ++i) value |= std::uint64_t{bytes_[position_ + i]} << (8 * i);
    position_ += byteCount;
    return value;
}

std::optional<std::uint8_t> BinaryReader::ReadUInt8() {
    auto v = ReadLittleEndian(1);
    if (!v) return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

std::optional<std::uint16_t> BinaryReader::ReadUInt16() {
    auto v = ReadLittleEndian(2);
    if (!v) return std::nullopt;
    return static_cast<std::uint16_t>(*v);
}

std::optional<std::uint32_t> BinaryReader::ReadUInt32() {
    auto v = ReadLittleEndian(4);
    if (!v) return std::nullopt;
    return static_cast<std::uint32_t>(*v);
}

std::optional<std::uint64_t> BinaryReader::ReadUInt64() { return ReadLittleEndian(8); }

std::optional<std::int32_t> BinaryReader::ReadInt32() {
    auto v = ReadUInt32();
    if (!v) return std::nullopt;
    // Keeps the bit pattern, so FF FF FF FF reads as -1.
    return static_cast<std::int32_t>(*v);
}

std::optional<std::int64_t> BinaryReader::ReadInt64() {
    auto v = ReadUInt64();
    if (!v) return std::nullopt;
    return static_cast<std::int64_t>(*v);
}

std::optional<float> BinaryReader::ReadFloat() {
    auto v = ReadUInt32();
    if (!v) return std::nullopt;
    return std::bit_cast<float>(*v);
}

std::optional<double> BinaryReader::ReadDouble() {
    auto v = ReadUInt64();
    if (!v) return std::nullopt;
    return std::bit_cast<double>(*v);
}

std::optional<bool> BinaryReader::ReadBool() {
    auto v = ReadUInt8();
    if (!v) return std::nullopt;
    // Any other byte means the file is not ours.
    if (*v > 1) {
        Fail();
        return std::nullopt;
    }
    return *v == 1;
}

std::optional<std::string> BinaryReader::ReadString() {
    auto length = ReadUInt32();
    if (!length) return std::nullopt;
    // Checked against what is left before anything is allocated, so a foreign length cannot blow up memory.
    auto bytes = ReadBytes(*length);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::span<const std::uint8_t>> BinaryReader::ReadBytes(std::size_t count) {
    // Compares with what is left instead of adding count to position_, a sum that a huge count
    // could wrap around.
    if (remaining() < count) {
        Fail();
        return std::nullopt;
    }
    auto view = bytes_.subspan(position_, count);
    position_ += count;
    return view;
}

bool BinaryReader::ExpectTag(std::string_view tag) {
    if (remaining() < tag.size()) return Fail();
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (bytes_[position_ + i] != static_cast<std::uint8_t>(tag[i])) return Fail();
    // The cursor moves only after the whole tag has matched.
    position_ += tag.size();
    return true;
}

}  // namespace engine
