#pragma once
// Plays one of the sound manager's indexed effects when the player walks into its trigger; pedestrians, cars
// and anything else not tagged as the player play nothing.
#include "core/SFXType.h"
#include "engine/core/MonoBehaviour.h"

class PlaySoundEffectOnTrigger : public engine::MonoBehaviour {
public:
    SFXType sfxToPlay = SFXType::checkpoint;

    void OnTriggerEnter(engine::Collider& other) override;
};
