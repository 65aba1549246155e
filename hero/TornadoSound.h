#pragma once
// Runs its actions as the tornado object is switched on and off (the wind sound starts and stops).
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class TornadoSound : public engine::MonoBehaviour {
public:
    engine::Action<> whenEnable;
    engine::Action<> whenDisable;
    engine::Ref<engine::AudioSource> aSource;

    void OnEnable() override { whenEnable.Invoke(); }
    void OnDisable() override { whenDisable.Invoke(); }
};
