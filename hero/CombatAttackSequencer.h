#pragma once
// On the attack hub state: writes "combatId" = `index` on entry and steps `index` on exit, wrapping after
// `max` - 1, so consecutive attacks cycle through the variants. Choice: a `max` of 0 or less keeps index 0.
#include "engine/anim/StateMachineBehaviour.h"

namespace QRV {

class CombatAttackSequencer : public engine::StateMachineBehaviour {
public:
    int index = 0;
    int max = 3;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};

}  // namespace QRV
