/*
 * Loads pose clips from JSON, keeps them for the run and answers a bone's angles at a given time.
 * Load tries the cache first, then passes the file's text to Parse, which checks each bone and
 * sorts its keys; Sample depends on that order for its search. Bad data costs a bone or the whole
 * pose but still yields a clip, and Sample answers zero for a bone it has no keys for.
 */
#include "engine/render/FigureClip.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/anim/AnimatorTypes.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

PerRun<std::unordered_map<std::string, std::shared_ptr<const FigureClip>>> gClips;

bool IsBodyBone(const std::string& name) {
    for (int i = 0; i < static_cast<int>(HumanBodyBones::LastBone); ++i)
        if (HumanBodyBoneName(static_cast<HumanBodyBones>(i)) == name) return true;
    return false;
}

}  // namespace

Vector3 FigureClip::Sample(const std::string& bone, float t) const {
    const auto it = bones.find(bone);
    if (it == bones.end() || it->second.empty()) return Vector3::zero;
    const std::vector<Key>& keys = it->second;
    // These two returns also guarantee that the search below finds a key later than t with another
    // one before it, so both neighbours exist.
    if (t <= keys.front().time) return keys.front().euler;
    if (t >= keys.back().time) return keys.back().euler;
    // Finds the first key strictly later than t. Where keys share a time, the last of them becomes
    // the start of the next stretch, which makes a sudden step possible.
    const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    // With keys -30 at 0 and 30 at 0.5, t = 0.125 gives k = 0.25 and an angle of -15. A span too
    // small to divide by takes the later key.
    const float k = span > 1e-6f ? (t - a.time) / span : 1.0f;
    return a.euler + (b.euler - a.euler) * k;
}

std::shared_ptr<FigureClip> FigureClip::Parse(std::string_view text, std::string_view source) {
    auto clip = std::make_shared<FigureClip>();
    clip->name = std::string(source);
    const std::string where(source);
    json::ParsedDocument parsed = json::ParseDocument(text);
    if (!parsed.ok() || !parsed.document.is_object()) {
        Debug::LogWarning("[render] clip " + where + ": " + (parsed.ok() ? "is not an object" : parsed.problem) +
                          ", holding the rest pose");
        return clip;
    }
    const nlohmann::json& doc = parsed.document;
    if (doc.contains("loop") && doc["loop"].is_boolean()) clip->loop = doc["loop"].get<bool>();
    const auto bones = doc.find("bones");
    // A clip without a bones object is returned without a log line, keeping its loop setting.
    if (bones == doc.end() || !bones->is_object()) return clip;
    for (const auto& bone : bones->items()) {
        // Named, not bound: a lambda cannot capture a structured binding on every compiler we build with.
        const std::string& name = bone.key();
        const nlohmann::json& keys = bone.value();
        auto drop = [&](const char* why) {
            Debug::LogWarning("[render] clip " + where + ": bone \"" + name + "\" " + why + ", dropped");
        };
        if (!IsBodyBone(name)) {
            drop("is not a body bone");
            continue;
        }
        if (!keys.is_array()) {
            drop("has no key list");
            continue;
        }
        // Collected apart from the clip, so one bad key drops the whole bone and leaves no
        // half-filled list. An empty list passes and samples as zero.
        std::vector<Key> out;
        bool ok = true;
        for (const auto& key : keys) {
            if (!key.is_array() || key.size() != 4) {
                ok = false;
                break;
            }
            float v[4];
            for (int i = 0; i < 4 && ok; ++i) {
                // The type test must come first, since get throws on a value that is not a number.
                ok = key[static_cast<std::size_t>(i)].is_number() &&
                     std::isfinite(key[static_cast<std::size_t>(i)].get<double>());
                if (ok) v[i] = key[static_cast<std::size_t>(i)].get<float>();
            }
            if (!ok || v[0] < 0.0f || v[0] > 1.0f) {
                ok = false;
                break;
            }
            out.push_back({v[0], {v[1], v[2], v[3]}});
        }
        if (!ok) {
            drop("has a key that is not [time 0..1, x, y, z]");
            continue;
        }
        // Stable, so keys with equal times keep their order in the file, which Sample's step
        // relies on.
        std::stable_sort(out.begin(), out.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
        clip->bones[name] = std::move(out);
    }
    return clip;
}

std::shared_ptr<const FigureClip> FigureClip::Load(const std::string& clipName) {
    auto& cache = gClips.Get();
    if (auto it = cache.find(clipName); it != cache.end()) return it->second;
    std::shared_ptr<const FigureClip> clip;
    if (auto text = Resources::LoadText("animations/" + clipName)) {
        clip = Parse(*text, clipName);
    } else {
        auto empty = std::make_shared<FigureClip>();
        empty->name = clipName;
        clip = empty;
    }
    // Empty clips are cached too, so a missing file is looked up once and one added later in the
    // run is not noticed.
    cache[clipName] = clip;
    return clip;
}

}  // namespace engine
