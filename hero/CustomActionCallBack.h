#pragma once
// Placed on a one-shot animation state (attack, kick, throw, suit change): the hero's customAction is set while
// the state plays and cleared once it is 90% through or left. The controller is found on the animator's object
// the first time and kept.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace QRV {

class TaviroController;

class CustomActionCallBack : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;

private:
    TaviroController* Controller(engine::Animator& animator);
    engine::Ref<TaviroController> controller_;
};

}  // namespace QRV
