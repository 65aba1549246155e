#pragma once
// Places `pedestriansToSpawn` copies of random templates on random waypoints of its graph (its children but
// the last), one per frame, under `pedParent`.
// Choice: a spawner without waypoint children or templates spawns nothing, with a log line.
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PedestrianWaypoint;

class PedestrianSpawner : public engine::MonoBehaviour {
public:
    std::vector<engine::Prefab> pedestrianTemplates;
    int pedestriansToSpawn = 0;
    engine::Ref<engine::Transform> pedParent;
    std::string spawnParentTag = "PedParent";

    void Start() override;
    void ResetPedestrain(engine::GameObject& pedestrian);
    // The child index a pedestrian starts at: uniform over 0 .. count − 2 (0 with a single child).
    static int StartIndex(int childCount);

private:
    engine::Coroutine Spawn();
    PedestrianWaypoint* PickWaypoint();
};
