#pragma once
// A state-machine controller read from JSON (assets/animators/<name>.json). Immutable once loaded and shared by
// every animator that uses it; per-object state lives in the Animator.
//
// Format (every field optional unless marked; unknown keys are ignored):
// {
//   "name": "Hero",
//   "parameters": [
//     {"name": "Speed", "type": "float", "default": 0},          // type: float | int | bool | trigger
//     {"name": "Jump", "type": "trigger"}
//   ],
//   "layers": [{
//     "name": "Base Layer", "weight": 1, "ikPass": false,       // layer 0 always weighs 1
//     "defaultState": "Idle",                                    // else the first state
//     "states": [{
//       "name": "Idle" (required), "tag": "", "clip": "idle",
//       "length": 1.0,                                           // seconds of one pass at speed 1
//       "loop": true, "speed": 1, "speedParameter": "RunSpeed",  // speed is multiplied by that float
//       "rootMotion": {"velocity": [0, 0, 2], "turnRate": 0},    // local m/s and degrees/s about +Y
//       "rootMotion": {"velocity": [2, 0, 3], "axisParameters": ["Strafe", "", "Forward"]},
//                     // a two-parameter blend: each axis of the velocity times its float ("" leaves it)
//       "events": [{"time": 0.5, "function": "Footstep", "arg": 1}],   // arg: number, string or bool
//       "transitions": [{
//         "to": "Run" (required), "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}],
//         "hasExitTime": false, "exitTime": 0.75, "duration": 0.25, "fixedDuration": true, "offset": 0
//       }]
//     }],
//     "anyState": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}],
//                   "canTransitionToSelf": false}]
//   }]
// }
// Condition modes: if, ifNot (bools and triggers), greater, less (floats and ints), equals, notEqual (ints).
// A transition to a state or parameter that does not exist is dropped with a log line; a document that does
// not parse leaves a controller with no layers (an animator on it stays still).
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorTypes.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameterDef {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorConditionDef {
    int parameterIndex = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransitionDef {
    int destination = -1;  // state index in the layer
    std::vector<AnimatorConditionDef> conditions;
    bool hasExitTime = false;
    float exitTime = 0.75f;
    float duration = 0.25f;
    bool hasFixedDuration = true;
    float offset = 0.0f;
    bool canTransitionToSelf = true;
};

struct AnimationEventDef {
    float time = 0.0f;  // normalized, 0..1
    std::string function;
    std::any argument;
};

struct AnimatorStateDef {
    std::string name;
    std::string tag;
    std::string clip;
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    int speedParameter = -1;  // parameter index, -1 for none
    Vector3 rootVelocity;
    // Float parameter indices scaling x, y and z of rootVelocity (-1 for none): a directional blend of
    // motions whose speeds add linearly, like strafing on two axes.
    int rootAxisParameter[3] = {-1, -1, -1};
    float turnRate = 0.0f;
    std::vector<AnimationEventDef> events;
    std::vector<AnimatorTransitionDef> transitions;
};

struct AnimatorLayerDef {
    std::string name;
    float weight = 1.0f;
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> anyStateTransitions;

    // By full path hash or short name hash; -1 when absent.
    int FindState(int hash) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayerDef> layers;

    // Cached per engine run; a missing or broken asset logs and gives an empty controller.
    static std::shared_ptr<const AnimatorController> Load(std::string_view assetName);
    // Reads a document; `source` names it in log lines.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string_view source);

    int FindParameter(int nameHash) const;
};

}  // namespace engine
