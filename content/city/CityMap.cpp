#include "content/city/CityMap.h"

#include <cstdio>
#include <map>
#include <string>

#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"
#include "engine/storage/File.h"

namespace content::city {

engine::NavMeshBuildSettings CityMap::NavigationSettings() {
    engine::NavMeshBuildSettings s;
    s.cellSize = 0.5f;
    s.cellHeight = 0.2f;
    s.agentRadius = 0.5f;
    return s;
}

std::string CityMap::NavigationCacheFile() {
    return engine::Path::Combine(engine::Application::persistentDataPath(), kNavigationCacheName);
}

void CityMap::Awake() {
    navigationBaked = engine::NavMesh::Build(NavigationSettings(), NavigationCacheFile());
    navigationFromCache = navigationBaked && engine::NavWorld::Get().loadedFromCache();
}

nlohmann::json CityMap::DumpState() const {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(layout.Hash()));
    std::map<std::string, int> counts;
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
    if (engine::GameObject* player = engine::GameObject::FindWithTag(TQConstants::PLAYER_TAG)) {
        const engine::Vector3 p = player->transform().position();
        out["player"] = {p.x, p.y, p.z};
    }
    return out;
}

}  // namespace content::city
