#pragma once
// Runs the tweens in the Tween phase of each frame: unscaled ones on the unscaled frame time, the others on
// the scaled frame time (so time scale 0 freezes them). Tweens created while the phase runs wait for the
// next frame. Shakes draw from the service's own random stream (fixed seed per run), so shaking a panel
// does not disturb the game's seeded Random.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenService : public EngineService {
public:
    explicit TweenService(Engine& engine);
    ~TweenService() override;

    void Add(std::shared_ptr<detail::TweenCore> tween);
    const std::vector<std::shared_ptr<detail::TweenCore>>& tweens() const { return tweens_; }
    void Advance();
    // Uniform in [min, max].
    float RandomRange(float min, float max);

private:
    Engine& engine_;
    Engine::HookId hook_ = 0;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::uint32_t rng_ = 0x2545F491u;
};

}  // namespace engine
