#pragma once
// The engine's audio output through an SDL2 audio device: clips play from their WAV samples (the engine's
// decode, or SDL_LoadWAV and conversion for encodings the engine does not read), a clip without a file plays
// a short generated tone, and every voice mixes with its volume and loop. Spatial blend is not applied:
// sounds play flat. Converted clips are kept for the run.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace app {

class SdlAudioOutput : public engine::AudioOutput {
public:
    // Null, with the reason in `error`, when no audio device opens.
    static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
    ~SdlAudioOutput() override;

    void OnPlay(const engine::AudioVoice& voice) override;
    void OnStop(std::uint64_t voiceId) override;
    void OnPause(std::uint64_t voiceId) override;
    void OnUnPause(std::uint64_t voiceId) override;
    void OnVolume(std::uint64_t voiceId, float volume, float pitch) override;
    void OnListener(float volume, bool paused) override;

private:
    struct Impl;
    explicit SdlAudioOutput(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
