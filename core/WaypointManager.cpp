/*
 * Takes a single snapshot, so waypoints created after Start are not added.
 */
#include "core/WaypointManager.h"

#include "engine/core/ObjectApi.h"

void WaypointManager::Start() {
    Waypoints.clear();
    for (Waypoint* w : engine::FindObjectsOfType<Waypoint>()) Waypoints.emplace_back(w);
}
