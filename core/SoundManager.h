#pragma once
// The persistent sound manager. For now only what the shared queries read: `Instance()` (the first manager to
// wake, kept across scene loads; none once it is destroyed) and the car-radio mixer.
#include <memory>

#include "core/AudioMixerStandIn.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class SoundManager : public engine::MonoBehaviour {
public:
    static SoundManager* Instance() { return instance_.get(); }

    std::shared_ptr<AudioMixer> carRadioMixer;

    void Awake() override {
        if (instance_) return;
        instance_ = this;
        engine::DontDestroyOnLoad(&gameObject());
    }

private:
    static inline engine::Ref<SoundManager> instance_;
};
