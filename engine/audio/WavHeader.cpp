/*
 * Walks the chunks of a RIFF/WAVE byte span to find its format and sample bytes, then turns those
 * bytes into floats. ParseWavHeader goes from chunk to chunk until a data chunk follows a format
 * chunk, and answers with an offset into the span rather than a copy, so DecodeWavSamples has to
 * be given the same bytes. Integers are put together byte by byte in little-endian order. U16 and
 * U32 check no bounds, so their callers do that first.
 */
#include "engine/audio/WavHeader.h"

#include <cstring>


namespace engine {
namespace {

bool IsTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The bytes 44 AC 00 00 (hex) give 0x0000AC44, which is 44100.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

}  // namespace

std::optional<WavInfo> ParseWavHeader(std::span<const std::uint8_t> bytes, std::string* problem) {
    auto refuse = [problem](std::string why) -> std::optional<WavInfo> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) return refuse("not a RIFF/WAVE file");
    WavInfo info;
    bool haveFormat = false;
    std::size_t at = 12;
    // A chunk header takes eight bytes, tag and size; a shorter tail ends the walk and is refused
    // after the loop.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (IsTag(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) return refuse("a short format chunk");
            info.format = U16(bytes, body);
            info.channels = U16(bytes, body + 2);
            // A stored rate of 2^31 or more turns negative here, and the minimum check at the data
            // chunk then refuses it.
            info.sampleRate = static_cast<int>(U32(bytes, body + 4));
            info.bitsPerSample = U16(bytes, body + 14);
            // WAVE_FORMAT_EXTENSIBLE keeps the real format in the sub-format GUID's first two bytes.
            if (info.format == 0xFFFE && size >= 26 && body + 26 <= bytes.size()) info.format = U16(bytes, body + 24);
            haveFormat = true;
        } else if (IsTag(bytes, at, "data")) {
            if (!haveFormat) return refuse("samples before the format");
            // Absurd formats would make the mixer resample into gigabytes (a 1 Hz clip at 48 kHz).
            if (info.channels < 1 || info.channels > kMaxWavChannels)
                return refuse(std::to_string(info.channels) + " channels");
            if (info.sampleRate < kMinWavSampleRate || info.sampleRate > kMaxWavSampleRate)
                return refuse("a sample rate of " + std::to_string(info.sampleRate) + " Hz");
            if (info.bitsPerSample != 8 && info.bitsPerSample != 16 && info.bitsPerSample != 24 &&
                info.bitsPerSample != 32)
                return refuse(std::to_string(info.bitsPerSample) + " bits per sample");
            const std::size_t available = bytes.size() - body;
            // A file cut short keeps the samples it has: a size of 1000 with 600 bytes left gives
            // dataBytes 600.
            info.dataBytes = static_cast<std::uint32_t>(size <= available ? size : available);
            info.dataOffset = body;
            if (info.lengthSeconds() > kMaxWavSeconds)
                return refuse("a length of " + std::to_string(info.lengthSeconds()) + " s");
            return info;
        }
        // Chunks are padded to an even size.
        const std::size_t next = body + size + (size & 1u);
        // Where size_t has 32 bits a huge size can wrap the sum around; without this test the walk
        // could go backwards and never end.
        if (next <= at) return refuse("a broken chunk list");
        at = next;
    }
    return refuse(haveFormat ? "no samples" : "no format");
}

std::vector<float> DecodeWavSamples(std::span<const std::uint8_t> bytes, const WavInfo& info) {
    std::vector<float> out;
    const int width = info.bitsPerSample / 8;
    if (width <= 0 || info.dataOffset + info.dataBytes > bytes.size()) return out;
    // The division drops a sample cut off at the end: 7 bytes of 16-bit audio give 3 samples.
    const std::size_t count = info.dataBytes / static_cast<std::uint32_t>(width);
    out.reserve(count);
    const std::uint8_t* p = bytes.data() + info.dataOffset;
    for (std::size_t i = 0; i < count; ++i, p += width) {
        if (info.format == 3 && width == 4) {
            float f;
            // Copied rather than cast, because p need not be aligned for a float.
            std::memcpy(&f, p, 4);
            out.push_back(f);
        } else if (info.format == 1 && width == 1) {
            // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
            // 0.992.
            out.push_back((static_cast<float>(p[0]) - 128.0f) / 128.0f);
        } else if (info.format == 1 && width == 2) {
            out.push_back(static_cast<float>(static_cast<std::int16_t>(p[0] | p[1] << 8)) / 32768.0f);
        } else if (info.format == 1 && width == 3) {
            std::int32_t v = p[0] | p[1] << 8 | p[2] << 16;
            // Bit 23 is the sign of a 24-bit sample: 0xFFFFFF is 16777215, less 16777216 gives -1.
            if (v & 0x800000) v -= 0x1000000;
            out.push_back(static_cast<float>(v) / 8388608.0f);
        } else if (info.format == 1 && width == 4) {
            const auto v = static_cast<std::int32_t>(U32(std::span<const std::uint8_t>(p, 4), 0));
            out.push_back(static_cast<float>(v) / 2147483648.0f);
        } else {
            return {};
        }
    }
    return out;
}

}  // namespace engine
