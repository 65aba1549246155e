#pragma once
// The super kick: a "SuperKick" press (grounded, no laser, no custom action, alive, not already kicking) plays
// the kick; its state's callback opens the kick hitbox, which throws what it hits.
#include "engine/core/Ref.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class Hitbox;

class SuperKickAbility : public CharacterAbility {
public:
    bool superKickActive = false;
    float superKickSpeedMultiplier = 1.0f;
    engine::Ref<Hitbox> triggerCollider;
    bool superKickInp = false;

    void FixedUpdateSteps() override;
    void OnAnimatorMoveStep() override {}
    void OnDead() override;

    bool CanKickInCurrentState() const;
    void SuperKickAttact();
    void HandleTriggers(bool val);
    void OnSuperKickComplete() { superKickActive = false; }
};

}  // namespace QRV
