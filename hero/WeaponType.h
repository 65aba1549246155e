#pragma once

namespace QRV {

enum class WeaponType { RangedWeapon = 0, MeleeWeapon = 1 };

}  // namespace QRV
