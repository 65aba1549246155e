#pragma once
// On the fire-ball wind-up state: lights both hands and sets the hero's custom action.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace QRV {

class FireBallAbility;
class TaviroController;

class AddFireToHands : public engine::StateMachineBehaviour {
public:
    engine::Ref<engine::GameObject> rightHand;
    engine::Ref<FireBallAbility> fireBallAbility;
    engine::Ref<TaviroController> playerController;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};

}  // namespace QRV
