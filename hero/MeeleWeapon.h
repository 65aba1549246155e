#pragma once
// A bat or sword in the hero's hand: its blade's hitbox and the swing sound.
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "hero/Weapon.h"

namespace QRV {

class Hitbox;

class MeeleWeapon : public Weapon {
public:
    MeeleWeapon() { weaponType = WeaponType::MeleeWeapon; }

    engine::Ref<engine::AudioSource> audio;
    engine::Ref<Hitbox> hitbox;

    void EnableDistableTrigger(bool value);
};

}  // namespace QRV
