#pragma once
// The kit-based hero set's prefabs:
// - "KitCharacter": the kit character (motor, third-person input, kit health with its reset-on-death, gun-sound
//   player) carrying Climbing, RopeManager, WebThrow and GroundCheckerScript, its rope, wall sensor and web
//   throw point; the web template "KitWeb" (with its hit effect "KitWebHit") is set on it;
// - "KitTutorialCharacter": a kit character with TutorialRope and TutorialClimbing instead;
// - "KitCamera": the kit's third-person camera (tagged "MainCamera");
// - "KitHud": the set's buttons (rope, drop, jump, sprint, web) on a canvas named "KitHud";
// - "KitParkedCar": a parked car body tagged "TrafficCar" with its traffic-car health and wreck model.
#include <string_view>

namespace engine {
class GameObject;
}

namespace content::hero {

inline constexpr std::string_view kKitCharacterPrefab = "KitCharacter";
inline constexpr std::string_view kKitTutorialCharacterPrefab = "KitTutorialCharacter";
inline constexpr std::string_view kKitCameraPrefab = "KitCamera";
inline constexpr std::string_view kKitHudPrefab = "KitHud";
inline constexpr std::string_view kKitWebPrefab = "KitWeb";
inline constexpr std::string_view kKitParkedCarPrefab = "KitParkedCar";

// Points the character's input, rope, web and climbing at the camera and the camera at the character.
void WireKitCamera(engine::GameObject& character, engine::GameObject& camera);
// Binds the HUD's buttons to the character's set.
void WireKitHud(engine::GameObject& character, engine::GameObject& hud);

}  // namespace content::hero
