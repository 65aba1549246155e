/*
 * Tracks which melee weapon is equipped and whether it is in hand, and works out each physics step
 * if a swing may start. Equip and show/hide events move the weapon between two references: the
 * backup remembers what is equipped, the current one is set only while it is shown. The animator
 * receives the weapon id and the swing flag, and swing states call back to open the blade.
 */
#include "hero/MelleAbility.h"

#include "engine/core/GameObject.h"
#include "hero/EventManager.h"
#include "hero/Hitbox.h"
#include "hero/MeeleWeapon.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kCanDoMeleeHash = engine::Animator::StringToHash("canDoMeleeAttack");
const int kWeaponIdHash = engine::Animator::StringToHash("weaponId");
}  // namespace

void MelleAbility::InitAbility(TaviroController& controller) {
    CharacterAbility::InitAbility(controller);
    // This subscription lasts until OnDestroy, so a weapon change is noticed even while the
    // component is disabled; the show/hide one lives only between OnEnable and OnDisable.
    equipSubscription_ = EventManager::onEquipWeaponEvent.Subscribe([this](Weapon* w) { OnEquipWeapon(w); });
}

void MelleAbility::OnEnable() {
    showHideSubscription_ = EventManager::showHideWeaponEvent.Subscribe([this](bool v) { ShowHideWeapon(v); });
}

void MelleAbility::OnDisable() { showHideSubscription_.Reset(); }

void MelleAbility::OnDestroy() { equipSubscription_.Reset(); }

void MelleAbility::OnEquipWeapon(Weapon* weapon) {
    auto* melee = weapon && weapon->weaponType == WeaponType::MeleeWeapon ? dynamic_cast<MeeleWeapon*>(weapon)
                                                                          : nullptr;
    // Null or another kind of weapon clears the backup too, or a later show event would bring the
    // old blade back.
    if (!melee) {
        currentWeapon = nullptr;
        backUpWeapon = nullptr;
        return;
    }
    backUpWeapon = melee;
    if (showHideWeapon) {
        currentWeapon = melee;
        melee->gameObject().SetActive(true);
        if (anim) anim->SetInteger(kWeaponIdHash, melee->weaponId);
        // The blade stays closed until a swing state opens it.
        if (melee->hitbox) melee->hitbox->DisableHitbox();
    } else {
        currentWeapon = nullptr;
        if (anim) anim->SetInteger(kWeaponIdHash, 0);
    }
}

bool MelleAbility::CanShowWeapon() const {
    return !playerController || (!playerController->isClimbing && !playerController->isRopeActive);
}

void MelleAbility::ShowHideWeapon(bool val) {
    // Stored even if nothing can be shown now, because OnEquipWeapon reads it to decide whether a
    // new weapon appears at once.
    showHideWeapon = val;
    if (val) {
        if (!CanShowWeapon() || !backUpWeapon) return;
        currentWeapon = backUpWeapon;
        if (anim) anim->SetInteger(kWeaponIdHash, currentWeapon->weaponId);
        if (currentWeapon->hitbox) currentWeapon->hitbox->DisableHitbox();
        currentWeapon->gameObject().SetActive(true);
        return;
    }
    if (currentWeapon) {
        currentWeapon->gameObject().SetActive(false);
        if (currentWeapon->hitbox) currentWeapon->hitbox->DisableHitbox();
        // The backup is left set, which is what lets the next show event restore the weapon.
        currentWeapon = nullptr;
    }
}

void MelleAbility::EnableDisableTrigger(bool value) {
    // A swing's exit that arrives after the weapon was put away finds nothing to close; hiding it
    // has already shut the hitbox.
    if (currentWeapon) currentWeapon->EnableDistableTrigger(value);
}

bool MelleAbility::CanDoMeeleAttack() const {
    if (!playerController) return false;
    const TaviroController& c = *playerController;
    return c.isGrounded && c.actualInput.MoveAmount() <= 0.0f && currentWeapon && attackInput && !c.isFlying &&
           !c.isDead;
}

void MelleAbility::FixedUpdateSteps() {
    if (!isAbilityActive || !playerController) return;
    attackInput = playerController->actualInput.fireInput;
    canDoMeleeAttack_ = CanDoMeeleAttack();
}

void MelleAbility::UpdateAnimator() {
    if (isAbilityActive && anim) anim->SetBool(kCanDoMeleeHash, canDoMeleeAttack_);
}

void MelleAbility::OnDead() {
    // A death in mid swing closes the blade here, without waiting for the swing state's exit.
    if (currentWeapon && currentWeapon->hitbox) currentWeapon->hitbox->DisableHitbox();
}

}  // namespace QRV
