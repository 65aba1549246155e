#pragma once
// The walk round a car to its door: an ordered list of points, point 0 at the door.
// Choice: an empty set gives an empty walk (treated as already walked), not point 0 of nothing.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class VehicleWayPoints : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> wayPoints;
    int currentWayPointIndex = -1;  // not read

    // Index of the nearest point (the earlier on a tie), or -1 with no points or no hero.
    int GetNearestWayPointIndex(const engine::Transform* hero) const;
    // The points to walk from the hero to the door: back along the near side from points 1 and 2, on round
    // the far side from point 3 on, always ending at point 0.
    std::vector<engine::Ref<engine::Transform>> GetWayPointsToTraverse(const engine::Transform* hero) const;
};
