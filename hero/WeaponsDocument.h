#pragma once
// The designers' weapon values, the asset "hero/weapons" (assets/hero/weapons.json):
//
//   {"weapons": [{"weaponIdShop": "RF0", "name": "Rifle", "weaponType": 0, "weaponId": 1, "damage": 20,
//                 "icon": "rifle", "fireRate": 0.12, "magzineSize": 30, "currentAmmo": 30, "totalAmmo": 120,
//                 "infinityAmmo": false, "spread": 1, "range": 150, "numOfBulletsPerShot": 1,
//                 "raycastShoot": true, "bullet_Id": "bullet_Trail", "bulletSpeed": 1, "isFireWeapon": false,
//                 "ikSettings": {"righHandPosition": [x, y, z], "rightHandRotation": [x, y, z]},
//                 "recoilY": [[t, v], ...], "recoilZ": [[t, v], ...]}]}
//
// Every absent or ill-typed value keeps the weapon's default (ill-typed ones are logged); a missing or
// unparsable document, an ill-formed `ikSettings` or curve is logged and leaves those defaults.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"

namespace QRV {

class RangedWeapon;
struct IKSettings;

class WeaponsDocument {
public:
    static constexpr const char* kAsset = "hero/weapons";

    std::vector<nlohmann::json> entries;

    // The asset as loaded now; a missing or broken one gives no entries (logged).
    static WeaponsDocument Load();
    static WeaponsDocument Parse(std::string_view text, std::string_view source);

    // The entry with that shop id, or null.
    const nlohmann::json* Find(const std::string& weaponIdShop) const;
    // Writes the entry's values onto the weapon.
    static void Apply(const nlohmann::json& entry, RangedWeapon& weapon);
    static bool ReadCurve(const nlohmann::json& j, const char* key, engine::AnimationCurve& out);
    static bool ReadIK(const nlohmann::json& j, IKSettings& out);
};

}  // namespace QRV
