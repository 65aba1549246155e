#pragma once
// The registry of every Waypoint marker in the loaded scenes, gathered when it starts.
#include <vector>

#include "core/Waypoint.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class WaypointManager : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<Waypoint>> Waypoints;

    void Start() override;
};
