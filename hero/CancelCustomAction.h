#pragma once
// Placed on states that end a one-shot action early: entering one clears customAction, unless the laser eyes
// hold it. The controller is found on the animator's object the first time and kept.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace QRV {

class TaviroController;

class CancelCustomAction : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;

private:
    engine::Ref<TaviroController> controller_;
};

}  // namespace QRV
