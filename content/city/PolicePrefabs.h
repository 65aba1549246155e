#pragma once
// The police and the waypoint pedestrians (prefabs of content/city): the five police-car templates, the
// officer they let out, the spawn-point marker, the wheel model, the wanted-level manager with its HUD star
// row, the waypoint pedestrian and the wiring that connects the manager's handlers.
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PlayerManager;

namespace content::city {

struct CityLayout;

inline constexpr const char* kPoliceCarPrefabs[5] = {"PoliceCar1", "PoliceCar2", "PoliceCar3", "PoliceCar4",
                                                     "PoliceCar5"};
inline constexpr const char* kPoliceOfficerOnFootPrefab = "PoliceOfficerOnFoot";
inline constexpr const char* kWantedLevelManagerPrefab = "WantedLevelManager";
inline constexpr const char* kWantedStarsPrefab = "WantedStars";
inline constexpr const char* kWaypointPedestrianPrefab = "WaypointPedestrian";
inline constexpr const char* kPoliceTag = "Police";
inline constexpr const char* kPedestrianTag = "Pedestrian";

// Places the wanted-level manager with its wiring beside it, the star row under `hudCanvas`, the five templates
// and the spawn-point layer.
engine::GameObject& PlaceWantedLevel(engine::Transform& hudCanvas);

// Gives every switchable player of the manager a chase point (its own transform) and starts the chase on the
// current one.
void EquipPlayersForPolice(PlayerManager& players);

// Spawner graphs of the layout's pedestrian waypoints under `parent` with `pedestrians` waypoint pedestrians
// spread over them, and a crossing (manager and two triggers) at each of the layout's crossings.
void PlaceWaypointPedestrians(const CityLayout& layout, engine::Transform& parent, int pedestrians);

}  // namespace content::city
