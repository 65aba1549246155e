/*
 * Sets up a Detour crowd directly on the navigation world's mesh and steps it. The constructor
 * adds one agent per start and target pair and requests its move; Update advances the crowd and
 * copies the agents' positions out. The crowd uses the mesh without owning it, so the mesh must
 * outlive this object. Without a mesh there is no crowd, and Update does nothing.
 */
#include "bench/CrowdBaseline.h"

#include "engine/nav/NavInternal.h"
#include "engine/nav/NavWorld.h"

namespace engine {

struct CrowdBaselineState {
    CrowdPtr crowd;
    std::vector<Vector3> positions;
    int agents = 0;
};

CrowdBaseline::CrowdBaseline(const std::vector<Vector3>& starts, const std::vector<Vector3>& targets)
    : state_(std::make_unique<CrowdBaselineState>()) {
    NavWorldImpl& nav = NavWorld::Get().impl();
    if (!nav.mesh) return;
    state_->crowd.reset(dtAllocCrowd());
    state_->crowd->init(kCrowdMaxAgents, 2.0f, nav.mesh.get());
    const dtQueryFilter* filter = state_->crowd->getFilter(0);
    for (std::size_t i = 0; i < starts.size() && i < targets.size(); ++i) {
        dtCrowdAgentParams p{};
        p.radius = 0.5f;
        p.height = 2.0f;
        p.maxAcceleration = 8.0f;
        p.maxSpeed = 3.5f;
        p.collisionQueryRange = 6.0f;
        p.pathOptimizationRange = 15.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.separationWeight = 2.0f;
        const int idx = state_->crowd->addAgent(toDt(starts[i]), &p);
        if (idx < 0) continue;
        ++state_->agents;
        dtPolyRef ref = 0;
        Vector3 t;
        nav.query->findNearestPoly(toDt(targets[i]), kPathExtents, filter, &ref, &t.x);
        // With no polygon near the target, the agent stays in the crowd without a move request.
        if (ref) state_->crowd->requestMoveTarget(idx, ref, &t.x);
    }
    state_->positions.resize(static_cast<std::size_t>(state_->agents));
}

CrowdBaseline::~CrowdBaseline() = default;

void CrowdBaseline::Update(float dt) {
    if (!state_->crowd) return;
    state_->crowd->update(dt, nullptr);
    // Agents fill the crowd's slots from 0 and none is removed, so the count of agents also bounds
    // their indices.
    for (int i = 0; i < state_->agents; ++i) state_->positions[static_cast<std::size_t>(i)] = fromDt(state_->crowd->getAgent(i)->npos);
}

int CrowdBaseline::agentCount() const { return state_->agents; }

}  // namespace engine
