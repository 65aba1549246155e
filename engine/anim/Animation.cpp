/*
 * Plays named clips by keeping a time for each state. Play enables one state and disables the
 * others, Tick advances enabled states by their wrap mode, and the queries read the enabled flags.
 * Each instance registers with AnimationWorld for its lifetime. Clips may arrive after Awake, in
 * which case the automatic start waits for the first Tick that finds one.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationWorld.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

Animation::Animation() { AnimationWorld::Get().Add(*this); }

Animation::~Animation() {
    // Find may yield no world, which covers an instance that is destroyed after the world has
    // gone.
    if (AnimationWorld* world = AnimationWorld::Find()) world->Remove(*this);
}

void Animation::AddClip(AnimationClip c) {
    // A zero length would leave Loop and PingPong no range to wrap in, and would end Once on its
    // first tick.
    if (c.length <= 0.0f) {
        Debug::LogWarning("[anim] clip '" + c.name + "' has length <= 0, using 1 s");
        c.length = 1.0f;
    }
    // The first clip added becomes the default for Play() unless a name was already set.
    if (clip.empty()) clip = c.name;
    for (AnimationState& s : states_)
        if (s.clip.name == c.name) {
            // Replaces the clip in place: enabled, time and speed survive, so a playing state
            // carries on with the new clip.
            s.clip = c;
            s.wrapMode = c.wrapMode;
            return;
        }
    AnimationState state;
    state.wrapMode = c.wrapMode;
    state.clip = std::move(c);
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    for (auto it = states_.begin(); it != states_.end(); ++it)
        if (it->clip.name == name) {
            states_.erase(it);
            return;
        }
}

// The pointer leads into states_, so it must not be used after that clip is removed.
AnimationState* Animation::operator[](std::string_view name) {
    for (AnimationState& s : states_)
        if (s.clip.name == name) return &s;
    return nullptr;
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(std::string_view name) {
    AnimationState* target = (*this)[name];
    if (!target) {
        Debug::LogWarning("[anim] The animation state " + std::string(name) + " could not be played on '" +
                          this->name() + "' because it does not exist");
        return false;
    }
    for (AnimationState& s : states_)
        if (&s != target) s.enabled = false;
    // Playing a state that is already enabled lets it run on; only a disabled one starts from
    // zero.
    if (!target->enabled) {
        target->time = 0.0f;
        target->elapsed = 0.0f;
    }
    target->enabled = true;
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.enabled = false;
        // The elapsed value can stay, because Play clears it for a state that is not enabled.
        s.time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = (*this)[name]) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_)
        if (s.enabled) return true;
    return false;
}

const AnimationState* Animation::playing() const {
    for (const AnimationState& s : states_)
        if (s.enabled) return &s;
    return nullptr;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.clip.name == name) return s.enabled;
    return false;
}

void Animation::Awake() {
    if (!playAutomatically) return;
    // With no clips yet there is nothing to start, so the request is left for Tick.
    if (states_.empty()) autoPlayPending_ = true;
    else Play(clip);
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    // If the component's own mode is Default as well, Tick treats the state as Once.
    return s.wrapMode == WrapMode::Default ? wrapMode : s.wrapMode;
}

void Animation::Tick(float deltaTime) {
    if (autoPlayPending_ && !states_.empty()) {
        autoPlayPending_ = false;
        // The flag is read again because it may have been switched off since Awake.
        if (playAutomatically) Play(clip);
    }
    for (AnimationState& s : states_) {
        if (!s.enabled) continue;
        // PingPong is left out because its time folds back and does not tell the direction; it is
        // derived from elapsed below.
        if (EffectiveWrap(s) != WrapMode::PingPong) s.time += deltaTime * s.speed;
        const float len = s.clip.length;
        switch (EffectiveWrap(s)) {
            case WrapMode::Default:
            case WrapMode::Once:
                if (s.time >= len) {
                    s.enabled = false;
                    // A finished Once state rewinds, so its time reads 0 and not the clip length.
                    s.time = 0.0f;
                }
                break;
            case WrapMode::Loop: s.time = Mathf::Repeat(s.time, len); break;
            case WrapMode::PingPong:
                s.elapsed += deltaTime * s.speed;
                // With length 2, an elapsed value of 3 gives time 1 on the way back.
                s.time = Mathf::PingPong(s.elapsed, len);
                break;
            // The state stays enabled at its last frame, so isPlaying goes on returning true until
            // it is stopped or another clip is played.
            case WrapMode::ClampForever: s.time = std::min(s.time, len); break;
        }
    }
}

}  // namespace engine
