/*
 * Turns a quest giver's entries in the narration document into a list of playable clips, in
 * document order. NarrationClipsFor looks the giver up in Document(), which parses the file on
 * first use and keeps the result for the rest of the run. For each entry that names a clip, it
 * loads the recording if HasRecording finds one, and otherwise has Murmur synthesise one.
 */
#include "content/quests/NarrationClips.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace content::quests {
namespace {

constexpr int kRate = 16000;
constexpr float kPi = 3.14159265f;

// Syllables of a pitched buzz with a slow vowel sweep, so it reads as someone talking.
std::shared_ptr<const engine::AudioClip> Murmur(const std::string& name, float seconds, float pitch) {
    const int frames = static_cast<int>(seconds * kRate);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    const float syllable = 0.22f;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Phase within the current syllable, from 0 up to 1. At t = 0.33 it is 0.11 / 0.22 = 0.5,
        // where the envelope's sine peaks; at the syllable's edges that sine is near 0, so
        // syllables join without clicks.
        const float inSyllable = std::fmod(t, syllable) / syllable;
        const float envelope = std::sin(kPi * inSyllable) * (0.6f + 0.4f * std::sin(t * 3.1f));
        const float f = pitch * (1.0f + 0.08f * std::sin(t * 5.0f));
        // The whole syllable count shifts the sweep by one radian per syllable, so neighbouring
        // syllables get different vowels.
        const float formant = 0.5f + 0.5f * std::sin(t * 9.0f + static_cast<float>(static_cast<int>(t / syllable)));
        const float voice = std::sin(2 * kPi * f * t) + 0.5f * formant * std::sin(4 * kPi * f * t) +
                            0.25f * std::sin(6 * kPi * f * t);
        // The three harmonics sum to at most 1.75 and the envelope to 1, so a sample stays within
        // 0.4375 and cannot clip.
        samples[static_cast<std::size_t>(i)] = 0.25f * envelope * voice;
    }
    return engine::AudioClip::Create(name, std::move(samples), 1, kRate);
}

// Asked of the folder's list, so a generated clip costs no "not found" line.
bool HasRecording(const std::string& name) {
    // Listed once per run; a recording added later is not noticed until restart.
    static const std::vector<std::string> recordings = engine::Resources::ListAssets("audio");
    return std::find(recordings.begin(), recordings.end(), "audio/" + name) != recordings.end();
}

const nlohmann::json& Document() {
    static const nlohmann::json doc = [] {
        std::optional<std::string> text = engine::Resources::LoadText("quests/narration.json");
        // With exceptions off, bad JSON gives a discarded value, which fails the is_object test
        // below just as a missing file does.
        nlohmann::json parsed = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!parsed.is_object() || !parsed.contains("givers") || !parsed["givers"].is_object()) {
            engine::Debug::LogWarning("[quest] quests/narration.json is missing or ill-formed; the givers narrate nothing");
            return nlohmann::json::object();
        }
        return parsed["givers"];
    }();
    return doc;
}

}  // namespace

std::vector<std::shared_ptr<const engine::AudioClip>> NarrationClipsFor(const std::string& giver) {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    const nlohmann::json& doc = Document();
    if (!doc.contains(giver) || !doc[giver].is_array()) return clips;
    for (const auto& entry : doc[giver]) {
        if (!entry.is_object() || !entry.contains("clip") || !entry["clip"].is_string()) continue;
        const std::string name = entry["clip"].get<std::string>();
        if (HasRecording(name)) {
            clips.push_back(engine::AudioClip::Load(name));
            continue;
        }
        const float seconds = entry.contains("seconds") && entry["seconds"].is_number() ? entry["seconds"].get<float>() : 2.0f;
        const float pitch = entry.contains("pitch") && entry["pitch"].is_number() ? entry["pitch"].get<float>() : 120.0f;
        // A value out of range falls back to the default and is not clamped: 45 seconds becomes 2,
        // not 30.
        clips.push_back(Murmur(name, seconds > 0.1f && seconds < 30.0f ? seconds : 2.0f,
                               pitch > 40.0f && pitch < 600.0f ? pitch : 120.0f));
    }
    return clips;
}

}  // namespace content::quests
