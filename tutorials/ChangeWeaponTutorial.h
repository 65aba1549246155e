#pragma once
// Weapon lesson: the weapon button equips the fourth weapon of the hero's set and ends the step 1 s later;
// the lesson's own animation shows the gun at its grab point (`TutorialAnimationGun`), which ends the step 1 s
// of real time later the first time only.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace QRV {
class CharacterInventory;
}

class ChangeWeaponTutorial : public engine::MonoBehaviour {
public:
    static constexpr int kLessonWeapon = 3;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> weapon;
    engine::Ref<engine::ui::Image> image;
    engine::ui::Sprite sprite;
    engine::Ref<QRV::CharacterInventory> weaponInventory;

    void Start() override;
    void ChangeWeapon();
    void TurnOnWeapon();
};
