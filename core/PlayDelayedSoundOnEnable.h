#pragma once
// Plays the audio source on its object waitTime seconds after each enable. The wait counts unscaled frame
// time from the frame of the enable, so it runs while the game is paused; deactivating the object ends it.
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class PlayDelayedSoundOnEnable : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioSource> src;
    float waitTime = 0.3f;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Coroutine PlayAfterWait();
};
