#pragma once
// Per-run state shared by the stand-ins: the settings read from the data folder and a seeded random source for
// fill and failure rolls. The source has a fixed seed of its own, so runs repeat and the SDK rolls never shift
// the game's random sequence.
#include <random>

#include "engine/core/Engine.h"
#include "platform/sdk/SdkSettings.h"

namespace platform {

class SdkRuntime : public engine::EngineService {
public:
    explicit SdkRuntime(engine::Engine& engine);

    static SdkRuntime& Get() { return engine::Engine::Current().Service<SdkRuntime>(); }

    SdkSettings settings;
    // True with probability `chance` (clamped to 0..1).
    bool Roll(double chance);

private:
    static constexpr unsigned kSeed = 20240611u;
    std::mt19937 random_;
};

}  // namespace platform
