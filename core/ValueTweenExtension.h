#pragma once
// A float tween that runs as a coroutine on any component, independent of the tween library: each frame it hands
// start + curve(elapsed / duration) × (end − start) to a callback, the curve clamped to [0, 1] so overshooting
// curves never leave the range, and finally exactly `end`. Elapsed time grows by the scaled frame time, so a
// pause holds it; the first value goes out in the frame the tween starts. The tween dies with its host.
// An easing type missing from the table (a value cast from outside the enumeration) falls back to linear.
#include <functional>

#include "core/Easing.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

class ValueTweenExtension {
public:
    // Starts RunTween on `host` without a completion callback.
    static engine::CoroutineHandle Tween(engine::MonoBehaviour& host, float start, float end, float duration,
                                         std::function<void(float)> callback, Easing::Type easing);
    // The sequence itself; with no value callback it ends at once.
    static engine::Coroutine RunTween(float start, float end, float duration, std::function<void(float)> callback,
                                      std::function<void()> onComplete, Easing::Type easing);
};
