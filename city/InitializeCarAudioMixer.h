#pragma once
// Routes a police car's engine sound to the sound manager's car mixer when it starts.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CarAudio;

class InitializeCarAudioMixer : public engine::MonoBehaviour {
public:
    engine::Ref<CarAudio> m_CarAudio;
    void Start() override;
};
