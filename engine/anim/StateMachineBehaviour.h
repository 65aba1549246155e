#pragma once
// Script attached to a controller state through `Animator::AddStateBehaviour<T>("State")`. Each animator owns its
// own instances, so fields are per object.
//
// Enter runs on the first animator update after the state becomes current or the target of a transition;
// Update runs on every animator update while it is current or next (after the enter of that frame); Exit runs
// when a transition away from it completes or Play/CrossFade jumps away.
#include "engine/anim/AnimatorTypes.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {}
};

}  // namespace engine
