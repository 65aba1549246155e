/*
 * Advances one tween, or a whole sequence, from frame time to applied value. Update passes the
 * kill, target, pause and delay gates, calls Begin once, then Goto, which maps total time to a
 * loop and a 0..1 position. A plain tween hands that to its apply function, while a sequence eases
 * it and drives its children's Goto. Once killed is set the tween is over, and callbacks may set
 * it at any point.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

double TweenCore::FullDuration() const {
    // Infinity keeps the end test in Update from ever succeeding for an endless tween.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * (loops < 1 ? 1 : loops);
}

bool TweenCore::Matches(const Object& obj) const {
    if (!hasTarget) return false;
    Object* t = target.get();
    if (!t) return false;
    if (t == &obj) return true;
    // A GameObject stands for the tweens on its components too.
    if (auto* c = dynamic_cast<Component*>(t)) return static_cast<const Object*>(&c->gameObject()) == &obj;
    return false;
}

void TweenCore::Begin() {
    if (started) return;
    // Set before the callbacks so that a nested call cannot capture twice. Capture precedes
    // onStart, so changes made there do not alter the start value.
    started = true;
    if (capture) capture();
    if (onStart) onStart();
}

void TweenCore::Goto(double time) {
    const double full = FullDuration();
    if (time > full) time = full;
    if (time < 0.0) time = 0.0;
    position = time;
    int loop = 0;
    double within = 0.0;
    if (duration <= 0.0f) {
        within = 1.0;
        loop = loops < 1 ? 0 : loops - 1;
    } else {
        loop = static_cast<int>(std::floor(time / duration));
        within = time - loop * static_cast<double>(duration);
        // With duration 2 and 3 loops, time 5 is loop 2 at 0.5. Time 6 would be loop 3 at 0, so it
        // is pulled back to the end of loop 2.
        if (loops >= 0 && loop >= (loops < 1 ? 1 : loops)) {
            loop = (loops < 1 ? 1 : loops) - 1;
            within = duration;
        }
        within /= duration;
    }
    float t = static_cast<float>(within);
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    if (isSequence) {
        ApplySequence(static_cast<double>(EaseEvaluate(ease, t)) * duration, loop);
        return;
    }
    if (apply) apply(t);
}

void TweenCore::ApplySequence(double localTime, int loop) {
    if (loop != lastLoop) {
        for (auto& cb : callbacks) cb.fired = false;
        for (auto& child : children) child.completed = false;
        lastLoop = loop;
        // A restarted loop jumps back to 0, which must not look like running backwards; Yoyo keeps
        // the old time so that its return leg does.
        if (loopType == LoopType::Restart) lastSequenceTime = 0.0;
    }
    const bool forward = localTime >= lastSequenceTime;
    for (auto& child : children) {
        TweenCore& c = *child.tween;
        if (c.killed || !c.TargetAlive()) continue;
        // A child not yet reached stays untouched, so it captures its start value only when its
        // turn comes. Once started it is always driven, which lets a backward run return it to its
        // start.
        if (localTime < child.at && !c.started) continue;
        c.Begin();
        const double childTime = localTime - child.at;
        c.Goto(childTime);
        if (c.onUpdate) c.onUpdate();
        if (forward && !child.completed && childTime >= c.FullDuration()) {
            child.completed = true;
            if (c.onComplete) c.onComplete();
        }
    }
    if (forward)
        for (auto& cb : callbacks)
            if (!cb.fired && localTime >= cb.at) {
                cb.fired = true;
                if (cb.fn) cb.fn();
            }
    lastSequenceTime = localTime;
}

bool TweenCore::Update(double dt) {
    if (killed) return false;
    if (!TargetAlive()) {
        // The target is gone: the tween ends quietly.
        killed = true;
        return false;
    }
    if (paused) return true;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return true;
        // Time beyond the delay carries over: delay 0.5, 0.4 elapsed and dt 0.25 leave 0.15 for
        // the tween.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    Begin();
    if (killed) return false;
    const double next = position + dt;
    const double full = FullDuration();
    if (next >= full) {
        Goto(full);
        if (killed) return false;
        if (onUpdate) onUpdate();
        if (killed) return false;
        if (onComplete) onComplete();
        Kill();
        return false;
    }
    Goto(next);
    if (onUpdate && !killed) onUpdate();
    return !killed;
}

void TweenCore::Complete() {
    if (killed) return;
    if (!TargetAlive()) {
        killed = true;
        return;
    }
    Begin();
    Goto(loops < 0 ? static_cast<double>(duration) : FullDuration());
    if (onComplete) onComplete();
    Kill();
}

void TweenCore::Kill() {
    if (killed) return;
    killed = true;
    if (onKill) onKill();
    // Children are only flagged, so their own onKill does not run.
    for (auto& child : children) child.tween->killed = true;
}

}  // namespace engine::detail
