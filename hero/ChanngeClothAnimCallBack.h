#pragma once
// On the suit-change state: marks the hero as changing from the entry to 0.9 of the clip and sets off the blast
// once, the first time the clip lies between `minTime` and `maxTime`.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace QRV {

class ChangeCharacterMaterialAbility;
class TaviroController;

class ChanngeClothAnimCallBack : public engine::StateMachineBehaviour {
public:
    engine::Ref<ChangeCharacterMaterialAbility> changeCloth;
    engine::Ref<TaviroController> taviroController;
    float minTime = 0.4f;
    float maxTime = 0.6f;
    bool effectCalled = false;
    float radius = 5.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};

}  // namespace QRV
