#pragma once
// What the engine tells a sound backend. The engine keeps the clock (what plays, when it ends); a backend
// only makes it audible. One voice is one play of one clip: a source's main clip, or each of its one-shots.
//
// Volumes handed over are the source's volume times its mixer group's gain, with mute applied; the
// listener's volume and pause come separately through OnListener, for the backend to apply to everything.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;

struct AudioVoice {
    std::uint64_t voiceId = 0;   // unique for the run
    std::uint64_t sourceId = 0;  // the AudioSource's instance id
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    float startTime = 0.0f;  // seconds into the clip
    float spatialBlend = 0.0f;
    Vector3 position;
    std::string mixerGroup;  // path, empty for none
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void OnPlay(const AudioVoice& voice) = 0;
    // The voice ended or was stopped; it will not be referred to again.
    virtual void OnStop(std::uint64_t voiceId) = 0;
    virtual void OnPause(std::uint64_t voiceId) = 0;
    virtual void OnUnPause(std::uint64_t voiceId) = 0;
    virtual void OnVolume(std::uint64_t voiceId, float volume, float pitch) = 0;
    virtual void OnListener(float volume, bool paused) = 0;
};

}  // namespace engine
