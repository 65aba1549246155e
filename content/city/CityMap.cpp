/*
 * Creates the city under a root object, bakes its navigation mesh and reports the running scene as
 * JSON. Generate stores the layout and the cache name on the component and has the scene objects
 * built from that layout; Awake then bakes with the stored name. DumpState joins the stored layout
 * and bake results with live counts looked up in the scene at the moment of the call.
 */
#include "content/city/CityMap.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "city/DestroyablePedestrian.h"
#include "city/DestroyableTrafficCar.h"
#include "city/TrafficLights.h"
#include "city/WantedLevelManager.h"
#include "city/HumanoidAi.h"
#include "city/MechEnemyAi.h"
#include "core/LocalGameManager.h"
#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/device/Application.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/storage/File.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficSpawner.h"

namespace content::city {

namespace {

// Adds the live counts to the dump. A missing spawner, traffic manager or scene manager gives 0
// instead of a missing key, so readers find the same keys in each dump.
void AddStreetLife(nlohmann::json& out) {
    // A wreck is active only while it stands in its car's place.
    const auto wrecks = engine::FindObjectsOfType<DestroyableTrafficCar>().size();
    int dead = 0;
    for (const DestroyablePedestrian* pedestrian : engine::FindObjectsOfType<DestroyablePedestrian>())
        if (pedestrian->isKilled) ++dead;
    const traffic::TrafficSpawner* spawner = engine::FindObjectOfType<traffic::TrafficSpawner>();
    const traffic::TrafficManager* manager = traffic::TrafficManager::instance.get();
    out["liveCars"] = spawner ? spawner->LiveCars() : 0;
    out["livePedestrians"] = manager ? manager->liveCivilians() : 0;
    out["wrecks"] = wrecks;
    out["deadPedestrians"] = dead;
    int liveEnemies = 0;
    for (const HumanoidAi* enemy : engine::FindObjectsOfType<HumanoidAi>())
        if (!enemy->isDead) ++liveEnemies;
    out["liveEnemies"] = liveEnemies;
    int liveMechs = 0;
    // Other model types share this component, so the type is checked as well as isAlive.
    for (const MechEnemyAi* mech : engine::FindObjectsOfType<MechEnemyAi>())
        if (mech->modelType == MechEnemyAi::ModelType::mech && mech->isAlive) ++liveMechs;
    out["liveMechs"] = liveMechs;
    const LocalGameManager* scene = LocalGameManager::instance.get();
    out["totalEnemiesKilled"] = scene ? scene->totalEnemiesKilled : 0;
}

}  // namespace

// The agent radius spans exactly one cell, so a change to either number alters how finely
// clearance around obstacles is resolved.
engine::NavMeshBuildSettings CityMap::NavigationSettings() {
    engine::NavMeshBuildSettings s;
    s.cellSize = 0.5f;
    s.cellHeight = 0.2f;
    s.agentRadius = 0.5f;
    return s;
}

// The component has to hold its cache name before Awake reads it. Build works from the component's
// own copy of the layout, the same one DumpState later hashes and counts.
CityMap& CityMap::Generate(engine::GameObject& root, const CitySettings& settings, std::string cacheName) {
    auto* map = root.AddComponent<CityMap>();
    map->navigationCacheName = std::move(cacheName);
    map->layout = CityGenerator::Generate(settings);
    CityBuilder::Build(map->layout, settings, root.transform());
    return *map;
}

// Uses the constant kNavigationCacheName, so for a map generated with another cacheName this is
// not the file Awake bakes with.
std::string CityMap::NavigationCacheFile() {
    return engine::Path::Combine(engine::Application::persistentDataPath(), kNavigationCacheName);
}

void CityMap::Awake() {
    navigationBaked = engine::NavMesh::Build(
        NavigationSettings(), engine::Path::Combine(engine::Application::persistentDataPath(), navigationCacheName));
    // The cache flag belongs to the build just made, so it is read after Build and only if that
    // succeeded; a failed bake leaves both flags false.
    navigationFromCache = navigationBaked && engine::NavWorld::Get().loadedFromCache();
}

nlohmann::json CityMap::DumpState() const {
    // Sixteen hex digits plus the terminating zero. The hash goes out as zero-padded text because
    // many JSON readers hold numbers as doubles, which are exact only up to 2^53.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(layout.Hash()));
    std::map<std::string, int> counts;
    // A point kind with no points gets no entry here, while the totals set below appear even when
    // they are 0.
    for (const CityPoint& p : layout.points) ++counts[p.kind];
    counts["Building"] = static_cast<int>(layout.buildings.size());
    counts["Block"] = static_cast<int>(layout.blocks.size());
    counts["Intersection"] = static_cast<int>(layout.intersections.size());
    counts["LaneNode"] = static_cast<int>(layout.laneNodes.size());
    counts["PedestrianWaypoint"] = static_cast<int>(layout.pedestrianWaypoints.size());
    counts["QuestAnchor"] = static_cast<int>(layout.anchors.size());
    nlohmann::json out{{"seed", layout.seed},
                       {"layoutHash", hash},
                       {"navigationBaked", navigationBaked},
                       {"navigationFromCache", navigationFromCache},
                       {"counts", counts},
                       {"capacities",
                        {{"trafficCars", layout.trafficCarCapacity},
                         {"pedestrians", layout.pedestrianCapacity},
                         {"enemies", layout.enemyCapacity},
                         {"police", layout.policeCapacity}}},
                       {"player", nullptr}};
    AddStreetLife(out);
    // Heads are grouped by their current phase, so the counts add up to the number of heads found.
    std::map<std::string, int> signals;
    for (const TrafficLights* head : engine::FindObjectsOfType<TrafficLights>()) ++signals[head->Phase()];
    out["signals"] = signals;
    // update merges at the top level and replaces keys that already exist, so a key in the wanted
    // dump wins over one set above.
    if (const WantedLevelManager* wanted = WantedLevelManager::instance.get()) out.update(wanted->DumpState());
    // Without a tagged player the entry keeps the null set above; otherwise it becomes an array of
    // x, y and z.
    if (engine::GameObject* player = engine::GameObject::FindWithTag(TQConstants::PLAYER_TAG)) {
        const engine::Vector3 p = player->transform().position();
        out["player"] = {p.x, p.y, p.z};
    }
    return out;
}

}  // namespace content::city
