/*
 * Builds the group tree and maps exposed parameter names onto group volumes. Load turns JSON into
 * a list of paths, hands it to Create, then binds the parameters, which has to come last because
 * ExposeVolume looks up existing groups. A volume lives only in its group, so SetFloat writes
 * there and sources pick it up the next time they ask for gain().
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Resources.h"

namespace engine {

std::string AudioMixerGroup::name() const {
    const auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

float AudioMixerGroup::gain() const {
    // At or below kSilentDb the gain is exactly zero, not the small remainder the formula would
    // give. Above it, 0 dB gives 1 and -20 dB gives 0.1.
    const float own = volumeDb <= AudioMixer::kSilentDb ? 0.0f : std::pow(10.0f, volumeDb / 20.0f);
    // Multiplying up the tree equals adding decibels: -20 dB under a parent at -20 dB gives 0.01.
    // A silent parent therefore silences everything below it.
    return parent_ ? own * parent_->gain() : own;
}

// Creates missing ancestors first by recursion: "A/B/C" on an empty mixer adds "A", then "A/B",
// then "A/B/C". A parent thus precedes its children in groups_, and a repeated path returns the
// group already there.
std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& path) {
    if (auto existing = FindGroup(path)) return existing;
    std::shared_ptr<AudioMixerGroup> parent;
    const auto slash = path.rfind('/');
    if (slash != std::string::npos) parent = AddGroup(path.substr(0, slash));
    auto group = std::make_shared<AudioMixerGroup>(path, std::move(parent));
    groups_.push_back(group);
    return group;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, const std::vector<std::string>& groupPaths) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->name_ = std::move(name);
    for (const std::string& path : groupPaths)
        if (!path.empty()) mixer->AddGroup(path);
    if (mixer->groups_.empty()) mixer->AddGroup("Master");
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view assetName) {
    const std::string key(assetName);
    const auto text = Resources::LoadText(key);
    nlohmann::json doc;
    if (text) {
        json::ParsedDocument parsed = json::ParseDocument(*text);
        if (parsed.ok()) doc = std::move(parsed.document);
        else Debug::LogError("[audio] mixer " + key + " " + parsed.problem);
    } else {
        Debug::LogError("[audio] mixer '" + key + "' not found; using a single Master group");
    }
    // Covers a missing asset, a parse failure (doc stays null in both) and valid JSON whose top
    // level is not an object.
    if (!doc.is_object()) return Create(key, {"Master"});
    std::vector<std::string> paths;
    if (const auto g = doc.find("groups"); g != doc.end() && g->is_array())
        for (const auto& p : *g)
            if (p.is_string()) paths.push_back(p.get<std::string>());
    std::string name = key;
    json::ReadField(doc, "name", name);
    auto mixer = Create(name, paths);
    if (const auto ex = doc.find("exposed"); ex != doc.end() && ex->is_array())
        for (const auto& e : *ex) {
            if (!e.is_object()) continue;
            std::string param;
            std::string group;
            float def = 0.0f;
            json::ReadField(e, "name", param);
            json::ReadField(e, "group", group);
            json::ReadField(e, "default", def);
            if (param.empty() || !mixer->ExposeVolume(param, group, def))
                Debug::LogWarning("[audio] mixer " + key + ": exposed parameter '" + param + "' on group '" + group +
                                  "' is skipped");
        }
    return mixer;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& g : groups_)
        if (g->path().find(subPath) != std::string::npos) out.push_back(g);
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) const {
    for (const auto& g : groups_)
        if (g->path() == path) return g;
    return nullptr;
}

bool AudioMixer::ExposeVolume(std::string parameter, std::string_view groupPath, float defaultDb) {
    auto group = FindGroup(groupPath);
    if (!group) return false;
    // Exposing applies the default at once. This has to happen before the group pointer is moved
    // into the map entry, and exposing a parameter name again replaces its earlier entry.
    group->volumeDb = defaultDb;
    exposed_[std::move(parameter)] = Exposed{std::move(group), defaultDb};
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto it = exposed_.find(std::string(parameter));
    if (it == exposed_.end()) return false;
    // The value is stored as given, without a range check; gain() handles the silent end.
    it->second.group->volumeDb = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const auto it = exposed_.find(std::string(parameter));
    if (it == exposed_.end()) return false;
    value = it->second.group->volumeDb;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const auto it = exposed_.find(std::string(parameter));
    if (it == exposed_.end()) return false;
    // Returns to the default given to ExposeVolume, which need not be 0 dB.
    it->second.group->volumeDb = it->second.defaultDb;
    return true;
}

}  // namespace engine
