/*
 * Keeps a navigation agent wandering between random points around its current position. Update
 * asks for a new point when the agent has no path or is near its goal; a failed pick leaves that
 * condition standing, so a later frame tries again.
 */
#include "platform/traffic/PedestrianWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"

namespace traffic {

void PedestrianWalker::Awake() {
    if (!agent) agent = gameObject().GetComponent<engine::NavMeshAgent>();
}

void PedestrianWalker::OnEnable() {
    if (agent) {
        agent->speed = walkSpeed;
        agent->isStopped = false;
    }
}

void PedestrianWalker::OnDisable() {
    if (agent && agent->isActiveAndEnabled()) agent->isStopped = true;
}

void PedestrianWalker::Update() {
    engine::NavMeshAgent* a = agent.get();
    // While a path is still being computed there is no settled distance to judge arrival by.
    if (!a || !a->isActiveAndEnabled() || !a->isOnNavMesh() || a->pathPending()) return;
    if (!a->hasPath() || a->remainingDistance() <= arriveDistance) PickDestination();
}

bool PedestrianWalker::PickDestination() {
    const int area = engine::NavAreas::IndexOf(kAreaName);
    // Area index 3 gives mask 8; an unknown area name falls back to all areas.
    const int mask = area >= 0 ? (1 << area) : engine::NavMesh::AllAreas;
    const engine::Vector2 offset = engine::Random::insideUnitCircle() * wanderRadius;
    const engine::Vector3 probe = transform().position() + engine::Vector3(offset.x, 0.0f, offset.y);
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(probe, hit, wanderRadius, mask)) return false;
    return agent->SetDestination(hit.position);
}

}  // namespace traffic
