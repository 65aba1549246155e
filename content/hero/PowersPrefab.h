#pragma once
// The hero's powers: super kick, fire shield, fire balls, laser eyes, suit change, the web-throw placeholder
// and the tornado, in the controller's order after the guns; the pooled "FireBall"; and the HUD's power
// buttons with the shield and tornado meters ("PowerButtons", placed on the gameplay canvas).
#include <initializer_list>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}
namespace QRV {
class TaviroController;
}

namespace content::hero {

inline constexpr std::string_view kPowerButtonsPrefab = "PowerButtons";
inline constexpr std::string_view kFireBallPrefab = "FireBall";

// Call after the guns and the model: the tornado hides the body's "Model" child while it runs.
void AddPowers(engine::GameObject& body, QRV::TaviroController& controller);
// The suit change's materials from `figure` (the body's "Figure", built or rebuilt for a suit): every part in
// the torso's colour shares one material of the hero's own, which the suit textures tint, and the mask (when
// the figure has one) takes the mask textures. Call after AddPowers.
void BindSuitToFigure(engine::GameObject& body, engine::Transform& figure);
// Meters to the hero's shield and tornado; the ability buttons join the ones hidden off the ground. While the
// tornado runs its button gives way to "TornadoEnd" (the same press, which ends it) and the power row and
// `hiddenDuringTornado` (the weapon and flight buttons) hide.
void WirePowerButtons(engine::GameObject& hero, engine::GameObject& buttons,
                      std::initializer_list<engine::GameObject*> hiddenDuringTornado = {});

}  // namespace content::hero
