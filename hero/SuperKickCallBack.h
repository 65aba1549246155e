#pragma once
// On the super-kick state: opens the kick hitbox between the two normalized times, closes it after the second
// and on exit, where the kick also ends.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace QRV {

class SuperKickAbility;

class SuperKickCallBack : public engine::StateMachineBehaviour {
public:
    engine::Ref<SuperKickAbility> superKick;
    float enableColliderNormalizedTime = 0.3f;
    float disableCameraNormalizeTime = 0.6f;
    bool enableTrigger = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};

}  // namespace QRV
