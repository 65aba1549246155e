/*
 * Keeps one agent's wishes (destination, arrival, a target still to be requested) and answers
 * questions about its walk from the crowd's live record. Enabling hands the agent to NavWorld, and
 * crowdIndex then ties the two together; a negative index means it is not in the crowd.
 * SetDestination only notes the target and raises wantsTarget, so the path stays pending until
 * that flag drops and the crowd's own request has finished.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavInternal.h"
#include "engine/nav/NavWorld.h"

namespace engine {
namespace {

// Fetched anew for each question, so no pointer into the crowd outlives a Warp or Clear. Null
// covers an agent outside the crowd, no world and a world without a crowd; callers turn it into
// false, zero or an empty list.
const dtCrowdAgent* CrowdAgent(const NavMeshAgent& a) {
    if (a.crowdIndex < 0) return nullptr;
    NavWorld* nav = NavWorld::Find();
    if (!nav || !nav->impl().crowd) return nullptr;
    return nav->impl().crowd->getAgent(a.crowdIndex);
}

bool Requesting(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

void NavMeshAgent::OnEnable() { NavWorld::Get().AddAgent(*this); }

void NavMeshAgent::OnDisable() {
    if (NavWorld* nav = NavWorld::Find()) nav->RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) {
        Debug::LogError("[nav] \"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    destination_ = target;
    hasDestination = true;
    arrived = false;
    // Nothing is asked of the crowd here; until this flag is lowered, pathPending answers true and
    // any older path is hidden.
    wantsTarget = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasDestination = false;
    wantsTarget = false;
    arrived = false;
    // Clearing the flags alone would leave the crowd steering towards the old target.
    if (crowdIndex >= 0)
        if (NavWorld* nav = NavWorld::Find()) nav->impl().crowd->resetMoveTarget(crowdIndex);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavWorld* nav = NavWorld::Find();
    // The old slot must be given up before AddAgent, or the crowd would hold this agent twice. The
    // index then tells whether joining again worked, which is the result.
    if (nav && crowdIndex >= 0) nav->impl().crowd->removeAgent(crowdIndex);
    crowdIndex = -1;
    transform().SetPosition(position);
    if (nav) nav->AddAgent(*this);
    // The path starts again from the new place.
    wantsTarget = hasDestination && !arrived;
    return crowdIndex >= 0;
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag && hasDestination && !pathPending() && ag->targetState != DT_CROWDAGENT_TARGET_FAILED;
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag && hasDestination && (wantsTarget || Requesting(*ag));
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    if (!ag || !hasDestination || ag->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::PathInvalid;
    // Arrival is tested before the partial flag, so an agent that has arrived reports a complete
    // path.
    if (arrived) return NavMeshPathStatus::PathComplete;
    return ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavMeshAgent::remainingDistance() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    if (!ag || !hasDestination) return 0.0f;
    if (pathPending()) return Mathf::Infinity;
    const Vector3 pos = fromDt(ag->npos);
    if (arrived || ag->ncorners == 0) return Vector3::Distance(pos, destination_);
    float total = 0.0f;
    Vector3 from = pos;
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vector3 c = fromDt(&ag->cornerVerts[i * 3]);
        total += Vector3::Distance(from, c);
        from = c;
    }
    // The corner list is short and may end before the target; without the end flag the rest is
    // added as a straight line. With corners 3 m and then 4 m on and the target 5 m further, the
    // answer is 12.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) total += Vector3::Distance(from, fromDt(ag->targetPos));
    return total;
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    std::vector<Vector3> out;
    const dtCrowdAgent* ag = CrowdAgent(*this);
    if (!ag || !hasDestination || pathPending()) return out;
    out.push_back(fromDt(ag->npos));
    for (int i = 0; i < ag->ncorners; ++i) out.push_back(fromDt(&ag->cornerVerts[i * 3]));
    return out;
}

Vector3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag ? fromDt(ag->vel) : Vector3::zero;
}

Vector3 NavMeshAgent::nextPosition() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    return ag ? fromDt(ag->npos) : transform().position();
}

bool NavMeshAgent::isOnNavMesh() const {
    const dtCrowdAgent* ag = CrowdAgent(*this);
    // An index alone is not enough: an agent the crowd could not place, or one crossing an
    // off-mesh link, is in another state and answers false.
    return ag && ag->active && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

}  // namespace engine
