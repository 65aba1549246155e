#pragma once
// Base of the hero's abilities. The controller forwards its engine callbacks to these steps in the order of its
// ability array; an ability reads the controller's shared flags in its own start condition and writes the flags
// it owns. Every step but InitAbility and OnDead does nothing unless overridden. InitAbility stores the
// controller and, when the scene left `anim` empty, takes the controller's animator.
//
// The collision-stay/exit and trigger steps are kept for abilities to override, but the controller does not
// forward those callbacks (no ability needs them).
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "hero/AbilityHelper.h"

namespace QRV {

class Health;
class TaviroController;

class CharacterAbility : public engine::MonoBehaviour {
public:
    bool isAbilityActive = false;
    AbilityHelper abilityHelper;
    engine::Ref<TaviroController> playerController;
    engine::Ref<Health> playerHealth;
    engine::Ref<engine::Animator> anim;

    virtual void InitAbility(TaviroController& controller);
    virtual void UpdateSteps() {}
    virtual void FixedUpdateSteps() {}
    virtual void LateUpdateStep() {}
    virtual void UpdateAnimator() {}
    virtual void OnAnimatorMoveStep() {}
    virtual void OnAnimationIKUpdateStep() {}
    virtual void OnCollisonEnterSteps(engine::Collision& /*collision*/) {}
    virtual void OnCollisionStaySteps(engine::Collision& /*collision*/) {}
    virtual void OnCollisionExitSteps(engine::Collision& /*collision*/) {}
    virtual void OnTriggerEnterSteps(engine::Collider& /*other*/) {}
    virtual void OnTriggerStaySteps(engine::Collider& /*other*/) {}
    virtual void OnTriggerExitSteps(engine::Collider& /*other*/) {}
    virtual void OnDead() = 0;
};

}  // namespace QRV
