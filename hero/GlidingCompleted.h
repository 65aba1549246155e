#pragma once
// On the glide-landing animation state: entering it shows the hero controller's landing effect. The
// controller is found on the animator's object on first use.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace QRV {

class TaviroController;

class GlidingCompleted : public engine::StateMachineBehaviour {
public:
    engine::Ref<TaviroController> taviroController;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};

}  // namespace QRV
