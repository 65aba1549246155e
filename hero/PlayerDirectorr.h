#pragma once
// Plays the timeline on its own object `StartingTime` seconds (scaled) after it starts.
#include "engine/anim/PlayableDirector.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class PlayerDirectorr : public engine::MonoBehaviour {
public:
    float StartingTime = 0.0f;
    engine::Ref<engine::PlayableDirector> directorr;

    void Start() override;
    void PlaycutScene();
};
