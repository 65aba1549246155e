#pragma once
// The boardable aeroplane and what goes with it (prefabs of content/city): "BoardableAeroplane" (the plane with
// its flight model, guns and bullet pool; not named "Aeroplane", which the city builder would put in place of the
// stand's marker), "PlaneTrigger" (the boarding area round its stand), "PlaneBullet" and "PlaneBulletImpact",
// "FlightCamera", and "FlightHud" (the get-in-plane button and mask, and the flight controls: stick, throttle,
// FIRE and BRAKE, with the boarding controller on its root).
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace content::city {

inline constexpr const char* kAeroplanePrefab = "BoardableAeroplane";
inline constexpr const char* kPlaneTriggerPrefab = "PlaneTrigger";
inline constexpr const char* kFlightHudPrefab = "FlightHud";
inline constexpr const char* kFlightCameraPrefab = "FlightCamera";

// Places the plane on its stand (facing `yaw`) inside its trigger, the flight camera and the flight HUD, and
// wires them to each other. Returns the plane.
engine::GameObject& PlacePlane(const engine::Vector3& stand, float yaw);

}  // namespace content::city
