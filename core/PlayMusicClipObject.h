#pragma once
// A clip that replaces the background music while its object is active: the sound manager remembers the
// music playing when the object is enabled, plays this clip at radio volume, and brings the remembered music
// back at music volume when the object is disabled. Without a clip it changes nothing.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class AudioClip;
}

class PlayMusicClipObject : public engine::MonoBehaviour {
public:
    static inline engine::Event<bool, std::shared_ptr<const engine::AudioClip>> onMusicClipObjectEnabledEvent;

    std::shared_ptr<const engine::AudioClip> musicClipToPlay;

    void OnEnable() override { Raise(true); }
    void OnDisable() override { Raise(false); }

private:
    void Raise(bool enabled) const {
        if (musicClipToPlay && onMusicClipObjectEnabledEvent.HasSubscribers())
            onMusicClipObjectEnabledEvent.Raise(enabled, musicClipToPlay);
    }
};
