// WAV clips, through to what the mixer makes of them.
#include <span>

#include "app/VoiceMixer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavHeader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = fuzz::QuietLog();
    (void)quiet;
    const std::span<const std::uint8_t> bytes(data, size);
    const auto info = engine::ParseWavHeader(bytes);
    if (!info) return 0;
    auto samples = engine::DecodeWavSamples(bytes, *info);
    (void)info->lengthSeconds();
    // A valid header can still come with no samples, and a clip is built only from a non-empty
    // list.
    if (samples.empty()) return 0;
    const auto clip = engine::AudioClip::Create("fuzz", std::move(samples), info->channels, info->sampleRate);
    // A null result skips the mixer, so only converted sound is played.
    if (const auto pcm = app::ConvertSamples(*clip, 8000)) {
        app::VoiceMixer mixer(8000);
        mixer.Play(1, pcm, 1.0f, 1.5f, true, 0.0f);
        // Room for 128 frames of two floats each, matching the count passed to Mix.
        float out[256];
        mixer.Mix(out, 128);
    }
    return 0;
}
