#pragma once
// The state behind a Tween handle. Engine-internal: game code uses Tween, Sequence and Tweens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

class TweenCore {
public:
    // Settings.
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::string id;
    Ref<Object> target;
    bool hasTarget = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // Plugin: capture start values (first update), then apply a 0..1 position within a loop.
    std::function<void()> capture;
    std::function<void(float t)> apply;

    // State.
    bool killed = false;
    bool paused = false;
    bool started = false;
    bool inSequence = false;
    double delayElapsed = 0.0;
    double position = 0.0;

    // Sequences.
    struct Child {
        double at;
        std::shared_ptr<TweenCore> tween;
        bool completed = false;
    };
    struct Callback {
        double at;
        std::function<void()> fn;
        bool fired = false;
    };
    bool isSequence = false;
    std::vector<Child> children;
    std::vector<Callback> callbacks;
    double lastSequenceTime = 0.0;
    int lastLoop = 0;

    double FullDuration() const;
    bool TargetAlive() const { return !hasTarget || static_cast<bool>(target); }
    bool Matches(const Object& obj) const;

    // Advances by dt seconds; false once the tween is over (completed or killed).
    bool Update(double dt);
    void Begin();
    void Goto(double time);
    void Complete();
    void Kill();

private:
    void ApplySequence(double localTime, int loop);
};

}  // namespace detail
}  // namespace engine
