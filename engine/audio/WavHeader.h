#pragma once
// Reads the format and size of a RIFF/WAVE file, and its samples when they are PCM 8/16/24/32-bit or float
// 32-bit. Every read is bounds-checked: a short, foreign or inconsistent file answers nullopt, and so does one
// whose format is absurd for a game sound (see the limits below), with the reason in `problem`.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int format = 0;               // 1 PCM, 3 IEEE float
    std::uint32_t dataBytes = 0;  // clamped to what the file holds
    std::size_t dataOffset = 0;

    int frameCount() const {
        const int frameBytes = channels * (bitsPerSample / 8);
        return frameBytes > 0 ? static_cast<int>(dataBytes / static_cast<std::uint32_t>(frameBytes)) : 0;
    }
    float lengthSeconds() const { return sampleRate > 0 ? static_cast<float>(frameCount()) / sampleRate : 0.0f; }
};

inline constexpr int kMinWavSampleRate = 1000;
inline constexpr int kMaxWavSampleRate = 384000;
inline constexpr int kMaxWavChannels = 8;
inline constexpr float kMaxWavSeconds = 30.0f * 60.0f;

std::optional<WavInfo> ParseWavHeader(std::span<const std::uint8_t> bytes, std::string* problem = nullptr);
// Interleaved samples in -1..1; empty for formats it does not decode.
std::vector<float> DecodeWavSamples(std::span<const std::uint8_t> bytes, const WavInfo& info);

}  // namespace engine
