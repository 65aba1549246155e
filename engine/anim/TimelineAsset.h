#pragma once
// A timeline read from JSON (assets/timelines/<name>.json): a duration and timed tracks. Immutable once loaded.
//
// {
//   "duration": 6,                        // seconds; absent: the end of the last clip, call or cue
//   "wrapMode": "hold",                   // hold | loop | none  (what the director does at the end)
//   "tracks": [
//     {"type": "activation", "name": "Door", "target": "Door", "postPlayback": "revert",   // revert |
//      "clips": [{"start": 1, "end": 3}]},                             // leaveAsIs | active | inactive
//     {"type": "call", "name": "Cues", "target": "",
//      "calls": [{"time": 2, "method": "OnCue", "arg": 1}]},          // arg: number, string or bool
//     {"type": "camera", "name": "Shots", "shots": [{"start": 0, "end": 2, "camera": "Cams/Wide"}]},
//     {"type": "audio", "name": "Sfx", "target": "Speaker",
//      "cues": [{"time": 0.5, "clip": "whoosh", "volume": 1}]}
//   ]
// }
// Targets and cameras are paths below the director's object ("" is that object), else an object found by
// name or path in the loaded scenes; PlayableDirector::SetGenericBinding overrides a track's target by name.
// Unknown track types are skipped with a log line.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class DirectorWrapMode { Hold, Loop, None };
enum class TimelineTrackType { Activation, Call, Camera, Audio };
enum class PostPlaybackState { Revert, LeaveAsIs, Active, Inactive };

struct TimelineSpan {
    double start = 0.0;
    double end = 0.0;
    std::string camera;  // camera shots only
};

struct TimelineCue {
    double time = 0.0;
    std::string name;  // method for calls, clip for audio
    std::any argument;
    float volume = 1.0f;
};

struct TimelineTrack {
    TimelineTrackType type = TimelineTrackType::Call;
    std::string name;
    std::string target;
    PostPlaybackState postPlayback = PostPlaybackState::Revert;
    std::vector<TimelineSpan> spans;  // activation clips and camera shots
    std::vector<TimelineCue> cues;    // calls and audio
};

class TimelineAsset {
public:
    std::string name;
    double duration = 0.0;
    DirectorWrapMode wrapMode = DirectorWrapMode::Hold;
    std::vector<TimelineTrack> tracks;

    // Cached per engine run; a missing or broken asset logs and gives an empty timeline.
    static std::shared_ptr<const TimelineAsset> Load(std::string_view assetName);
    static std::shared_ptr<TimelineAsset> Parse(std::string_view text, std::string_view source);
};

}  // namespace engine
