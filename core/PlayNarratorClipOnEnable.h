#pragma once
// Scene-placed narration: each time its object is enabled the second narrator source plays the clip.
#include <memory>

#include "core/SoundManager.h"
#include "engine/core/MonoBehaviour.h"

class PlayNarratorClipOnEnable : public engine::MonoBehaviour {
public:
    std::shared_ptr<const engine::AudioClip> clipToPlay;

    void OnEnable() override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator2(clipToPlay);
    }
};
