/*
 * Writes settings into the core that all copies of a handle share, and lays out the timeline of a
 * sequence. An empty handle has no core, so each setter checks for one and still returns itself to
 * keep a chain going. Sequence methods turn their argument into a start time and pass it to Adopt,
 * which takes the child over from the service and grows the sequence's duration. That duration
 * doubles as the cursor at which the next Append lands.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Any negative count becomes -1, the endless marker, and 0 becomes 1, so the core gets -1
        // or at least 1.
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (core_) {
        core_->target = target;
        // Kept apart from the reference so that a tween that never had a target can be told from
        // one whose target has died.
        core_->hasTarget = target != nullptr;
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete)
        core_->Complete();
    else
        core_->Kill();
}

void Tween::Complete() {
    if (IsActive()) core_->Complete();
}
void Tween::Pause() {
    if (core_) core_->paused = true;
}
void Tween::Play() {
    if (core_) core_->paused = false;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    return includeLoops ? static_cast<float>(core_->FullDuration()) : core_->duration;
}

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (includeLoops || core_->duration <= 0.0f) return static_cast<float>(core_->position);
    // Position runs on across loops: with duration 2, position 5 gives 1.
    return static_cast<float>(std::fmod(core_->position, static_cast<double>(core_->duration)));
}

bool Sequence::Adopt(const Tween& tween, double at) {
    auto& child = tween.core();
    if (!core_ || !child || child->killed || child == core_) return false;
    // A started child has already captured its start value, and one with a parent would be driven
    // twice.
    if (child->inSequence || child->started) {
        Debug::LogWarning("[tween] a tween that already runs or belongs to a sequence cannot be added to one");
        return false;
    }
    if (child->loops < 0) child->loops = 1;  // an endless child would never let the sequence end
    child->inSequence = true;
    // The delay is folded into the start time and cleared, because a sequence drives children
    // through Goto, which ignores delay. Appending at 1.0 a child with delay 0.5 and duration 2
    // starts it at 1.5 and stretches the sequence to 3.5.
    const double start = at + child->delay;
    child->delay = 0.0f;
    lastStart_ = start;
    core_->children.push_back({start, child, false});
    core_->duration = std::max(core_->duration, static_cast<float>(start + child->FullDuration()));
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (core_) Adopt(tween, core_->duration);
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    // lastStart_ already contains the previous child's delay; this tween's own delay is added on
    // top.
    if (core_) Adopt(tween, lastStart_);
    return *this;
}
Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (core_) Adopt(tween, std::max(0.0f, atPosition));
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) core_->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (core_) core_->callbacks.push_back({core_->duration, std::move(fn), false});
    return *this;
}
Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> fn) {
    if (core_) {
        core_->callbacks.push_back({std::max(0.0f, atPosition), std::move(fn), false});
        // Stretches the timeline so that a callback placed past the last tween is still reached.
        core_->duration = std::max(core_->duration, atPosition);
    }
    return *this;
}

}  // namespace engine
