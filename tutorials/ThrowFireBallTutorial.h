#pragma once
// On the "FireBall" state: the left hand throws at 5% of the state, the right hand at 12%, each once per
// entry into the state.
#include "engine/anim/StateMachineBehaviour.h"

class TutorialWebThrow;

class ThrowFireBallTutorial : public engine::StateMachineBehaviour {
public:
    float normalizeLeftHandTime = 0.05f;
    float normalizeRightHandTime = 0.12f;
    bool firedLeftHand = false;
    bool fireRightHand = false;
    TutorialWebThrow* fireBallAbility = nullptr;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};
