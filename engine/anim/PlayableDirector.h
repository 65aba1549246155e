#pragma once
// Plays a TimelineAsset on the object's hierarchy: activation tracks switch objects on inside their clips,
// call tracks SendMessage a method by name (with the cue's argument) to their bound object, camera tracks
// enable the shot's Camera and disable the track's other cameras, audio tracks play a clip by name as a
// one-shot through the bound object's AudioSource (added when missing).
//
// Choices worth knowing:
// - Advances in FramePhase::Timeline on scaled time (GameTime), unscaled time, or not at all (Manual: set
//   the time and call Evaluate).
// - Play from stopped applies the tracks at the start time at once (calls at exactly that time fire then);
//   after that a cue fires when time passes it, once per pass. Play while paused resumes.
// - At the end: Hold stays at the last frame, still playing (no stopped event, as the engine does); Loop wraps
//   and fires the cues again; None stops (time back to 0, stopped event).
// - Stop restores the activation targets per their track's postPlayback and the cameras to how they were
//   when play began; state() is Paused when stopped.
// - playOnAwake plays when the director is enabled with an asset, like the engine (a scene builder that sets
//   the asset gets the timeline played as the scene wakes).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/TimelineAsset.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {

enum class PlayState { Paused, Playing };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };

class GameObject;

class PlayableDirector : public MonoBehaviour {
public:
    PlayableDirector();
    // Loads the timeline asset by name (e.g. "timelines/intro"); its wrap mode becomes the director's.
    explicit PlayableDirector(std::string_view timelineAsset);
    ~PlayableDirector() override;

    void SetAsset(std::shared_ptr<const TimelineAsset> asset);
    bool LoadAsset(std::string_view name);
    const TimelineAsset* playableAsset() const { return asset_.get(); }

    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    double initialTime = 0.0;

    void Play();
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Stop();
    void Pause();
    void Resume();
    // Applies activations and cameras at the current time (cues fire only while playing).
    void Evaluate();

    double time() const { return time_; }
    void SetTime(double value) { time_ = value < 0.0 ? 0.0 : value; }
    double duration() const { return asset_ ? asset_->duration : 0.0; }
    PlayState state() const { return state_; }
    bool isStopped() const { return !running_; }

    // Binds a track (by name) to an object other than the one its path names.
    void SetGenericBinding(std::string_view trackName, GameObject* target);
    GameObject* GetGenericBinding(std::string_view trackName) const;

    Action<PlayableDirector&> played;
    Action<PlayableDirector&> paused;
    Action<PlayableDirector&> stopped;

    void OnEnable() override;
    // Engine side: advances by deltaTime seconds.
    void Tick(double deltaTime);

private:
    struct Saved {
        Ref<GameObject> object;
        bool active = false;
        PostPlaybackState post = PostPlaybackState::Revert;
    };
    struct SavedCamera {
        Ref<Behaviour> camera;
        bool enabled = false;
    };

    GameObject* Resolve(const TimelineTrack& track, const std::string& path) const;
    Behaviour* ResolveCamera(const std::string& path) const;
    void Capture();
    void Restore();
    void Apply(double t);
    void FireCues(double from, double to, bool inclusive);
    void FireCue(const TimelineTrack& track, const TimelineCue& cue);

    std::shared_ptr<const TimelineAsset> asset_;
    double time_ = 0.0;
    PlayState state_ = PlayState::Paused;
    bool running_ = false;
    std::unordered_map<std::string, Ref<GameObject>> bindings_;
    std::vector<Saved> saved_;
    std::vector<SavedCamera> savedCameras_;
};

}  // namespace engine
