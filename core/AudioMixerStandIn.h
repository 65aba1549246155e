#pragma once
// Stand-in for the audio module's mixer until it lands: a mixer is a list of named groups, matched by a part of
// their name the way mixer group paths are.
#include <string>
#include <string_view>
#include <vector>

struct AudioMixerGroup {
    std::string name;
};

struct AudioMixer {
    std::vector<AudioMixerGroup> groups;

    // The first group whose name contains `subPath`; nullptr when none does.
    const AudioMixerGroup* FindFirstMatchingGroup(std::string_view subPath) const {
        for (const AudioMixerGroup& group : groups)
            if (group.name.find(subPath) != std::string::npos) return &group;
        return nullptr;
    }
};
