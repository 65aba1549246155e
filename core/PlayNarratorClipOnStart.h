#pragma once
// Scene-placed narration played once, when the component starts, on the second narrator source.
#include <memory>

#include "core/SoundManager.h"
#include "engine/core/MonoBehaviour.h"

class PlayNarratorClipOnStart : public engine::MonoBehaviour {
public:
    std::shared_ptr<const engine::AudioClip> clipToPlay;

    void Start() override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayNarrator2(clipToPlay);
    }
};
