/*
 * Hooks two engine frame phases and advances the registered objects from them: animators and then
 * clip players in one, directors in the other. The lists hold raw pointers, so an object has to be
 * removed before it dies. Controllers and timelines are kept by name in maps that hold a shared
 * reference for as long as the world lives.
 */
#include "engine/anim/AnimationWorld.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Takes out every entry equal to the item and keeps the order of the rest; an item that is not
    // listed changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Handles taken before the pass, so an object destroyed by a callback mid-pass is skipped, not touched.
template <class T>
std::vector<Ref<T>> Snapshot(const std::vector<T*>& list) {
    return std::vector<Ref<T>>(list.begin(), list.end());
}

}  // namespace

AnimationWorld::AnimationWorld(Engine& engine) : engine_(engine) {
    // The hooks capture this, so the destructor has to remove both before the world goes away.
    animationHook_ = engine_.AddHook(FramePhase::Animation, [this] { TickAnimation(); });
    timelineHook_ = engine_.AddHook(FramePhase::Timeline, [this] { TickTimelines(); });
}

AnimationWorld::~AnimationWorld() {
    engine_.RemoveHook(animationHook_);
    engine_.RemoveHook(timelineHook_);
}

AnimationWorld& AnimationWorld::Get() { return Engine::Current().Service<AnimationWorld>(); }

AnimationWorld* AnimationWorld::Find() {
    return Engine::Exists() ? Engine::Current().FindService<AnimationWorld>() : nullptr;
}

void AnimationWorld::Add(Animator& animator) { animators_.Add(animator, animator.GetInstanceID()); }
void AnimationWorld::Remove(Animator& animator) { animators_.Remove(animator.GetInstanceID()); }
void AnimationWorld::Remove(Animation& animation) { Erase(animations_, &animation); }
void AnimationWorld::Remove(PlayableDirector& director) { Erase(directors_, &director); }

std::shared_ptr<const AnimatorController> AnimationWorld::CachedController(const std::string& name) const {
    const auto it = controllers_.find(name);
    // A stored null reads the same as a name never stored.
    return it == controllers_.end() ? nullptr : it->second;
}

void AnimationWorld::StoreController(const std::string& name, std::shared_ptr<const AnimatorController> c) {
    // Replaces an earlier entry of that name; holders of the old controller keep it alive through
    // their own pointers.
    controllers_[name] = std::move(c);
}

std::shared_ptr<const TimelineAsset> AnimationWorld::CachedTimeline(const std::string& name) const {
    const auto it = timelines_.find(name);
    return it == timelines_.end() ? nullptr : it->second;
}

void AnimationWorld::StoreTimeline(const std::string& name, std::shared_ptr<const TimelineAsset> timeline) {
    timelines_[name] = std::move(timeline);
}

void AnimationWorld::TickAnimation() {
    animators_.ForEach([](Animator& animator) {
        const Ref<Animator> ref(&animator);  // a callback may destroy it between the stages
        const float dt = animator.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                                 : Time::deltaTime();
        animator.Update(dt);
        if (ref) animator.DispatchAnimatorMove();
        if (ref) animator.DispatchAnimatorIK();
    });
    // The copy is made after the animators ran, so a clip player added by one of their callbacks
    // still ticks this frame, while one added during this loop waits for the next.
    for (const Ref<Animation>& ref : Snapshot(animations_))
        if (Animation* a = ref.get(); a && a->isActiveAndEnabled()) a->Tick(Time::deltaTime());
}

void AnimationWorld::TickTimelines() {
    for (const Ref<PlayableDirector>& ref : Snapshot(directors_)) {
        PlayableDirector* d = ref.get();
        // Tested at each director's turn, so one that an earlier director disabled in this pass is
        // skipped.
        if (!d || !d->isActiveAndEnabled()) continue;
        switch (d->timeUpdateMode) {
            case DirectorUpdateMode::GameTime: d->Tick(Time::deltaTime()); break;
            case DirectorUpdateMode::UnscaledGameTime: d->Tick(Time::unscaledDeltaTime()); break;
            case DirectorUpdateMode::Manual: break;
        }
    }
}

}  // namespace engine
