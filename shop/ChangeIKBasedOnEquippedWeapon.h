#pragma once
// The preview hero's left hand on a ranged weapon: set from the weapon (or the ranged-category event, which
// comes before the weapon), released by a melee weapon.
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace QRV {
class RangedWeapon;
class Weapon;
}  // namespace QRV

class ChangeIKBasedOnEquippedWeapon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> lh_Target;
    bool useIkOnIdle = false;
    engine::Ref<QRV::RangedWeapon> rw;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimatorIK(int layerIndex) override;
    void WeaponEquipped(QRV::Weapon* weapon);

private:
    engine::Subscription weapon_, ranged_;
};
