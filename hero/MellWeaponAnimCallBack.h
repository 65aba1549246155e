#pragma once
// On a swing state: the weapon's blade is open (and its swing sound plays) from the state's entry to its exit.
// The melee ability is shared by every instance, found under the animator as the combat callback finds its.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace QRV {

class MelleAbility;

class MellWeaponAnimCallBack : public engine::StateMachineBehaviour {
public:
    static inline engine::Ref<MelleAbility> meeleAbility;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};

}  // namespace QRV
