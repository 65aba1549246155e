#pragma once
// Plays clips on an object. The engine keeps each sound's clock and tells the AudioOutput what to make
// audible.
//
// Choices worth knowing:
// - Sound ignores Time::timeScale, as the engine's audio does: clocks advance on unscaled time times pitch
//   (its absolute value), in the Animation phase after Update. While AudioListener::pause is set, sources hold
//   (unless ignoreListenerPause) and isPlaying stays true.
// - isPlaying is about the main clip (Play/PlayDelayed): true from the call (also during the delay), false
//   once a non-looping clip reaches its end, after Stop or Pause, or when the source is disabled. One-shots
//   do not count; Stop and disabling end them too.
// - playOnAwake plays the clip when the source is enabled with one set (a scene builder that sets the clip
//   gets it played as the scene wakes).
// - Changing volume, pitch, mute or the mixer group's gain is sent to the output on the next audio update.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public MonoBehaviour {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    float spatialBlend = 0.0f;  // 0 flat, 1 fully 3D
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    int priority = 128;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    void Play();
    void PlayDelayed(float delaySeconds);
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return state_ == State::Playing || state_ == State::Delayed; }
    // Seconds into the main clip.
    float time() const { return time_; }
    void SetTime(float seconds);
    // One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // A throwaway object at `position` that plays the clip once and is destroyed when it ends.
    static void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

    // Engine side: advances the clocks by deltaTime seconds of unscaled time.
    void Tick(float deltaTime);

private:
    enum class State { Stopped, Delayed, Playing, Paused };
    struct OneShot {
        std::uint64_t voiceId;
        float remaining;
        float volumeScale;
    };

    float EffectiveVolume(float scale) const;
    void StartMain(float startTime);
    void EndMain();
    void SendVolumes();

    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    float time_ = 0.0f;
    float delay_ = 0.0f;
    std::uint64_t voiceId_ = 0;
    std::vector<OneShot> oneShots_;
    float sentVolume_ = -1.0f;
    float sentPitch_ = 1.0f;
};

}  // namespace engine
