/*
 * Appends values to one growing byte vector, lowest byte first, with no padding or type marks, so
 * a reader must ask for the same types in the same order. Signed and floating values become
 * unsigned ones of equal width and share the integer path.
 */
#include "engine/storage/BinaryWriter.h"

#include <bit>

namespace engine {

void BinaryWriter::WriteLittleEndian(std::uint64_t value, int byteCount) {
    // Writing 0x1234 as two bytes pushes 0x34, then 0x12; the cast keeps the low eight bits of the
    // shifted value.
    for (int i = 0; i < byteCount; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteUInt8(std::uint8_t value) { bytes_.push_back(value); }
void BinaryWriter::WriteUInt16(std::uint16_t value) { WriteLittleEndian(value, 2); }
void BinaryWriter::WriteUInt32(std::uint32_t value) { WriteLittleEndian(value, 4); }
void BinaryWriter::WriteUInt64(std::uint64_t value) { WriteLittleEndian(value, 8); }
void BinaryWriter::WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }
void BinaryWriter::WriteInt64(std::int64_t value) { WriteUInt64(static_cast<std::uint64_t>(value)); }
void BinaryWriter::WriteFloat(float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }
void BinaryWriter::WriteDouble(double value) { WriteUInt64(std::bit_cast<std::uint64_t>(value)); }
void BinaryWriter::WriteBool(bool value) { bytes_.push_back(value ? 1 : 0); }

void BinaryWriter::WriteString(std::string_view text) {
    // The length counts bytes, not characters: "abc" takes 4 + 3 = 7 bytes.
    WriteUInt32(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteTag(std::string_view tag) { bytes_.insert(bytes_.end(), tag.begin(), tag.end()); }

}  // namespace engine
