#pragma once
// A pose clip for rigid-part figures, as data in assets/animations/: per bone, keys of normalized time and
// Euler angles in degrees, added to the bone's rest rotation.
//
//   {"loop": true, "bones": {"LeftUpperLeg": [[0, -30, 0, 0], [0.5, 30, 0, 0], [1, -30, 0, 0]]}}
//
// Choices worth knowing:
// - Keys are sorted by time on load; sampling before the first key or after the last holds the end key.
//   Angles interpolate linearly per axis (clips swing less than 180 degrees between keys).
// - A bone name that is not a body bone, a key that is not [t, x, y, z] or a time outside 0..1 drops that
//   bone with a log line; a broken file is an empty clip (the rest pose), never a crash.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct FigureClip {
    struct Key {
        float time = 0.0f;
        Vector3 euler;
    };
    std::string name;
    bool loop = true;
    std::map<std::string, std::vector<Key>> bones;

    Vector3 Sample(const std::string& bone, float normalizedTime) const;

    static std::shared_ptr<FigureClip> Parse(std::string_view text, std::string_view source);
    // "hero_walk" → assets/animations/hero_walk.json, cached per run; a miss logs once and answers an empty clip.
    static std::shared_ptr<const FigureClip> Load(const std::string& clipName);
};

}  // namespace engine
