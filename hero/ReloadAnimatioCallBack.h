#pragma once
// On the reload state of the hero's animator: entering finds the shooter among the animator's object and its
// children (once), leaving it completes the reload.
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hero/ShooterAbility.h"

namespace QRV {

class ReloadAnimatioCallBack : public engine::StateMachineBehaviour {
public:
    engine::Ref<ShooterAbility> ability;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*info*/, int /*layer*/) override {
        if (!ability) ability = animator.gameObject().GetComponentInChildren<ShooterAbility>(true);
    }
    void OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*info*/, int /*layer*/) override {
        if (ability) ability->ReloadingComplete();
    }
};

}  // namespace QRV
