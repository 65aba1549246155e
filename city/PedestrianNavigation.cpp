/*
 * Start picks a direction and sends the controller to the first waypoint. Update waits for the
 * controller's reachedDestination, draws the random numbers and lets Next choose; SetDestination
 * then clears the flag, so each arrival advances one waypoint. Next draws nothing itself, so equal
 * arguments give equal steps.
 */
#include "city/PedestrianNavigation.h"
#include "engine/core/Transform.h"

#include "city/PedestrianController.h"
#include "city/PedestrianWaypoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

PedestrianNavigation::Step PedestrianNavigation::Next(const PedestrianWaypoint& from, int direction, float branchRoll,
                                                      int branchPick) {
    if (!from.branches.empty() && branchRoll <= from.branchRatio) {
        // The remainder keeps the index in range: pick 5 among 3 branches takes number 2. A null
        // branch falls through to the path.
        const auto& branch = from.branches[static_cast<std::size_t>(branchPick) % from.branches.size()];
        if (branch) return {branch.get(), direction};
    }
    if (direction == 1) {
        if (from.previousWaypoint) return {from.previousWaypoint.get(), 1};
        // At the path's start the walker turns round and its direction flips to 0.
        return {from.nextWaypoint.get(), 0};
    }
    if (from.nextWaypoint) return {from.nextWaypoint.get(), 0};
    return {from.previousWaypoint.get(), 1};
}

void PedestrianNavigation::Start() {
    controller = GetComponent<PedestrianController>();
    direction = engine::Random::value() > 0.5f ? 1 : 0;
    if (controller && currentWaypoint) controller->SetDestination(currentWaypoint->GetPosition());
}

void PedestrianNavigation::Update() {
    if (!controller || !currentWaypoint || !controller->reachedDestination) return;
    const int branches = currentWaypoint->GetListLength();
    const float roll = engine::Random::value();
    const int pick = branches > 0 ? engine::Random::Range(0, branches) : 0;
    const Step step = Next(*currentWaypoint, direction, roll, pick);
    // A waypoint with no links yields null here, and Update then returns early from the next frame
    // on.
    currentWaypoint = step.waypoint;
    direction = step.direction;
    if (currentWaypoint) controller->SetDestination(currentWaypoint->GetPosition());
}
