#pragma once
// On the rope-flight animation state: on entry, when the animator's "canPlayAddition" is set, it picks the
// next flight pose, 1, 2, 0, 1, ..., into the integer "ropeRandomAnimations".
#include "engine/anim/StateMachineBehaviour.h"

namespace QRV {

class FlyingRopeAnimation : public engine::StateMachineBehaviour {
public:
    int index = 0;

    static constexpr int kPoses = 3;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};

}  // namespace QRV
