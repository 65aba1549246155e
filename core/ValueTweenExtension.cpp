/*
 * Interpolates a float in a coroutine: Tween starts RunTween on the host, which picks its curve
 * once and then reports a value per frame until the duration is used up.
 */
#include "core/ValueTweenExtension.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

engine::CoroutineHandle ValueTweenExtension::Tween(engine::MonoBehaviour& host, float start, float end,
                                                   float duration, std::function<void(float)> callback,
                                                   Easing::Type easing) {
    return host.StartCoroutine(RunTween(start, end, duration, std::move(callback), nullptr, easing));
}

engine::Coroutine ValueTweenExtension::RunTween(float start, float end, float duration,
                                                std::function<void(float)> callback,
                                                std::function<void()> onComplete, Easing::Type easing) {
    // This early exit skips onComplete as well.
    if (!callback) co_return;
    Easing::Curve curve = &Easing::Linear::None;
    if (easing != Easing::Type::Linear) {
        const auto& table = Easing::interpolation();
        if (const auto it = table.find(easing); it != table.end()) curve = it->second;
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float t = engine::Mathf::Clamp01(curve(elapsed / duration));
        // With linear easing from 10 to 20 over 2 s, 0.5 s elapsed gives t = 0.25 and the value
        // 12.5.
        callback(start + t * (end - start));
        elapsed += engine::Time::deltaTime();
        co_await nullptr;
    }
    // A duration of zero or less skips the loop, so this is then the one value sent.
    callback(end);
    if (onComplete) onComplete();
}
