#pragma once
// On a striking attack state: opens the hitbox of `part` while the clip's normalized time lies between the two
// bounds, closes it after the second and when the state is left. The combat ability is shared by every
// instance and found under the animator the first time.
//
// Choice: the shared reference is looked up again when it died (a scene reload) or belongs to another hero
// model than the animator's, so a model switch strikes with the model that plays.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "hero/BodyPart.h"

namespace QRV {

class CombatAbility;

class CombatAnimCallBack : public engine::StateMachineBehaviour {
public:
    static inline engine::Ref<CombatAbility> combat;

    BodyPart part = BodyPart::RightHand;
    float enableColliderNormalizedTime = 0.3f;
    float disableCameraNormalizeTime = 0.6f;
    bool enableTrigger = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex) override;
};

}  // namespace QRV
