/*
 * Replaces any preset waypoints with the road's children, so child order alone sets the route.
 */
#include "city/WayRoad.h"
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

void WayRoad::Start() {
    waypoints.clear();
    for (engine::Transform* child : transform().children()) {
        waypoints.emplace_back(child);
        child->gameObject().SetTag(kWayTag);
    }
}
