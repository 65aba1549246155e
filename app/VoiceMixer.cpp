/*
 * Builds stereo buffers from clips or names and sums the playing voices into one output block.
 * Both builders work ahead of time for a given rate, so Mix can treat one buffer frame as one
 * output frame and step by the pitch alone; a buffer must therefore be built with the mixer's own
 * rate. Play stores a voice under its id, the setters change it there, and Mix advances it and
 * erases it once it has ended.
 */
#include "app/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Log.h"
#include "engine/math/Saturate.h"

namespace app {

std::shared_ptr<const StereoPcm> ConvertSamples(const engine::AudioClip& clip, int rate) {
    if (!clip.hasData() || rate <= 0) return nullptr;
    // Clips made in code skip the file checks; an absurd one must not ask for gigabytes.
    if (clip.channels() < 1 || clip.channels() > engine::kMaxWavChannels || clip.frequency() < 1 ||
        clip.frequency() > engine::kMaxWavSampleRate ||
        static_cast<double>(clip.data().size()) / clip.channels() / clip.frequency() > engine::kMaxWavSeconds) {
        engine::Debug::LogWarning("[audio] clip '" + clip.name() + "' is refused: " + std::to_string(clip.channels()) +
                                  " channels at " + std::to_string(clip.frequency()) + " Hz, " +
                                  std::to_string(clip.data().size()) + " samples");
        return nullptr;
    }
    const std::vector<float>& in = clip.data();
    const int channels = clip.channels();
    const auto srcFrames = static_cast<long>(in.size() / static_cast<std::size_t>(channels));
    if (srcFrames <= 0) return nullptr;
    // A channel past the last repeats the last, so mono feeds both sides; of more than two
    // channels the first two are used.
    auto at = [&](long frame, int ch) { return in[static_cast<std::size_t>(frame * channels + std::min(ch, channels - 1))]; };
    auto pcm = std::make_shared<StereoPcm>();
    const double step = static_cast<double>(clip.frequency()) / rate;
    const auto outFrames = static_cast<long>(std::floor(static_cast<double>(srcFrames) / step));
    pcm->samples.resize(static_cast<std::size_t>(outFrames) * 2);
    for (long i = 0; i < outFrames; ++i) {
        // Linear interpolation between neighbouring source frames: from 22050 to 44100 Hz the step
        // is 0.5, so output frame 3 reads position 1.5, halfway between frames 1 and 2. The final
        // frame is its own neighbour.
        const double src = static_cast<double>(i) * step;
        const long a = static_cast<long>(src);
        const long b = std::min(a + 1, srcFrames - 1);
        const auto t = static_cast<float>(src - static_cast<double>(a));
        for (int ch = 0; ch < 2; ++ch)
            pcm->samples[static_cast<std::size_t>(i * 2 + ch)] = at(a, ch) + (at(b, ch) - at(a, ch)) * t;
    }
    return pcm;
}

std::shared_ptr<const StereoPcm> PlaceholderTone(const std::string& name, float lengthSeconds, int rate) {
    constexpr float kBeepSeconds = 0.18f;
    constexpr float kLevel = 0.25f;
    const std::size_t h = std::hash<std::string>{}(name);
    const float hz = 330.0f + static_cast<float>(h % 550);  // 330..880 Hz, distinct per sound
    // NaN and absurd lengths fall back to the beep alone / the longest clip allowed.
    const float seconds = std::isnan(lengthSeconds) ? kBeepSeconds : std::clamp(lengthSeconds, kBeepSeconds, engine::kMaxWavSeconds);
    const int frames = std::max(1, engine::math::SaturatingCast<int>(static_cast<double>(seconds) * rate));
    const int beep = std::min(frames, static_cast<int>(kBeepSeconds * static_cast<float>(rate)));
    auto pcm = std::make_shared<StereoPcm>();
    pcm->samples.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    for (int i = 0; i < beep; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        // Rising from zero over 10 ms avoids a click at the start; the decay has fallen to about
        // 4% by 0.18 s.
        const float attack = std::min(1.0f, t / 0.01f);
        const float decay = std::exp(-t * 18.0f);
        const float v = kLevel * attack * decay * std::sin(2.0f * 3.14159265f * hz * t);
        pcm->samples[static_cast<std::size_t>(i) * 2] = v;
        pcm->samples[static_cast<std::size_t>(i) * 2 + 1] = v;
    }
    return pcm;
}

void VoiceMixer::Play(std::uint64_t id, std::shared_ptr<const StereoPcm> pcm, float volume, float pitch, bool loop,
                      float startSeconds) {
    // An empty buffer must stay out of the map, since Mix wraps a loop's position by the frame
    // count.
    if (!pcm || pcm->frames() == 0) return;
    Voice v;
    v.position = std::max(0.0, static_cast<double>(startSeconds) * rate_);
    // A start past the end wraps for a loop: 2.5 s into a 1 s clip at 48000 Hz is frame 120000,
    // which becomes 24000. Otherwise the voice waits at its end for the next unpaused Mix to drop
    // it.
    if (v.position >= pcm->frames()) v.position = loop ? std::fmod(v.position, pcm->frames()) : pcm->frames();
    v.pcm = std::move(pcm);
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    voices_[id] = std::move(v);
}

void VoiceMixer::SetPaused(std::uint64_t id, bool paused) {
    // An unknown id is ignored; operator[] would instead add a voice without a buffer, which Mix
    // would then read.
    if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = paused;
}

void VoiceMixer::SetVolume(std::uint64_t id, float volume, float pitch) {
    if (auto it = voices_.find(id); it != voices_.end()) {
        it->second.volume = volume;
        it->second.pitch = pitch;
    }
}

void VoiceMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    if (listenerPaused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const int n = v.pcm->frames();
        const float* s = v.pcm->samples.data();
        // The sign of the pitch is dropped, so a negative one plays forward; zero holds the voice
        // on its current frame.
        const double step = std::fabs(v.pitch);
        const float gain = v.volume * listenerVolume_;
        bool ended = false;
        if (!v.paused) {
            for (int i = 0; i < frames; ++i) {
                if (v.position >= n) {
                    if (!v.loop) {
                        ended = true;
                        break;
                    }
                    v.position = std::fmod(v.position, static_cast<double>(n));
                }
                const int a = static_cast<int>(v.position);
                // On the last frame a loop blends toward frame 0 to hide the seam, while a single
                // play holds that frame.
                const int b = a + 1 < n ? a + 1 : (v.loop ? 0 : a);
                const auto t = static_cast<float>(v.position - a);
                out[i * 2] += gain * (s[a * 2] + (s[b * 2] - s[a * 2]) * t);
                out[i * 2 + 1] += gain * (s[a * 2 + 1] + (s[b * 2 + 1] - s[a * 2 + 1]) * t);
                v.position += step;
            }
            // Checked again after the block, so a voice that finishes exactly with it leaves now
            // and not one Mix later.
            if (!v.loop && v.position >= n) ended = true;
        }
        it = ended ? voices_.erase(it) : std::next(it);
    }
    // Clamped after the whole sum, so voices of opposite sign cancel first; 0.8 and 0.7 together
    // come out as 1.0.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace app
