#pragma once
// The street life of a generated city: traffic cars, pooled pedestrians and street props (prefabs of
// content/city), and the wiring that puts the traffic package's manager and spawner into a scene.
#include <memory>

#include "content/city/TrafficSettings.h"
#include "platform/traffic/TrafficLanes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace traffic {
class TrafficSpawner;
}
class PlayerManager;

namespace content::city {

struct CityLayout;

inline constexpr const char* kTrafficCarPrefabs[3] = {"TrafficCar", "TrafficTaxi", "TrafficVan"};
inline constexpr const char* kGangsterVanPrefab = "GangsterVan";
inline constexpr const char* kPedestrianPrefab = "Pedestrian";
inline constexpr const char* kStreetPropPrefabs[4] = {"StreetBarrel", "StreetBench", "StreetBin", "StreetHydrant"};
inline constexpr const char* kVehicleTag = "Vehicle";
inline constexpr const char* kHumanTag = "Human";

// The layout's lane graph as the traffic drives it.
std::shared_ptr<const traffic::TrafficLanes> LanesOf(const CityLayout& layout);

// Places the traffic manager (knowing `player`) and, under `camera`, the spawner with the lane graph, the car
// templates and a pool of `settings.pedestrians` inactive pedestrians under `pedestrians`. The settings are
// clamped to the layout first. The spawner becomes the `trafficSpawner` anchor of the player manager given.
traffic::TrafficSpawner& WireTraffic(engine::GameObject& camera, engine::Transform& player, const CityLayout& layout,
                                     TrafficSettings settings, engine::Transform& pedestrians,
                                     PlayerManager* playerManager);

// Places the props manager on the layout's street points (the "StreetPoint" markers under `environment`).
void PlaceStreetProps(engine::Transform& environment);

}  // namespace content::city
