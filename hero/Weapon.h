#pragma once
// A weapon the hero can hold: its kind, damage, animation set ("weaponId" on the animator), the shop's id of
// the item it stands for and its HUD icon. Base of the ranged and melee weapons.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Sprite.h"
#include "hero/WeaponType.h"

namespace QRV {

class Weapon : public engine::MonoBehaviour {
public:
    WeaponType weaponType = WeaponType::RangedWeapon;
    float damage = 0.0f;
    int weaponId = 1;
    std::string weaponIdShop = "W0";
    engine::ui::Sprite weaponImage;
};

}  // namespace QRV
