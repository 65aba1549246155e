/*
 * Plays a timeline by turning a time into object and camera states and firing the cues that time
 * has passed. Play snapshots the affected objects, applies the tracks at the start time and fires
 * the cues lying exactly there; Tick then moves the time, applies the tracks and fires cues, in
 * that order. Stop puts the snapshot back. Callbacks can stop the director or swap its asset in
 * the middle of a step, so running_ and asset_ are checked again around them.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Spans are half-open, so with clips 0..2 and 2..4 only the second is on at time 2. In a 6 s
// timeline a clip 4..6 would therefore drop out at 6; the second test keeps it, while zero-length
// spans stay off.
bool Inside(const TimelineSpan& span, double t, double duration) {
    if (t >= span.start && t < span.end) return true;
    // Holding the last frame keeps a span that runs to the end.
    return t >= duration && span.end >= duration && span.start < span.end;
}

}  // namespace

PlayableDirector::PlayableDirector() { AnimationWorld::Get().Add(*this); }

PlayableDirector::PlayableDirector(std::string_view timelineAsset) : PlayableDirector() { LoadAsset(timelineAsset); }

PlayableDirector::~PlayableDirector() {
    // Uses Find rather than Get, and skips the removal when no world is returned.
    if (AnimationWorld* world = AnimationWorld::Find()) world->Remove(*this);
}

void PlayableDirector::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
    // Stopping comes before the swap, so the captured objects are restored and stopped listeners
    // still see the old asset.
    if (running_) Stop();
    asset_ = std::move(asset);
    // Overwrites any extrapolationMode set earlier; set a custom mode after assigning the asset. A
    // null asset leaves it unchanged.
    if (asset_) extrapolationMode = asset_->wrapMode;
}

bool PlayableDirector::LoadAsset(std::string_view assetName) {
    SetAsset(TimelineAsset::Load(assetName));
    return asset_ && !asset_->tracks.empty();
}

void PlayableDirector::OnEnable() {
    if (playOnAwake && asset_ && !running_) Play();
}

void PlayableDirector::SetGenericBinding(std::string_view trackName, GameObject* target) {
    bindings_[std::string(trackName)] = Ref<GameObject>(target);
}

GameObject* PlayableDirector::GetGenericBinding(std::string_view trackName) const {
    const auto it = bindings_.find(std::string(trackName));
    return it == bindings_.end() ? nullptr : it->second.get();
}

// Order of lookup: the track's binding, the director's own object for an empty path, a path below
// it, then a global find. A binding that yields null falls through to the path.
GameObject* PlayableDirector::Resolve(const TimelineTrack& track, const std::string& path) const {
    if (GameObject* bound = GetGenericBinding(track.name)) return bound;
    if (path.empty()) return &gameObject();
    if (Transform* t = transform().Find(path)) return &t->gameObject();
    return GameObject::Find(path);
}

Behaviour* PlayableDirector::ResolveCamera(const std::string& path) const {
    Transform* t = path.empty() ? &transform() : transform().Find(path);
    GameObject* go = t ? &t->gameObject() : GameObject::Find(path);
    Camera* camera = go ? go->GetComponent<Camera>() : nullptr;
    if (!camera)
        Debug::LogWarning("[anim] timeline on '" + name() + "': no camera at '" + path + "' for a shot");
    return camera;
}

// Must run before the first Apply, or the timeline's own changes would be recorded as the state to
// go back to.
void PlayableDirector::Capture() {
    saved_.clear();
    savedCameras_.clear();
    for (const TimelineTrack& track : asset_->tracks) {
        if (track.type == TimelineTrackType::Activation) {
            if (GameObject* go = Resolve(track, track.target))
                saved_.push_back({Ref<GameObject>(go), go->activeSelf(), track.postPlayback});
            else
                Debug::LogWarning("[anim] timeline on '" + name() + "': activation target '" + track.target +
                                  "' not found");
        } else if (track.type == TimelineTrackType::Camera) {
            for (const TimelineSpan& shot : track.spans)
                if (Behaviour* cam = ResolveCamera(shot.camera)) {
                    // A camera named by several shots is saved once.
                    const bool known = std::any_of(savedCameras_.begin(), savedCameras_.end(),
                                                   [cam](const SavedCamera& s) { return s.camera.get() == cam; });
                    if (!known) savedCameras_.push_back({Ref<Behaviour>(cam), cam->enabled()});
                }
        }
    }
}

void PlayableDirector::Restore() {
    for (const Saved& s : saved_) {
        GameObject* go = s.object.get();
        // Objects whose reference no longer resolves are skipped.
        if (!go) continue;
        switch (s.post) {
            case PostPlaybackState::Revert: go->SetActive(s.active); break;
            case PostPlaybackState::Active: go->SetActive(true); break;
            case PostPlaybackState::Inactive: go->SetActive(false); break;
            case PostPlaybackState::LeaveAsIs: break;
        }
    }
    for (const SavedCamera& s : savedCameras_)
        if (Behaviour* cam = s.camera.get()) cam->SetEnabled(s.enabled);
    saved_.clear();
    savedCameras_.clear();
}

void PlayableDirector::Apply(double t) {
    if (!asset_) return;
    const double end = asset_->duration;
    std::size_t savedIndex = 0;
    for (const TimelineTrack& track : asset_->tracks) {
        if (track.type == TimelineTrackType::Activation) {
            // Captured in track order; a target that was missing at capture is skipped here too.
            GameObject* go = Resolve(track, track.target);
            if (!go || savedIndex >= saved_.size() || saved_[savedIndex].object.get() != go) continue;
            ++savedIndex;
            const bool on = std::any_of(track.spans.begin(), track.spans.end(),
                                        [&](const TimelineSpan& s) { return Inside(s, t, end); });
            if (go->activeSelf() != on) go->SetActive(on);
        } else if (track.type == TimelineTrackType::Camera) {
            const TimelineSpan* shot = nullptr;
            // When shots overlap, the later one in the list wins: with 0..3 and 2..5, time 2.5
            // shows the second.
            for (const TimelineSpan& s : track.spans)
                if (Inside(s, t, end)) shot = &s;
            // In a gap between shots the cameras are left alone, so the last shot's camera stays
            // live.
            if (!shot) continue;
            Behaviour* live = ResolveCamera(shot->camera);
            for (const TimelineSpan& s : track.spans) {
                Behaviour* cam = s.camera == shot->camera ? live : ResolveCamera(s.camera);
                // The others go off before the live one goes on. Comparing with live also protects
                // a camera reached through two different paths.
                if (cam && cam != live && cam->enabled()) cam->SetEnabled(false);
            }
            if (live && !live->enabled()) live->SetEnabled(true);
        }
    }
}

void PlayableDirector::FireCue(const TimelineTrack& track, const TimelineCue& cue) {
    GameObject* target = Resolve(track, track.target);
    if (!target) {
        Debug::LogWarning("[anim] timeline on '" + name() + "': track '" + track.name + "' target '" +
                          track.target + "' not found");
        return;
    }
    if (track.type == TimelineTrackType::Call) {
        target->SendMessage(cue.name, cue.argument);
        return;
    }
    AudioSource* source = target->GetComponent<AudioSource>();
    if (!source) {
        source = target->AddComponent<AudioSource>();
        // Keeps the added source from starting by itself; it is there for one-shots.
        source->playOnAwake = false;
    }
    source->PlayOneShot(AudioClip::Load(cue.name), cue.volume);
}

// Without inclusive the range leaves out from, so steps 0..0.5 and 0.5..1 fire a cue at 0.5 once,
// in the first step. Inclusive is for the start of a pass, where no earlier step covered that
// time.
void PlayableDirector::FireCues(double from, double to, bool inclusive) {
    if (!asset_) return;
    // Cues of all tracks in time order; the asset may be swapped by a cue, so hold our own reference.
    const std::shared_ptr<const TimelineAsset> asset = asset_;
    struct Due {
        double time;
        const TimelineTrack* track;
        const TimelineCue* cue;
    };
    std::vector<Due> due;
    for (const TimelineTrack& track : asset->tracks) {
        if (track.type != TimelineTrackType::Call && track.type != TimelineTrackType::Audio) continue;
        for (const TimelineCue& cue : track.cues)
            if ((inclusive ? cue.time >= from : cue.time > from) && cue.time <= to) due.push_back({cue.time, &track, &cue});
    }
    // Cues at equal times keep track order, then their order within the track.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    for (const Due& d : due) {
        if (!running_ || asset_ != asset) return;  // a cue stopped or replaced the timeline
        FireCue(*d.track, *d.cue);
    }
}

void PlayableDirector::Play() {
    if (!asset_) {
        Debug::LogWarning("[anim] PlayableDirector on '" + name() + "' has no timeline to play");
        return;
    }
    if (running_) {
        if (state_ == PlayState::Paused) Resume();
        return;
    }
    // Set before anything fires, because FireCues gives up when running_ is false. If a played
    // listener stops the director, that same check suppresses the starting cues.
    running_ = true;
    state_ = PlayState::Playing;
    time_ = std::clamp(initialTime, 0.0, asset_->duration);
    Capture();
    Apply(time_);
    played.Invoke(*this);
    FireCues(time_, time_, true);
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    SetAsset(std::move(asset));
    Play();
}

void PlayableDirector::Stop() {
    if (!running_) return;
    // Cleared before Restore and the event, so a nested Stop from either returns at once.
    running_ = false;
    state_ = PlayState::Paused;
    time_ = 0.0;
    Restore();
    stopped.Invoke(*this);
}

void PlayableDirector::Pause() {
    if (!running_ || state_ == PlayState::Paused) return;
    state_ = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (running_) state_ = PlayState::Playing;
}

void PlayableDirector::Evaluate() {
    if (running_) Apply(time_);
}

void PlayableDirector::Tick(double deltaTime) {
    if (!running_ || state_ != PlayState::Playing || !asset_) return;
    const double end = asset_->duration;
    const double from = time_;
    double to = from + deltaTime;
    // The second condition covers a held timeline already at its end: time stays clamped there and
    // the empty range fires no cue again.
    if (to < end || (extrapolationMode == DirectorWrapMode::Hold && from >= end)) {
        time_ = std::min(to, end);
        Apply(time_);
        FireCues(from, time_, false);
        return;
    }
    // Reaching the end this step.
    time_ = end;
    Apply(end);
    FireCues(from, end, false);
    // A cue at the end may have stopped the director; wrapping or stopping again would then be
    // wrong.
    if (!running_) return;
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold: break;
        case DirectorWrapMode::None: Stop(); break;
        case DirectorWrapMode::Loop: {
            // A zero-length timeline cannot wrap, as fmod by zero gives NaN.
            if (end <= 0.0) break;
            // The overshoot carries into the next pass: at 5.9 of 6 s, a 0.3 s step lands on 0.2,
            // then fires cues from 0 to 0.2 inclusive.
            time_ = std::fmod(to - end, end);
            Apply(time_);
            FireCues(0.0, time_, true);
            break;
        }
    }
}

}  // namespace engine
