#pragma once
// The city's cars with a purpose and the shooter kit's patrols (prefabs of content/city): "QuestCar" (a
// saloon a quest asks the player to take, with its highlight markers and quest trigger), "OfferedCar" (a car
// whose get-in opens the rewarded-video offer), "GunCar" (a car with a gun), "PoliceHelicopter" (the
// helicopter a rewarded video brings) and "PatrolEnemy" (a kit enemy that turns toward the player).
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
class GamePlayManager;

namespace content::city {

struct CityLayout;

inline constexpr const char* kQuestCarPrefab = "QuestCar";
inline constexpr const char* kOfferedCarPrefab = "OfferedCar";
inline constexpr const char* kGunCarPrefab = "GunCar";
inline constexpr const char* kPoliceHelicopterPrefab = "PoliceHelicopter";
inline constexpr const char* kPatrolEnemyPrefab = "PatrolEnemy";

// Places the plane on the airfield, the helicopter beside it, two offered cars and the gun car by the kerb
// down the road from `home`, three patrols ahead of the start and the car handler, fills the pause manager's
// cars to spawn and adds the reward buttons (free car, helicopter, free gun, an ad) to the HUD's pause menu.
void PlaceRewardVehicles(const CityLayout& layout, const engine::Vector3& home, engine::GameObject& hud,
                         GamePlayManager* pause);

}  // namespace content::city
