#pragma once
// Bounds-checked reader for the layout BinaryWriter produces. It never reads past the buffer: a read that does
// not fit, a bool byte other than 0/1, a string longer than what is left, or a tag that does not match answers
// nullopt/false and sets a sticky failed flag, so a caller can read a whole record and check `failed()` once.
// A short or foreign save file is then treated as missing by the caller.
//
// The reader views the bytes; the buffer must outlive it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint8_t> ReadUInt8();
    std::optional<std::uint16_t> ReadUInt16();
    std::optional<std::uint32_t> ReadUInt32();
    std::optional<std::uint64_t> ReadUInt64();
    std::optional<std::int32_t> ReadInt32();
    std::optional<std::int64_t> ReadInt64();
    std::optional<float> ReadFloat();
    std::optional<double> ReadDouble();
    std::optional<bool> ReadBool();
    std::optional<std::string> ReadString();
    std::optional<std::span<const std::uint8_t>> ReadBytes(std::size_t count);
    // True when the next bytes are exactly `tag` (consumed); otherwise fails.
    bool ExpectTag(std::string_view tag);

    bool failed() const { return failed_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return failed_ ? 0 : bytes_.size() - position_; }
    bool AtEnd() const { return !failed_ && position_ == bytes_.size(); }

private:
    std::optional<std::uint64_t> ReadLittleEndian(std::size_t byteCount);
    bool Fail() {
        failed_ = true;
        return false;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace engine
