#pragma once
// The hero's guns and what they need around them:
// - AddWeapons (called by the hero prefab): a right-shoulder bone, the five guns of assets/hero/weapons.json
//   (rifle "RF0", pistol "PS0", shotgun "SG0", rocket launcher "RL0", SMG "SM0"), the shooter ability, the weapon
//   inventory and the HUD icon updater, bound to the controller's initialisation;
// - the pooled "bullet_Trail" tracer, "Rpg" rocket and "explosion" effect;
// - "TargetDummy": a practice target with a Health of 200 and a world-space health bar;
// - "WeaponButtons": the HUD weapon icon and the "NextWeapon" / "PreviousWeapon" buttons, placed under the
//   gameplay canvas and wired to the hero with WireWeaponButtons.
#include <string_view>

namespace engine {
class GameObject;
}
namespace QRV {
class TaviroController;
}

namespace content::hero {

inline constexpr std::string_view kTargetDummyPrefab = "TargetDummy";
inline constexpr std::string_view kWeaponButtonsPrefab = "WeaponButtons";
inline constexpr float kTargetDummyHealth = 200.0f;

void AddWeapons(engine::GameObject& body, QRV::TaviroController& controller);
// Binds the buttons to the hero's inventory and the icon to his HUD updater.
void WireWeaponButtons(engine::GameObject& hero, engine::GameObject& buttons);

}  // namespace content::hero
