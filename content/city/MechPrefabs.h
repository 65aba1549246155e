#pragma once
// The city's heavy enemies (prefabs of content/city).
namespace engine {
class Transform;
}

namespace content::city {

struct CityLayout;

inline constexpr const char* kMechPrefab = "Mech";
inline constexpr const char* kMechShellPrefab = "MechShell";
inline constexpr const char* kAntiAircraftGunPrefab = "AntiAircraftGun";

// The anti-aircraft gun on the airfield's gun stand, tracking the plane, and a mech on the airfield that
// comes for the hero.
void PlaceHeavyEnemies(const CityLayout& layout, engine::Transform& hero);

}  // namespace content::city
