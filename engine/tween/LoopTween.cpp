/*
 * Folds a timer that wraps every two durations into a triangle wave and writes it as uniform
 * scale.
 */
#include "engine/tween/LoopTween.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void LoopTween::Start() {
    if (!started_ && autoPlay) playing_ = true;
    started_ = true;
}

void LoopTween::Update() {
    if (!playing_ || duration <= 0.0f) return;
    time_ = std::fmod(time_ + Time::unscaledDeltaTime(), 2.0f * duration);
    Apply();
}

void LoopTween::Rewind() {
    time_ = 0.0f;
    started_ = true;
    Apply();
}

void LoopTween::Apply() {
    // With duration 0.5 and endValue 1.2, time 0.75 gives half 1.5, t 0.5 and scale 1.1.
    const float half = duration > 0.0f ? time_ / duration : 0.0f;
    const float t = half <= 1.0f ? half : 2.0f - half;
    const float s = 1.0f + (endValue - 1.0f) * t;
    transform().SetLocalScale({s, s, s});
}

}  // namespace engine
