#pragma once
// The hero's powers: super kick, fire shield, fire balls, laser eyes, suit change, the web-throw placeholder
// and the tornado, in the controller's order after the guns; the pooled "FireBall"; and the HUD's power
// buttons with the shield and tornado meters ("PowerButtons", placed on the gameplay canvas).
#include <string_view>

namespace engine {
class GameObject;
}
namespace QRV {
class TaviroController;
}

namespace content::hero {

inline constexpr std::string_view kPowerButtonsPrefab = "PowerButtons";
inline constexpr std::string_view kFireBallPrefab = "FireBall";

// Call after the guns and the model: the tornado hides the body's "Model" child while it runs.
void AddPowers(engine::GameObject& body, QRV::TaviroController& controller);
// Meters to the hero's shield and tornado; the ability buttons join the ones hidden off the ground, the
// tornado's own button stays to end it.
void WirePowerButtons(engine::GameObject& hero, engine::GameObject& buttons);

}  // namespace content::hero
