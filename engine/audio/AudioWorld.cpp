/*
 * Holds the audio state of one engine run and drives its sources once per Animation phase. Sources
 * add themselves on construction and remove themselves on destruction, so the raw pointers in
 * sources_ stay valid between ticks. output_ is never null: it starts as the headless recorder,
 * and SetOutput falls back to one.
 */
#include "engine/audio/AudioWorld.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioOutput.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

AudioWorld::AudioWorld(Engine& engine) : engine_(engine), output_(std::make_unique<HeadlessAudioOutput>()) {
    hook_ = engine_.AddHook(FramePhase::Animation, [this] { Tick(); });
}

// The hook's lambda captures this, so it must not outlive the world.
AudioWorld::~AudioWorld() { engine_.RemoveHook(hook_); }

AudioWorld& AudioWorld::Get() { return Engine::Current().Service<AudioWorld>(); }

AudioWorld* AudioWorld::Find() { return Engine::Exists() ? Engine::Current().FindService<AudioWorld>() : nullptr; }

void AudioWorld::SetOutput(std::unique_ptr<AudioOutput> output) {
    output_ = output ? std::move(output) : std::make_unique<HeadlessAudioOutput>();
    // A new backend has not seen earlier listener changes, so it gets the current state at once.
    output_->OnListener(listenerVolume_, listenerPaused_);
}

HeadlessAudioOutput* AudioWorld::headless() { return dynamic_cast<HeadlessAudioOutput*>(output_.get()); }

void AudioWorld::SetListenerVolume(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (v == listenerVolume_) return;
    listenerVolume_ = v;
    output_->OnListener(listenerVolume_, listenerPaused_);
}

void AudioWorld::SetListenerPaused(bool value) {
    if (value == listenerPaused_) return;
    listenerPaused_ = value;
    output_->OnListener(listenerVolume_, listenerPaused_);
}

std::shared_ptr<const AudioClip> AudioWorld::CachedClip(const std::string& name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

void AudioWorld::StoreClip(const std::string& name, std::shared_ptr<const AudioClip> clip) {
    clips_[name] = std::move(clip);
}

void AudioWorld::Remove(AudioSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void AudioWorld::Tick() {
    const float dt = Time::unscaledDeltaTime();
    // Ticks over a copy, so changes to sources_ during the loop cannot invalidate it; each Ref is
    // checked again before use.
    const std::vector<Ref<AudioSource>> snapshot(sources_.begin(), sources_.end());
    for (const Ref<AudioSource>& ref : snapshot) {
        AudioSource* s = ref.get();
        if (!s || !s->isActiveAndEnabled()) continue;
        // Passing zero instead of skipping the source holds its clocks but still lets volume and
        // pitch changes reach the output.
        s->Tick(listenerPaused_ && !s->ignoreListenerPause ? 0.0f : dt);
    }
}

}  // namespace engine
