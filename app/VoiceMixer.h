#pragma once
// Mixes the voices the engine plays into one stereo stream: each voice reads its clip's samples (already at
// the mixer's rate) at its pitch, with its volume, looping or ending at the clip's end; the listener's volume
// scales everything and its pause holds every voice where it is. Not thread-aware: the audio device locks
// around it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioClip;
}

namespace app {

// Interleaved stereo samples at the mixer's rate.
struct StereoPcm {
    std::vector<float> samples;
    int frames() const { return static_cast<int>(samples.size() / 2); }
};

// The clip's own samples resampled to `rate` and spread to stereo; null when the clip has none.
std::shared_ptr<const StereoPcm> ConvertSamples(const engine::AudioClip& clip, int rate);
// The stand-in for a clip without a file: a short beep whose pitch comes from the name, then silence up to the
// clip's length, so a looping placeholder ticks once per loop.
std::shared_ptr<const StereoPcm> PlaceholderTone(const std::string& name, float lengthSeconds, int rate);

class VoiceMixer {
public:
    explicit VoiceMixer(int sampleRate) : rate_(sampleRate) {}

    void Play(std::uint64_t id, std::shared_ptr<const StereoPcm> pcm, float volume, float pitch, bool loop,
              float startSeconds);
    void Stop(std::uint64_t id) { voices_.erase(id); }
    void SetPaused(std::uint64_t id, bool paused);
    void SetVolume(std::uint64_t id, float volume, float pitch);
    void SetListener(float volume, bool paused) {
        listenerVolume_ = volume;
        listenerPaused_ = paused;
    }
    // Writes `frames` stereo frames (overwriting `out`); ended voices are dropped.
    void Mix(float* out, int frames);

    int rate() const { return rate_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        std::shared_ptr<const StereoPcm> pcm;
        double position = 0.0;  // frames
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
    };
    int rate_;
    std::unordered_map<std::uint64_t, Voice> voices_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
};

}  // namespace app
