/*
 * Starts, tunes and stops one engine sound each frame from the state of the CarController on the
 * same object.
 */
#include "city/CarAudio.h"

#include "city/CarController.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

void CarAudio::SetAudioMixer(std::shared_ptr<engine::AudioMixer> mixer, std::string groupName) {
    mixer_ = std::move(mixer);
    groupName_ = std::move(groupName);
}

engine::AudioSource* CarAudio::SetUpEngineSource() {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->clip = engineClip;
    source->loop = true;
    if (mixer_) {
        auto groups = mixer_->FindMatchingGroups(groupName_);
        if (!groups.empty()) source->outputAudioMixerGroup = groups.front();
    }
    source_ = source;
    return source;
}

void CarAudio::Update() {
    CarController* car = GetComponent<CarController>();
    const bool running = car && car->isActiveAndEnabled();
    engine::AudioSource* source = source_.get();
    if (!running) {
        // The source is kept after stopping, so line-up and routing are reused when the car runs
        // again.
        if (source && source->isPlaying()) source->Stop();
        return;
    }
    if (!engineClip) return;
    // Created on the first running frame that has a clip, so a mixer set earlier is picked up.
    if (!source) source = SetUpEngineSource();
    // With the default pitches, revs of 0.5 give 1.2.
    source->pitch = engine::Mathf::Lerp(lowPitch, highPitch, car->Revs());
    if (!source->isPlaying()) source->Play();
}
