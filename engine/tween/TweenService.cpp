#include "engine/tween/TweenService.h"

#include "engine/core/Time.h"

namespace engine {

TweenService::TweenService(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(FramePhase::Tween, [this] { Advance(); });
}

TweenService::~TweenService() {
    engine_.RemoveHook(hook_);
    // Killing releases callbacks that may hold game objects; the engine is going, so no OnKill runs.
    tweens_.clear();
}

void TweenService::Add(std::shared_ptr<detail::TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenService::Advance() {
    const auto snapshot = tweens_;
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    for (const auto& t : snapshot) {
        if (t->killed || t->inSequence) continue;
        t->Update(t->unscaled ? unscaled : scaled);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->inSequence; });
}

float TweenService::RandomRange(float min, float max) {
    // xorshift32: small, fast, the same on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    const float unit = static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
    return min + (max - min) * unit;
}

}  // namespace engine
