#pragma once
// Builds the fixed little-endian layout of the game's binary save files: integers, floats (IEEE bits), bools as
// one byte 0/1, strings as a u32 byte length followed by the bytes. BinaryReader reads the same layout back.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class BinaryWriter {
public:
    void WriteUInt8(std::uint8_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBool(bool value);
    void WriteString(std::string_view text);
    // Raw bytes without a length, e.g. a file's magic tag.
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteTag(std::string_view tag);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    void WriteLittleEndian(std::uint64_t value, int byteCount);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
