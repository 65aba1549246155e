#pragma once
// The backend of headless runs: plays nothing and records every call, so tests can read what was heard.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

enum class AudioEventKind { Play, Stop, Pause, UnPause, Volume, Listener };

struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::uint64_t voiceId = 0;
    std::uint64_t sourceId = 0;
    std::string clip{};  // Play only
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    bool paused = false;  // Listener only
};

class HeadlessAudioOutput : public AudioOutput {
public:
    void OnPlay(const AudioVoice& voice) override;
    void OnStop(std::uint64_t voiceId) override { Record({AudioEventKind::Stop, voiceId}); }
    void OnPause(std::uint64_t voiceId) override { Record({AudioEventKind::Pause, voiceId}); }
    void OnUnPause(std::uint64_t voiceId) override { Record({AudioEventKind::UnPause, voiceId}); }
    void OnVolume(std::uint64_t voiceId, float volume, float pitch) override;
    void OnListener(float volume, bool paused) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    void Clear() { events_.clear(); }
    // How many times a clip by that name started.
    int PlayCount(std::string_view clip) const;

    // The record stops growing past this many events (the oldest half is dropped) so long runs stay small.
    static constexpr std::size_t kMaxEvents = 4096;

private:
    void Record(AudioEvent e);
    std::vector<AudioEvent> events_;
};

}  // namespace engine
