#pragma once
// The hero on foot and his camera, two registered prefabs that a scene places and wires together:
// - "Player": the hero's body, tagged "Player": capsule, rigid body, animator, controller, health (2000),
//   input reader, grounding guard, the ground abilities in the controller's order, and the street pickups'
//   collector with its shooter-kit inventory (a locked gun "UMP" and bat);
// - "HeroCamera": the orbit camera (tagged "MainCamera") with the CameraValues asset and its rope and glide
//   framing.
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace QRV {
class Rope;
}

namespace content::hero {

inline constexpr std::string_view kHeroPrefab = "Player";
inline constexpr std::string_view kHeroCameraPrefab = "HeroCamera";
inline constexpr float kHeroStartHealth = 2000.0f;

// Points the hero's input reader and controller at the camera, and the camera at the hero. Call before the
// first frame after placing both.
void WireHeroCamera(engine::GameObject& hero, engine::GameObject& camera);
// The rope line from a hand at `hand` (in the body's space), with its shot sound: a "RopeHook" and a "Rope"
// child of the body.
QRV::Rope* BuildRope(engine::GameObject& body, const engine::Vector3& hand);

}  // namespace content::hero
