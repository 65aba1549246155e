#pragma once
// A waypoint of a hand-built pedestrian graph: links back and forth along its path, a walkable width across
// it and side branches taken with `branchRatio`.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class PedestrianWaypoint : public engine::MonoBehaviour {
public:
    engine::Ref<PedestrianWaypoint> previousWaypoint;
    engine::Ref<PedestrianWaypoint> nextWaypoint;
    float width = 2.0f;
    float branchRatio = 0.5f;
    std::vector<engine::Ref<PedestrianWaypoint>> branches;

    // A uniformly random point across the waypoint's width (along its right axis).
    engine::Vector3 GetPosition() const;
    int GetListLength() const { return static_cast<int>(branches.size()); }
};
