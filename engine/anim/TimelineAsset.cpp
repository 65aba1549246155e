#include "engine/anim/TimelineAsset.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationWorld.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

namespace ej = engine::json;
using Json = nlohmann::json;

template <class T>
T Read(const Json& j, const char* key, T fallback) {
    ej::ReadField(j, key, fallback);
    return fallback;
}

std::any ReadArgument(const Json& j) {
    const auto it = j.find("arg");
    if (it == j.end() || it->is_null()) return {};
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number_integer() || it->is_number_unsigned()) return it->get<int>();
    if (it->is_number()) return it->get<float>();
    if (it->is_string()) return it->get<std::string>();
    return {};
}

bool ReadTrack(const Json& t, TimelineTrack& track, const std::string& source) {
    const std::string type = Read<std::string>(t, "type", "");
    if (type == "activation") track.type = TimelineTrackType::Activation;
    else if (type == "call" || type == "signal") track.type = TimelineTrackType::Call;
    else if (type == "camera") track.type = TimelineTrackType::Camera;
    else if (type == "audio") track.type = TimelineTrackType::Audio;
    else {
        Debug::LogWarning("[anim] timeline " + source + ": track type '" + type + "' is unknown and skipped");
        return false;
    }
    track.name = Read<std::string>(t, "name", type);
    track.target = Read<std::string>(t, "target", "");
    const std::string post = Read<std::string>(t, "postPlayback", "revert");
    if (post == "leaveAsIs") track.postPlayback = PostPlaybackState::LeaveAsIs;
    else if (post == "active") track.postPlayback = PostPlaybackState::Active;
    else if (post == "inactive") track.postPlayback = PostPlaybackState::Inactive;
    const char* spanKey = track.type == TimelineTrackType::Camera ? "shots" : "clips";
    const char* cueKey = track.type == TimelineTrackType::Audio ? "cues" : "calls";
    if (const auto spans = t.find(spanKey); spans != t.end() && spans->is_array())
        for (const Json& s : *spans) {
            TimelineSpan span;
            span.start = Read<double>(s, "start", 0.0);
            span.end = std::max(span.start, Read<double>(s, "end", span.start));
            span.camera = Read<std::string>(s, "camera", "");
            track.spans.push_back(std::move(span));
        }
    if (const auto cues = t.find(cueKey); cues != t.end() && cues->is_array())
        for (const Json& c : *cues) {
            TimelineCue cue;
            cue.time = Read<double>(c, "time", 0.0);
            cue.name = Read<std::string>(c, track.type == TimelineTrackType::Audio ? "clip" : "method", "");
            cue.argument = ReadArgument(c);
            cue.volume = Read<float>(c, "volume", 1.0f);
            if (cue.name.empty()) {
                Debug::LogWarning("[anim] timeline " + source + ": a cue of track '" + track.name +
                                  "' names nothing and is skipped");
                continue;
            }
            track.cues.push_back(std::move(cue));
        }
    std::stable_sort(track.cues.begin(), track.cues.end(),
                     [](const TimelineCue& a, const TimelineCue& b) { return a.time < b.time; });
    return true;
}

}  // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::Parse(std::string_view text, std::string_view source) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = std::string(source);
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        Debug::LogError("[anim] timeline " + asset->name + " does not parse: " + e.what());
        return asset;
    }
    if (!doc.is_object()) {
        Debug::LogError("[anim] timeline " + asset->name + " is not a JSON object");
        return asset;
    }
    const std::string wrap = Read<std::string>(doc, "wrapMode", "hold");
    if (wrap == "loop") asset->wrapMode = DirectorWrapMode::Loop;
    else if (wrap == "none") asset->wrapMode = DirectorWrapMode::None;
    double end = 0.0;
    if (const auto tracks = doc.find("tracks"); tracks != doc.end() && tracks->is_array())
        for (const Json& t : *tracks) {
            TimelineTrack track;
            if (!ReadTrack(t, track, asset->name)) continue;
            for (const TimelineSpan& s : track.spans) end = std::max(end, s.end);
            for (const TimelineCue& c : track.cues) end = std::max(end, c.time);
            asset->tracks.push_back(std::move(track));
        }
    asset->duration = std::max(0.0, Read<double>(doc, "duration", end));
    return asset;
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(std::string_view assetName) {
    AnimationWorld& world = AnimationWorld::Get();
    const std::string key(assetName);
    if (auto cached = world.CachedTimeline(key)) return cached;
    std::shared_ptr<const TimelineAsset> loaded;
    if (auto text = Resources::LoadText(key)) {
        loaded = Parse(*text, key);
    } else {
        Debug::LogError("[anim] timeline '" + key + "' not found; the director plays an empty timeline");
        auto empty = std::make_shared<TimelineAsset>();
        empty->name = key;
        loaded = std::move(empty);
    }
    world.StoreTimeline(key, loaded);
    return loaded;
}

}  // namespace engine
