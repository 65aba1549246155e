/*
 * Maps bone values to object names and matches state names and tags by hash, so a snapshot needs
 * no strings of its own.
 */
#include "engine/anim/AnimatorTypes.h"

#include <array>

#include "engine/anim/Animator.h"

namespace engine {

std::string_view HumanBodyBoneName(HumanBodyBones bone) {
    // Indexed by enum value, so the order must follow HumanBodyBones exactly.
    static constexpr std::array<std::string_view, static_cast<std::size_t>(HumanBodyBones::LastBone)> kNames = {
        "Hips",          "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot",
        "RightFoot",     "Spine",         "Chest",         "UpperChest",   "Neck",          "Head",
        "LeftShoulder",  "RightShoulder", "LeftUpperArm",  "RightUpperArm", "LeftLowerArm", "RightLowerArm",
        "LeftHand",      "RightHand",     "LeftToes",      "RightToes",    "LeftEye",       "RightEye",
        "Jaw"};
    const auto index = static_cast<std::size_t>(bone);
    // LastBone and out-of-range values give an empty name, which GetBoneTransform turns into null.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    // A zero hash is rejected first, since unset hash fields also hold zero.
    return hash != 0 && (hash == fullPathHash || hash == shortNameHash);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

}  // namespace engine
