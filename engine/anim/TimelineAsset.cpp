/*
 * Turns timeline JSON into a TimelineAsset, filling defaults for absent fields so that the
 * director can play the result without further checks on the document. Load goes through the
 * shared asset cache held by AnimationWorld, while Parse builds an asset straight from text. Parse
 * hands each track to ReadTrack, drops those it rejects, and works out the duration from what
 * remains.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimAssetJson.h"
#include "engine/anim/AnimationWorld.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

using anim_detail::FieldOr;
using anim_detail::ReadArgument;

// Returns false only for an unknown type, and the caller then discards the track. Bad cues are
// dropped one by one without rejecting the track.
bool ReadTrack(const Json& t, TimelineTrack& track, const std::string& source) {
    const std::string type = FieldOr<std::string>(t, "type", "");
    if (type == "activation") track.type = TimelineTrackType::Activation;
    else if (type == "call" || type == "signal") track.type = TimelineTrackType::Call;
    else if (type == "camera") track.type = TimelineTrackType::Camera;
    else if (type == "audio") track.type = TimelineTrackType::Audio;
    else {
        Debug::LogWarning("[anim] timeline " + source + ": track type '" + type + "' is unknown and skipped");
        return false;
    }
    // Bindings are looked up by this name, so unnamed tracks of the same type share one binding
    // key, such as "activation".
    track.name = FieldOr<std::string>(t, "name", type);
    track.target = FieldOr<std::string>(t, "target", "");
    // Any unrecognised value leaves the track at its default, Revert.
    const std::string post = FieldOr<std::string>(t, "postPlayback", "revert");
    if (post == "leaveAsIs") track.postPlayback = PostPlaybackState::LeaveAsIs;
    else if (post == "active") track.postPlayback = PostPlaybackState::Active;
    else if (post == "inactive") track.postPlayback = PostPlaybackState::Inactive;
    // The JSON keys depend on the track type, but both kinds of list land in the same spans and
    // cues vectors.
    const char* spanKey = track.type == TimelineTrackType::Camera ? "shots" : "clips";
    const char* cueKey = track.type == TimelineTrackType::Audio ? "cues" : "calls";
    if (const auto spans = t.find(spanKey); spans != t.end() && spans->is_array())
        for (const Json& s : *spans) {
            TimelineSpan span;
            span.start = FieldOr<double>(s, "start", 0.0);
            // An end before the start is raised to it, so 3..1 becomes the empty span 3..3, which
            // is never active.
            span.end = std::max(span.start, FieldOr<double>(s, "end", span.start));
            span.camera = FieldOr<std::string>(s, "camera", "");
            track.spans.push_back(std::move(span));
        }
    if (const auto cues = t.find(cueKey); cues != t.end() && cues->is_array())
        for (const Json& c : *cues) {
            TimelineCue cue;
            cue.time = FieldOr<double>(c, "time", 0.0);
            cue.name = FieldOr<std::string>(c, track.type == TimelineTrackType::Audio ? "clip" : "method", "");
            cue.argument = ReadArgument(c);
            cue.volume = FieldOr<float>(c, "volume", 1.0f);
            if (cue.name.empty()) {
                Debug::LogWarning("[anim] timeline " + source + ": a cue of track '" + track.name +
                                  "' names nothing and is skipped");
                continue;
            }
            track.cues.push_back(std::move(cue));
        }
    // Sorted by time, with cues at the same time kept in file order.
    std::stable_sort(track.cues.begin(), track.cues.end(),
                     [](const TimelineCue& a, const TimelineCue& b) { return a.time < b.time; });
    return true;
}

}  // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::Parse(std::string_view text, std::string_view source) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = std::string(source);
    const std::optional<Json> parsed = anim_detail::ParseAssetDocument(text, "timeline", asset->name);
    // A document that fails to parse gives an empty, named asset rather than null, so callers can
    // use the result directly.
    if (!parsed) return asset;
    const Json& doc = *parsed;
    const std::string wrap = FieldOr<std::string>(doc, "wrapMode", "hold");
    if (wrap == "loop") asset->wrapMode = DirectorWrapMode::Loop;
    else if (wrap == "none") asset->wrapMode = DirectorWrapMode::None;
    double end = 0.0;
    if (const auto tracks = doc.find("tracks"); tracks != doc.end() && tracks->is_array())
        for (const Json& t : *tracks) {
            TimelineTrack track;
            if (!ReadTrack(t, track, asset->name)) continue;
            // Tracks the latest moment used: a clip ending at 3 and a cue at 5 give 5. Skipped
            // tracks do not count.
            for (const TimelineSpan& s : track.spans) end = std::max(end, s.end);
            for (const TimelineCue& c : track.cues) end = std::max(end, c.time);
            asset->tracks.push_back(std::move(track));
        }
    // An explicit duration wins over the computed end, even when shorter, and a negative one
    // becomes 0.
    asset->duration = std::max(0.0, FieldOr<double>(doc, "duration", end));
    return asset;
}

// The two AnimationWorld members passed here are the cache's lookup and store, and the text
// describes the fallback for the log.
std::shared_ptr<const TimelineAsset> TimelineAsset::Load(std::string_view assetName) {
    return anim_detail::LoadCachedAsset<TimelineAsset>(assetName, "timeline",
                                                       "the director plays an empty timeline",
                                                       &AnimationWorld::CachedTimeline, &AnimationWorld::StoreTimeline);
}

}  // namespace engine
