/*
 * Finds the point nearest the hero by a linear search and builds from it the list of points to
 * walk.
 */
#include "city/VehicleWayPoints.h"

#include "engine/math/Vector3.h"

int VehicleWayPoints::GetNearestWayPointIndex(const engine::Transform* hero) const {
    if (!hero || wayPoints.empty()) return -1;
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < wayPoints.size(); ++i) {
        const engine::Transform* point = wayPoints[i].get();
        if (!point) continue;
        const float d = engine::Vector3::Distance(point->position(), hero->position());
        // A negative `best` means no candidate yet, so the first usable point is taken at any
        // distance.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

std::vector<engine::Ref<engine::Transform>> VehicleWayPoints::GetWayPointsToTraverse(
    const engine::Transform* hero) const {
    std::vector<engine::Ref<engine::Transform>> walk;
    if (wayPoints.empty()) return walk;
    const int nearest = GetNearestWayPointIndex(hero);
    const int last = static_cast<int>(wayPoints.size()) - 1;
    // With points 0 to 4, nearest 2 walks 2, 1, 0 and nearest 3 walks 3, 4, 0. Nearest 0 or -1
    // takes neither branch and leaves point 0 alone.
    if (nearest == 1 || nearest == 2) {
        for (int i = nearest; i >= 1; --i) walk.push_back(wayPoints[static_cast<std::size_t>(i)]);
    } else if (nearest >= 3) {
        for (int i = nearest; i <= last; ++i) walk.push_back(wayPoints[static_cast<std::size_t>(i)]);
    }
    walk.push_back(wayPoints[0]);
    return walk;
}
