#pragma once
// Bare-handed combos. The ability only decides whether an attack may start ("canDoCombat" on the animator):
// grounded, the stick at rest, fire held, bare hands, not flying, alive. The attack states' callbacks open and
// close the four limb hitboxes during the striking part of each clip.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "hero/BodyPart.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class Hitbox;
class Weapon;

class CombatAbility : public CharacterAbility {
public:
    bool combatIsActive = false;
    bool attackInput = false;
    int weaponId = 0;
    engine::Ref<Hitbox> leftHandHitBox;
    engine::Ref<Hitbox> rightHandHitBox;
    engine::Ref<Hitbox> leftLegHitBox;
    engine::Ref<Hitbox> rightLegHitBox;

    void InitAbility(TaviroController& controller) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override {}
    void OnDead() override;
    void OnDestroy() override;

    void EnableDiableHitbox(bool val, BodyPart part);
    void ActivateCombatState();
    void DeActivateCombatState() { combatIsActive = false; }
    bool CanDoCombat() const;
    void OnEquipWeapon(Weapon* weapon);

private:
    Hitbox* Part(BodyPart part) const;
    bool canDoCombat_ = false;
    engine::Subscription equipSubscription_;
};

}  // namespace QRV
