#pragma once
// Small value types shared by the animator, its controller and state-machine behaviours.
#include <string_view>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// Normal and AnimatePhysics advance on scaled time (physics-rate stepping is not modelled); UnscaledTime
// ignores Time::timeScale, for menus animating during a pause.
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

// Stored for content; the headless animator always animates.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// The bones content can name. GetBoneTransform answers the descendant whose object name is the enum name.
enum class HumanBodyBones {
    Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, Spine, Chest,
    UpperChest, Neck, Head, LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm,
    RightLowerArm, LeftHand, RightHand, LeftToes, RightToes, LeftEye, RightEye, Jaw, LastBone
};

std::string_view HumanBodyBoneName(HumanBodyBones bone);

// A snapshot of one layer's current or next state.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer Name.State Name"
    int shortNameHash = 0;  // hash of "State Name"
    int tagHash = 0;
    // Grows past 1 as the state plays: the integer part counts loops (also for a clip that does not loop).
    float normalizedTime = 0.0f;
    // Seconds of one pass at the current speed.
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // True for the short name or the full "Layer.State" path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

struct AnimatorTransitionInfo {
    int fullPathHash = 0;
    float normalizedTime = 0.0f;  // 0..1 through the blend
    float duration = 0.0f;        // seconds
};

}  // namespace engine
