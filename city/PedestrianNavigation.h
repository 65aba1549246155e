#pragma once
// Moves a waypoint pedestrian along its graph: a random walking direction at start, then, each time the
// destination is reached, sometimes a side branch, otherwise the next waypoint in its direction, turning back
// at the ends of a path.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class PedestrianController;
class PedestrianWaypoint;

class PedestrianNavigation : public engine::MonoBehaviour {
public:
    engine::Ref<PedestrianWaypoint> currentWaypoint;
    engine::Ref<PedestrianController> controller;
    int direction = 0;  // 0 along `nextWaypoint`, 1 along `previousWaypoint`

    struct Step {
        PedestrianWaypoint* waypoint = nullptr;
        int direction = 0;
    };
    // The waypoint after `from` for a walker in `direction`: a branch (number `branchPick` of them, wrapped)
    // when there are branches and `branchRoll` is at most the ratio; else along the path, turning at its ends.
    static Step Next(const PedestrianWaypoint& from, int direction, float branchRoll, int branchPick);

    void Start() override;
    void Update() override;
    int GetDirection() const { return direction; }
};
