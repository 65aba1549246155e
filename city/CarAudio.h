#pragma once
// The car's engine sound: a looping engine tone whose pitch follows the car body's revs while the body is
// enabled, silent otherwise. `SetAudioMixer` routes every engine source made after it to the first mixer
// group whose path matches the name.
// Choice: one engine source (the low and high rev layers of a full engine sound are one tone here).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CarController;

class CarAudio : public engine::MonoBehaviour {
public:
    std::shared_ptr<const engine::AudioClip> engineClip;
    float lowPitch = 0.6f;
    float highPitch = 1.8f;

    void SetAudioMixer(std::shared_ptr<engine::AudioMixer> mixer, std::string groupName);
    void Update() override;
    engine::AudioSource* engineSource() const { return source_.get(); }

private:
    engine::AudioSource* SetUpEngineSource();

    std::shared_ptr<engine::AudioMixer> mixer_;
    std::string groupName_;
    engine::Ref<engine::AudioSource> source_;
};
