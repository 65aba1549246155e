#pragma once
// Mixer groups in a tree named by path ("Master", "Master/Music") and exposed volume parameters in decibels.
// A source routed to a group plays at its volume times the gain of the group and of every group above it
// (-80 dB and below is silence).
//
// Made in code (Create) or read from JSON by Load ("audio/mixer" → assets/audio/mixer.json):
//   {"name": "Main", "groups": ["Master", "Master/Music", "Master/SFX"],
//    "exposed": [{"name": "MusicVolume", "group": "Master/Music", "default": 0}]}
// FindMatchingGroups answers the groups whose path contains the text, as the engine's sub-path search does
// ("" or "Master" answer all of the example).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string path, std::shared_ptr<AudioMixerGroup> parent)
        : path_(std::move(path)), parent_(std::move(parent)) {}

    // The last part of the path.
    std::string name() const;
    const std::string& path() const { return path_; }
    const AudioMixerGroup* parent() const { return parent_.get(); }
    float volumeDb = 0.0f;
    // Linear gain of this group and its parents.
    float gain() const;

private:
    std::string path_;
    std::shared_ptr<AudioMixerGroup> parent_;
};

class AudioMixer {
public:
    static constexpr float kSilentDb = -80.0f;

    static std::shared_ptr<AudioMixer> Create(std::string name, const std::vector<std::string>& groupPaths);
    // A missing or broken asset logs and gives a mixer with a single "Master" group.
    static std::shared_ptr<AudioMixer> Load(std::string_view assetName);

    const std::string& name() const { return name_; }
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view path) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // Exposes the volume of a group under a parameter name; false when the group does not exist.
    bool ExposeVolume(std::string parameter, std::string_view groupPath, float defaultDb = 0.0f);
    // False (and nothing changes) for a name that is not exposed.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    bool ClearFloat(std::string_view parameter);

private:
    struct Exposed {
        std::shared_ptr<AudioMixerGroup> group;
        float defaultDb = 0.0f;
    };
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& path);

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::unordered_map<std::string, Exposed> exposed_;
};

}  // namespace engine
