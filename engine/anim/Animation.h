#pragma once
// The legacy clip player for the few objects that play a named clip without a state machine (a rotating
// pickup, a door, the mech). A clip is a name, a length and a wrap mode; there are no curves, so "playing" is a
// clock the window and scripts read. A clip may name a figure pose clip (assets/animations/) that AnimationPose
// shows on a figure's bones while it plays.
//
// Choices worth knowing:
// - Play(name) stops the other clips; CrossFade does the same (no blend is modelled).
// - Once/Default stop at the end (time back to 0); Loop wraps; PingPong bounces; ClampForever holds the
//   last frame and keeps playing.
// - playAutomatically plays the default clip when the object wakes (or on the first frame when clips are
//   added after that).
// - Advances on scaled time in the Animation phase.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    std::string pose;  // the pose clip a figure shows while this plays; empty: the clip's own name
};

struct AnimationState {
    AnimationClip clip;
    bool enabled = false;  // playing
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    float elapsed = 0.0f;  // unwrapped clock behind a ping-pong

    const std::string& name() const { return clip.name; }
    float length() const { return clip.length; }
    float normalizedTime() const { return clip.length > 0.0f ? time / clip.length : 0.0f; }
};

class Animation : public MonoBehaviour {
public:
    Animation();
    ~Animation() override;

    // Adds or replaces a clip under its name; the first clip added becomes the default one.
    void AddClip(AnimationClip clip);
    void AddClip(std::string name, float length, WrapMode wrap = WrapMode::Default, std::string pose = {}) {
        AddClip(AnimationClip{std::move(name), length, wrap, std::move(pose)});
    }
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    std::string clip;  // the default clip's name
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // used by clips whose own mode is Default

    // False when no clip has that name.
    bool Play();
    bool Play(std::string_view name);
    void CrossFade(std::string_view name, float /*fadeLength*/ = 0.3f) { Play(name); }
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The clip playing (Play stops the others), or null.
    const AnimationState* playing() const;
    AnimationState* operator[](std::string_view name);
    AnimationState* GetState(std::string_view name) { return (*this)[name]; }

    void Awake() override;
    void Tick(float deltaTime);

private:
    WrapMode EffectiveWrap(const AnimationState& s) const;

    std::vector<AnimationState> states_;
    bool autoPlayPending_ = false;
};

}  // namespace engine
