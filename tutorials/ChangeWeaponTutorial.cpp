/*
 * Offers two ways through the weapon lesson: ChangeWeapon equips through the inventory,
 * TurnOnWeapon shows the weapon object. Both swap the image's sprite and complete the step after a
 * delay.
 */
#include "tutorials/ChangeWeaponTutorial.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "hero/CharacterInventory.h"
#include "tutorials/TutorialController.h"

void ChangeWeaponTutorial::Start() {
    animator = gameObject().GetComponent<engine::Animator>();
    // TurnOnWeapon does nothing on an active weapon, so the weapon has to start hidden.
    if (weapon) weapon->SetActive(false);
}

void ChangeWeaponTutorial::ChangeWeapon() {
    if (weaponInventory)
        weaponInventory->OnEquipWeapon(kLessonWeapon);
    else
        engine::Debug::LogWarning("[tutorial] the weapon lesson has no hero inventory to equip");
    if (image) image->sprite = sprite;
    if (TutorialController* c = TutorialController::Find({})) c->CurrentIndexCompletedDelayed(1.0f);
}

void ChangeWeaponTutorial::TurnOnWeapon() {
    // An active weapon means this has already run, so a repeat schedules no second completion.
    if (!weapon || weapon->activeSelf()) return;
    weapon->SetActive(true);
    if (image) image->sprite = sprite;
    engine::Tweens::DelayedCall(
        1.0f, [] { if (TutorialController* c = TutorialController::Find({})) c->CurrentIndexCompleted(); }, true)
        .SetTarget(this);
}
