#pragma once
// On the fire-ball throw state: the left ball leaves once the clip reaches `normalizeLeftHandTime`, the right
// one at `normalizeRightHandTime`, at most one throw per update.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace QRV {

class FireBallAbility;

class ThowFireBalls : public engine::StateMachineBehaviour {
public:
    float normalizeLeftHandTime = 0.05f;
    float normalizeRightHandTime = 0.12f;
    bool firedLeftHand = false;
    bool fireRightHand = false;
    engine::Ref<FireBallAbility> fireBallAbility;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};

}  // namespace QRV
