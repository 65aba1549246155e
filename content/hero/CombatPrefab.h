#pragma once
// The hero's close combat: bare-handed combos with four limb hitboxes, and the bat.
namespace engine {
class GameObject;
class Transform;
}
namespace QRV {
class TaviroController;
}

namespace content::hero {

// The fist and melee abilities in the controller's order (after the air, before the guns), with the four limb
// hitboxes (in front of the body until BindHitboxesToFigure puts them on the bones) and the animator's attack
// and swing callbacks.
void AddCloseCombat(engine::GameObject& body, QRV::TaviroController& controller);
// The bat in the right hand, last in the weapon inventory (values from assets/hero/weapons.json). Call after
// the guns are added.
void AddMeleeWeapons(engine::GameObject& body);
// Puts the fist, foot and super-kick hitboxes on the hands and feet of `figure` (the body's "Figure", built or
// rebuilt for a suit), so the attack clips swing them. Call after the powers are added; a figure without those
// bones (a placeholder model) leaves them in front of the body, with a log line.
void BindHitboxesToFigure(engine::GameObject& body, engine::Transform& figure);

}  // namespace content::hero
