#pragma once
// Swings of a melee weapon. The equipped one is kept as the backup while weapons are put away (rope, climbing)
// and comes back with the show event; "canDoMeleeAttack" tells the animator a swing may start: grounded, the
// stick at rest, a weapon in hand, fire held, not flying, alive. The swing state's callback opens the blade.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class MeeleWeapon;
class Weapon;

class MelleAbility : public CharacterAbility {
public:
    engine::Ref<MeeleWeapon> currentWeapon;
    engine::Ref<MeeleWeapon> backUpWeapon;
    bool attackInput = false;
    bool showHideWeapon = false;

    void InitAbility(TaviroController& controller) override;
    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnDead() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnEquipWeapon(Weapon* weapon);
    void ShowHideWeapon(bool val);
    void EnableDisableTrigger(bool value);
    bool CanShowWeapon() const;
    bool CanDoMeeleAttack() const;

private:
    bool canDoMeleeAttack_ = false;
    engine::Subscription equipSubscription_;
    engine::Subscription showHideSubscription_;
};

}  // namespace QRV
