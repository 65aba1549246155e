/*
 * Events only change the state here (`useIkOnIdle`, `lh_Target`, `rw`); `OnAnimatorIK` reads it on
 * each pass and drives the left hand. Subscriptions last from enable to disable.
 */
#include "shop/ChangeIKBasedOnEquippedWeapon.h"

#include "engine/core/GameObject.h"
#include "hero/CharacterInventory.h"
#include "hero/RangedWeapon.h"
#include "shop/TaviroShop.h"

void ChangeIKBasedOnEquippedWeapon::Awake() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void ChangeIKBasedOnEquippedWeapon::OnEnable() {
    // `rw` survives a disable, so this runs on a later enable, once a ranged weapon has been
    // equipped, or at once if the scene set it.
    if (rw && TaviroShop::Instance) TaviroShop::Instance->PlayCharacterShopAnimations();
    weapon_ = QRV::CharacterInventory::shopWeaponEquippedEvent.Subscribe([this](QRV::Weapon* w) { WeaponEquipped(w); });
    ranged_ = TaviroShop::isRangedWeaponCategorySelectedEvent.Subscribe([this](bool ranged) { useIkOnIdle = ranged; });
}

void ChangeIKBasedOnEquippedWeapon::OnDisable() {
    weapon_.Reset();
    ranged_.Reset();
}

void ChangeIKBasedOnEquippedWeapon::WeaponEquipped(QRV::Weapon* weapon) {
    if (!weapon) return;
    if (weapon->weaponType != QRV::WeaponType::RangedWeapon) {
        useIkOnIdle = false;
        return;
    }
    // The type tag does not prove the class, so the cast is checked; if it fails, the earlier hold
    // stays unchanged.
    auto* ranged = dynamic_cast<QRV::RangedWeapon*>(weapon);
    if (!ranged) return;
    rw = ranged;
    useIkOnIdle = ranged->useIKOnIdle;
    if (useIkOnIdle && ranged->leftHandIK) lh_Target = ranged->leftHandIK;
}

void ChangeIKBasedOnEquippedWeapon::OnAnimatorIK(int /*layerIndex*/) {
    if (!animator) return;
    using engine::AvatarIKGoal;
    const bool hold = useIkOnIdle && lh_Target;
    // Weights are written before the early return so that a released hand gets 0 rather than
    // keeping its last weight of 1.
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, hold ? 1.0f : 0.0f);
    animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, hold ? 1.0f : 0.0f);
    if (!hold) return;
    animator->SetIKPosition(AvatarIKGoal::LeftHand, lh_Target->position());
    animator->SetIKRotation(AvatarIKGoal::LeftHand, lh_Target->rotation());
}
