/*
 * Decides whether a bare-handed attack may start and switches the limb hitboxes. Weapon events set
 * combatIsActive, the physics step combines it with input and controller state, and UpdateAnimator
 * passes the stored result on.
 */
#include "hero/CombatAbility.h"

#include "hero/EventManager.h"
#include "hero/Hitbox.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kCanDoCombatHash = engine::Animator::StringToHash("canDoCombat");
const int kWeaponIdHash = engine::Animator::StringToHash("weaponId");
}  // namespace

// The subscription is kept in a member and dropped in OnDestroy, because its handler captures
// this.
void CombatAbility::InitAbility(TaviroController& controller) {
    CharacterAbility::InitAbility(controller);
    equipSubscription_ = EventManager::onEquipWeaponEvent.Subscribe([this](Weapon* w) { OnEquipWeapon(w); });
}

void CombatAbility::OnDestroy() { equipSubscription_.Reset(); }

// A null weapon means bare hands, which turns combat on.
void CombatAbility::OnEquipWeapon(Weapon* weapon) {
    if (!weapon)
        ActivateCombatState();
    else
        combatIsActive = false;
}

void CombatAbility::ActivateCombatState() {
    combatIsActive = true;
    if (anim) anim->SetInteger(kWeaponIdHash, 0);
}

// Reads the attackInput stored by FixedUpdateSteps, so that must be refreshed first.
bool CombatAbility::CanDoCombat() const {
    if (!playerController) return false;
    const TaviroController& c = *playerController;
    return c.isGrounded && c.actualInput.MoveAmount() <= 0.0f && attackInput && combatIsActive && !c.isFlying &&
           !c.isDead;
}

void CombatAbility::FixedUpdateSteps() {
    // While inactive, the last input and result stay stored, and UpdateAnimator writes nothing.
    if (!isAbilityActive || !playerController) return;
    attackInput = playerController->actualInput.fireInput;
    canDoCombat_ = CanDoCombat();
}

void CombatAbility::UpdateAnimator() {
    if (isAbilityActive && anim) anim->SetBool(kCanDoCombatHash, canDoCombat_);
}

Hitbox* CombatAbility::Part(BodyPart part) const {
    switch (part) {
        case BodyPart::LeftLeg: return leftLegHitBox.get();
        case BodyPart::RightLeg: return rightLegHitBox.get();
        case BodyPart::LeftHand: return leftHandHitBox.get();
        case BodyPart::RightHand: return rightHandHitBox.get();
    }
    // Reached only by a value outside the four parts; EnableDiableHitbox then does nothing.
    return nullptr;
}

void CombatAbility::EnableDiableHitbox(bool val, BodyPart part) {
    if (Hitbox* h = Part(part)) h->EnableHitbox(val);
}

// Death may interrupt a strike, so every limb is closed whatever its state.
void CombatAbility::OnDead() {
    for (BodyPart p : {BodyPart::LeftLeg, BodyPart::RightLeg, BodyPart::LeftHand, BodyPart::RightHand})
        EnableDiableHitbox(false, p);
}

}  // namespace QRV
