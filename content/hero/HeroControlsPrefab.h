#pragma once
// The hero's own HUD and the scene helpers of the rope and the air, registered prefabs a scene places:
// - "HeroControls": a canvas with the rope button ("Rope"), the fly button ("FlyingInput"), the flight
//   controls (up and down on the "UpDown" axis, shown only in flight) and the health bar;
// - "PlayerManager": the active-player manager with the HUD and camera helpers of the rope and the wall;
// - "Tweener": the scene's tween driver;
// - "RopeCrate": a crate the rope drags; "ParkedBody": a parked car body tagged "TrafficCar".
#include <string_view>

namespace engine {
class GameObject;
}

namespace content::hero {

inline constexpr std::string_view kHeroControlsPrefab = "HeroControls";
inline constexpr std::string_view kTweenerPrefab = "Tweener";
inline constexpr std::string_view kRopeCratePrefab = "RopeCrate";
inline constexpr std::string_view kParkedBodyPrefab = "ParkedBody";

// Hands the controls to the hero's button switcher, flight ability and health bar, and the hero and his
// camera to the player manager. `groundButtons` (may be none) hold the on-foot buttons hidden in flight.
void WireHeroControls(engine::GameObject& hero, engine::GameObject& camera, engine::GameObject& controls,
                      engine::GameObject& playerManager, engine::GameObject* groundButtons);

}  // namespace content::hero
