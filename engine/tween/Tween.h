#pragma once
// Handles to running tweens. A handle is cheap to copy; an empty or finished handle answers IsActive() false
// and ignores every call. Settings apply until the tween's first update, which happens in the Tween phase
// of the frame it was created in (or after its delay): nothing is applied when it is created.
// Defaults: ease OutQuad (Linear for sequences), one loop, scaled time.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    // -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // True: runs on unscaled time, so it plays while the game is paused.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetId(std::string id);
    Tween& SetId(int id) { return SetId(std::to_string(id)); }
    // Ties the tween to an object: it dies with it and Tweens::Kill(object) finds it.
    Tween& SetTarget(Object* target);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Stops the tween where it is (or at its end, with complete = true, running OnComplete).
    void Kill(bool complete = false);
    // Jumps to the end, runs OnComplete and ends the tween.
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const { return core_ && !core_->killed; }
    bool IsPlaying() const { return IsActive() && !core_->paused; }
    explicit operator bool() const { return IsActive(); }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of tweens and callbacks. Tweens added to a sequence are driven by it and no longer run on their
// own; a child's delay moves its start within the sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    // Starts with the previously added tween.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atPosition, std::function<void()> fn);

private:
    bool Adopt(const Tween& tween, double at);
    double lastStart_ = 0.0;
};

}  // namespace engine
