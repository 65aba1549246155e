/*
 * Keeps the clock of one main clip and of the one-shots beside it, and reports them to the
 * AudioOutput as voices. Public calls change the state and start or stop voices; Tick, driven by
 * AudioWorld, counts down delays, ends or wraps clips and sends changed volumes. voiceId_ is zero
 * while the main clip has no voice, as during a delay, so it is tested before the output is told
 * to stop, pause or change that voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSource::AudioSource() { AudioWorld::Get().Add(*this); }

AudioSource::~AudioSource() {
    // Uses Find because a source may be destroyed when no engine exists any more; then there is no
    // world to leave and no output to notify.
    if (AudioWorld* world = AudioWorld::Find()) {
        world->Remove(*this);
        if (voiceId_) world->output().OnStop(voiceId_);
        for (const OneShot& s : oneShots_) world->output().OnStop(s.voiceId);
    }
}

float AudioSource::EffectiveVolume(float scale) const {
    if (mute) return 0.0f;
    const float gain = outputAudioMixerGroup ? outputAudioMixerGroup->gain() : 1.0f;
    // Only the lower end is limited, so values above 1 pass through. Volume 0.5, scale 0.5 and
    // gain 0.1 give 0.025.
    return std::max(0.0f, volume * scale * gain);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::StartMain(float startTime) {
    AudioWorld& world = AudioWorld::Get();
    // A restart replaces the running voice, so the old one is stopped before its id is
    // overwritten; afterwards nothing could refer to it.
    if (voiceId_) world.output().OnStop(voiceId_);
    voiceId_ = world.NextVoiceId();
    state_ = State::Playing;
    time_ = startTime;
    AudioVoice voice;
    voice.voiceId = voiceId_;
    voice.sourceId = GetInstanceID();
    voice.clip = clip;
    voice.volume = EffectiveVolume(1.0f);
    voice.pitch = pitch;
    voice.loop = loop;
    voice.startTime = startTime;
    voice.spatialBlend = spatialBlend;
    voice.position = transform().position();
    voice.mixerGroup = outputAudioMixerGroup ? outputAudioMixerGroup->path() : std::string();
    // Remembering what OnPlay already carries keeps the next SendVolumes from repeating it.
    sentVolume_ = voice.volume;
    sentPitch_ = pitch;
    world.output().OnPlay(voice);
}

void AudioSource::EndMain() {
    if (voiceId_) AudioWorld::Get().output().OnStop(voiceId_);
    voiceId_ = 0;
    state_ = State::Stopped;
    time_ = 0.0f;
}

void AudioSource::Play() {
    if (!clip) {
        Debug::LogWarning("[audio] AudioSource on '" + name() + "' has no clip to play");
        return;
    }
    StartMain(0.0f);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!clip) {
        Debug::LogWarning("[audio] AudioSource on '" + name() + "' has no clip to play");
        return;
    }
    if (delaySeconds <= 0.0f) {
        Play();
        return;
    }
    // EndMain resets the state to Stopped, so it has to run before Delayed is set.
    if (voiceId_) EndMain();
    state_ = State::Delayed;
    delay_ = delaySeconds;
    time_ = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("[audio] PlayOneShot on '" + name() + "' was given no clip");
        return;
    }
    // AudioWorld ticks only active, enabled sources, so a one-shot started on a disabled one would
    // not count down to its end.
    if (!gameObject().activeInHierarchy() || !enabled()) {
        Debug::LogWarning("[audio] Can not play a disabled audio source ('" + name() + "')");
        return;
    }
    AudioWorld& world = AudioWorld::Get();
    AudioVoice voice;
    voice.voiceId = world.NextVoiceId();
    voice.sourceId = GetInstanceID();
    voice.clip = oneShot;
    voice.volume = EffectiveVolume(volumeScale);
    voice.pitch = pitch;
    voice.oneShot = true;
    voice.spatialBlend = spatialBlend;
    voice.position = transform().position();
    voice.mixerGroup = outputAudioMixerGroup ? outputAudioMixerGroup->path() : std::string();
    oneShots_.push_back({voice.voiceId, oneShot->length(), volumeScale});
    world.output().OnPlay(voice);
}

void AudioSource::Stop() {
    AudioWorld* world = AudioWorld::Find();
    if (state_ != State::Stopped) EndMain();
    // One-shots are ended whatever the main state is, since they can sound while the main clip is
    // stopped.
    if (world)
        for (const OneShot& s : oneShots_) world->output().OnStop(s.voiceId);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (state_ != State::Playing && state_ != State::Delayed) return;
    // Remembered so that UnPause resumes a pending delay as a delay, with the rest of delay_ still
    // to run.
    pausedFrom_ = state_;
    state_ = State::Paused;
    AudioOutput& out = AudioWorld::Get().output();
    if (voiceId_) out.OnPause(voiceId_);
    for (const OneShot& s : oneShots_) out.OnPause(s.voiceId);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = pausedFrom_;
    AudioOutput& out = AudioWorld::Get().output();
    if (voiceId_) out.OnUnPause(voiceId_);
    for (const OneShot& s : oneShots_) out.OnUnPause(s.voiceId);
}

void AudioSource::SetTime(float seconds) {
    const float length = clip ? clip->length() : 0.0f;
    // Without a clip the upper limit is zero, so the time becomes 0.
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::SendVolumes() {
    const float v = EffectiveVolume(1.0f);
    // Compares only the main volume and pitch. sentVolume_ starts at -1, which an effective volume
    // cannot be, so a source that has played only one-shots sends once on its first update.
    if (v == sentVolume_ && pitch == sentPitch_) return;
    sentVolume_ = v;
    sentPitch_ = pitch;
    AudioOutput& out = AudioWorld::Get().output();
    if (voiceId_) out.OnVolume(voiceId_, v, pitch);
    for (const OneShot& s : oneShots_) out.OnVolume(s.voiceId, EffectiveVolume(s.volumeScale), pitch);
}

void AudioSource::Tick(float deltaTime) {
    if (state_ == State::Paused) return;
    // Clip time runs at the absolute pitch, so a 2 s clip at pitch 2 or -2 ends after 1 s. The
    // delay below counts plain seconds, unaffected by pitch.
    const float step = deltaTime * std::fabs(pitch);
    if (state_ == State::Delayed) {
        delay_ -= deltaTime;
        if (delay_ <= 0.0f) StartMain(0.0f);
    } else if (state_ == State::Playing) {
        time_ += step;
        const float length = clip ? clip->length() : 0.0f;
        if (time_ >= length) {
            // The remainder carries over the loop point: 1.2 s in a 1 s clip becomes 0.2 s. A zero
            // length is excluded because fmod by zero gives NaN, so such a clip ends even when
            // looping.
            if (loop && length > 0.0f) time_ = std::fmod(time_, length);
            else EndMain();
        }
    }
    AudioOutput& out = AudioWorld::Get().output();
    for (std::size_t i = 0; i < oneShots_.size();) {
        oneShots_[i].remaining -= step;
        if (oneShots_[i].remaining <= 0.0f) {
            out.OnStop(oneShots_[i].voiceId);
            // Erasing shifts the next one-shot into slot i, so the index advances only when the
            // entry is kept.
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (voiceId_ || !oneShots_.empty()) SendVolumes();
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> oneShot, const Vector3& position, float vol) {
    if (!oneShot) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    AudioSource* source = go->AddComponent<AudioSource>();
    // Leaves the explicit Play below as the one start; otherwise OnEnable could start the clip as
    // well.
    source->playOnAwake = false;
    source->spatialBlend = 1.0f;
    source->volume = vol;
    source->clip = oneShot;
    source->Play();
    // The clock ignores time scale; the destroy delay is scaled time, so pad it for slow motion.
    Destroy(go, oneShot->length() * (Time::timeScale() < 0.01f ? 1.0f : std::max(1.0f, Time::timeScale())));
}

}  // namespace engine
