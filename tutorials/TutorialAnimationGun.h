#pragma once
// On the weapon lesson's animation state: past the grab point the lesson shows its gun.
#include "engine/anim/StateMachineBehaviour.h"

class TutorialAnimationGun : public engine::StateMachineBehaviour {
public:
    float Grab = 0.5f;
    float End = 0.9f;  // not read

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};
