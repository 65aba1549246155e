/*
 * Places the traffic and street prop objects and hands them their data. `WireTraffic` clamps the
 * settings to the layout, then fills a placed spawner with lanes, limits, prefab templates and a
 * ready-made pedestrian pool. `PlaceStreetProps` does the like for the props and the points where
 * they may stand. The prefabs for the three managing objects are registered at the bottom as bare
 * components, so their fields hold nothing from the settings or the layout until these functions
 * have run.
 */
#include <string>

#include "city/AliveCityManager.h"
#include "content/ContentRegistry.h"
#include "content/core/PickupPrefabs.h"
#include "content/city/CityLayout.h"
#include "content/city/EnemyPrefabs.h"
#include "content/city/TrafficPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "hero/PlayerManager.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficSpawner.h"

namespace content::city {

using namespace engine;

// Entry i of both arrays comes from layout node i. Skipping or reordering nodes in one array alone
// would pair a position with another node's `next`.
std::shared_ptr<const traffic::TrafficLanes> LanesOf(const CityLayout& layout) {
    auto lanes = std::make_shared<traffic::TrafficLanes>();
    lanes->nodes.reserve(layout.laneNodes.size());
    lanes->next.reserve(layout.laneNodes.size());
    for (const LaneNode& node : layout.laneNodes) {
        lanes->nodes.push_back(node.position);
        lanes->next.push_back(node.next);
    }
    return lanes;
}

traffic::TrafficSpawner& WireTraffic(GameObject& camera, Transform& player, const CityLayout& layout,
                                     TrafficSettings settings, Transform& pedestrians, PlayerManager* playerManager) {
    // `settings` is a by-value copy, so the caller's numbers stay unclamped. This must come before
    // the first read below: with 110 pedestrians asked for and a capacity of 60, both the limit
    // and the pool become 60.
    settings.ClampTo(layout);
    GameObject& managerObject = Place("TrafficManager");
    auto* manager = managerObject.GetComponent<traffic::TrafficManager>();
    manager->player = &player;

    GameObject& spawnerObject = Place("TrafficSpawner", &camera.transform());
    auto* spawner = spawnerObject.GetComponent<traffic::TrafficSpawner>();
    spawner->lanes = LanesOf(layout);
    spawner->maxCars = settings.cars;
    spawner->carInterval = settings.carInterval;
    spawner->carsPerTick = settings.carsPerTick;
    spawner->minSpawnDistance = settings.minSpawnDistance;
    spawner->despawnDistance = settings.despawnDistance;
    spawner->maxPedestrians = settings.pedestrians;
    spawner->pedestrianInterval = settings.pedestrianInterval;
    spawner->navSampleDistance = settings.navSampleDistance;
    // A name without a registered prefab is skipped silently, so the template list may be shorter
    // than the name list, or empty.
    for (const char* name : kTrafficCarPrefabs)
        if (std::optional<Prefab> car = PrefabRegistry::Find(name)) spawner->carTemplates.push_back(*car);
    if (std::optional<Prefab> pickup = PrefabRegistry::Find(std::string(core::kHealthRefillerPrefab)))
        spawner->healthPickup = *pickup;
    else
        Debug::LogWarning("[city] no health pickup template: every third kill drops nothing");
    // The whole pool is placed here at once, in step with `maxPedestrians`. A negative count in
    // the document has become 0 by now, which matters because the cast would turn it into a huge
    // reservation.
    spawner->pedestrianPool.reserve(static_cast<std::size_t>(settings.pedestrians));
    for (int i = 0; i < settings.pedestrians; ++i)
        spawner->pedestrianPool.emplace_back(&Place(kPedestrianPrefab, &pedestrians, "Pedestrian " + std::to_string(i)));
    spawner->maxEnemies = settings.streetEnemies;
    spawner->enemyInterval = settings.streetEnemyInterval;
    if (std::optional<Prefab> enemy = PrefabRegistry::Find(kStreetGangsterPrefab)) spawner->enemyTemplates.push_back(*enemy);
    // Without a player manager only this link is left out; the spawner is wired in full either
    // way.
    if (playerManager) playerManager->trafficSpawner = &spawnerObject.transform();
    return *spawner;
}

void PlaceStreetProps(Transform& environment) {
    auto* props = Place("AliveCityManager").GetComponent<AliveCityManager>();
    for (const char* name : kStreetPropPrefabs)
        if (std::optional<Prefab> prop = PrefabRegistry::Find(name)) props->propTemplates.push_back(*prop);
    // The points are the direct children of one group, found by a path built from the street point
    // kind. If the group is missing, the props still get their templates but no places.
    if (Transform* points = environment.Find("CityPoints/" + std::string(kinds::kStreetPoint) + "Points"))
        for (int i = 0; i < points->childCount(); ++i) props->pointsToTransformAt.emplace_back(points->GetChild(i));
}

namespace {

// Runs during static initialisation; the returned value serves only to give the registrations an
// initialiser to run in.
const bool registered = [] {
    ContentRegistry::AddPrefab({"TrafficManager", [](GameObject& r) { r.AddComponent<traffic::TrafficManager>(); }});
    ContentRegistry::AddPrefab({"TrafficSpawner", [](GameObject& r) { r.AddComponent<traffic::TrafficSpawner>(); }});
    ContentRegistry::AddPrefab({"AliveCityManager", [](GameObject& r) { r.AddComponent<AliveCityManager>(); }});
    return true;
}();

}  // namespace
}  // namespace content::city
