#pragma once
// Per-run state of the audio module: the output backend (headless recorder by default; the window installs
// its own), listener volume and pause, the clip cache and the live sources, advanced in FramePhase::Animation.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class AudioClip;
class AudioOutput;
class AudioSource;
class HeadlessAudioOutput;

class AudioWorld : public EngineService {
public:
    explicit AudioWorld(Engine& engine);
    ~AudioWorld() override;

    static AudioWorld& Get();
    static AudioWorld* Find();

    AudioOutput& output() { return *output_; }
    // Null puts the headless recorder back.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    // The recorder, when it is the output.
    HeadlessAudioOutput* headless();

    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float value);
    bool listenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool value);

    std::shared_ptr<const AudioClip> CachedClip(const std::string& name) const;
    void StoreClip(const std::string& name, std::shared_ptr<const AudioClip> clip);

    void Add(AudioSource& source) { sources_.push_back(&source); }
    void Remove(AudioSource& source);
    std::uint64_t NextVoiceId() { return nextVoice_++; }

private:
    void Tick();

    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::unique_ptr<AudioOutput> output_;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::vector<AudioSource*> sources_;
    std::uint64_t nextVoice_ = 1;
};

}  // namespace engine
