#pragma once
// The hero's close combat: bare-handed combos with four limb hitboxes, and the bat.
namespace engine {
class GameObject;
}
namespace QRV {
class TaviroController;
}

namespace content::hero {

// The fist and melee abilities in the controller's order (after the air, before the guns), with the hitboxes
// in front of the hero's hands and feet and the animator's attack and swing callbacks.
void AddCloseCombat(engine::GameObject& body, QRV::TaviroController& controller);
// The bat in the right hand, last in the weapon inventory (values from assets/hero/weapons.json). Call after
// the guns are added.
void AddMeleeWeapons(engine::GameObject& body);

}  // namespace content::hero
