/*
 * Turns each backend call into an AudioEvent appended to a bounded list that callers read back or
 * count.
 */
#include "engine/audio/HeadlessAudioOutput.h"

#include "engine/audio/AudioClip.h"

namespace engine {

void HeadlessAudioOutput::Record(AudioEvent e) {
    // At 4096 events the oldest 2048 go, leaving 2049 after the append. Dropping half at a time
    // keeps the costly front erase rare.
    if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    events_.push_back(std::move(e));
}

void HeadlessAudioOutput::OnPlay(const AudioVoice& voice) {
    AudioEvent e{AudioEventKind::Play, voice.voiceId, voice.sourceId};
    // Copies the name, so the record does not keep the clip alive.
    e.clip = voice.clip ? voice.clip->name() : std::string();
    e.volume = voice.volume;
    e.pitch = voice.pitch;
    e.loop = voice.loop;
    e.oneShot = voice.oneShot;
    Record(std::move(e));
}

void HeadlessAudioOutput::OnVolume(std::uint64_t voiceId, float volume, float pitch) {
    AudioEvent e{AudioEventKind::Volume, voiceId};
    e.volume = volume;
    e.pitch = pitch;
    Record(std::move(e));
}

void HeadlessAudioOutput::OnListener(float volume, bool paused) {
    AudioEvent e{AudioEventKind::Listener};
    e.volume = volume;
    e.paused = paused;
    Record(std::move(e));
}

int HeadlessAudioOutput::PlayCount(std::string_view clip) const {
    int n = 0;
    // Plays already dropped or cleared are not counted.
    for (const AudioEvent& e : events_)
        if (e.kind == AudioEventKind::Play && e.clip == clip) ++n;
    return n;
}

}  // namespace engine
