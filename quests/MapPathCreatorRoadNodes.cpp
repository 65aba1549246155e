/*
 * Builds a road route between two transforms and draws it as a line. A coroutine repeats the work:
 * each end is matched to its closest road node, the graph gives a list of node indices, and
 * `UpdateLineRenderer` turns `m_Path` into points. `m_Path` outlives a round, so the last good
 * route stays drawn when a new one cannot be found. `graph` has to be set before any route can
 * appear.
 */
#include "quests/MapPathCreatorRoadNodes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/LineRenderer.h"
#include "platform/hudmarker/HudMarkerTarget.h"

using platform::roadgraph::RoadNode;

void MapPathCreator::Awake() {
    if (!instance) instance = this;
}

void MapPathCreator::OnDestroy() {
    // Only the registered object clears the pointer, so destroying a duplicate leaves the first
    // one in place.
    if (instance.get() == this) instance = nullptr;
}

void MapPathCreator::Start() {
    gNodes.clear();
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetWidth(tolerance, tolerance);
    if (!drawDebuggingPath) return;
    StartPathCalculation();
    if (target)
        if (auto* marker = target->gameObject().GetComponent<platform::hudmarker::HudMarkerTarget>())
            marker->SetEnabled(true);
}

void MapPathCreator::StartPathCalculation() { StartCoroutine("RouteRoutine", RouteRoutine()); }

engine::Coroutine MapPathCreator::RouteRoutine() {
    // The loop ends as soon as either transform is missing at a check; assigning one later needs
    // another `StartPathCalculation`.
    while (startingTransform && target) {
        CalculatePointsAndDrawPath(startingTransform->position(), target->position());
        co_await engine::WaitForSeconds(pathUpdateRate);
    }
}

void MapPathCreator::CalculatePointsAndDrawPath(const engine::Vector3& start, const engine::Vector3& end) {
    startingNode = GetNearestNode(start);
    endingNode = GetNearestNode(end);
    if (startingNode && endingNode && graph) {
        std::vector<int> path = graph->ShortestPath(startingNode->index, endingNode->index);
        // A result of fewer than two nodes, as when both ends share a node, draws no line and so
        // does not replace the old path.
        if (path.size() > 1) m_Path = std::move(path);
    }
    UpdateLineRenderer();
}

RoadNode* MapPathCreator::GetNearestNode(const engine::Vector3& position) {
    // `gNodes` is scratch space refilled by each query, so after a round it holds the candidates
    // for the end point. With no node inside the radius the result is null.
    gNodes.clear();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(position, overlapSphereRadius, sphereCastLayer,
                                                                           engine::QueryTriggerInteraction::Collide))
        if (collider && collider->gameObject().GetComponent<RoadNode>()) gNodes.emplace_back(&collider->transform());
    engine::Transform* nearest = GetNearestNodeFromList(gNodes, position);
    return nearest ? nearest->gameObject().GetComponent<RoadNode>() : nullptr;
}

engine::Transform* MapPathCreator::GetNearestNodeFromList(const std::vector<engine::Ref<engine::Transform>>& nodes,
                                                          const engine::Vector3& position) const {
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& node : nodes) {
        engine::Transform* t = node.get();
        if (!t) continue;
        const float d = engine::Vector3::Distance(t->position(), position);
        // The strict comparison keeps the earlier node on a tie: distances 12, 7, 7 pick the
        // second entry.
        if (!best || d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

void MapPathCreator::UpdateLineRenderer() {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    if (m_Path.empty() || !graph) {
        line->SetPositionCount(0);
        return;
    }
    line->SetEnabled(true);
    std::vector<engine::Vector3> points;
    points.reserve(m_Path.size());
    for (int index : m_Path) {
        // Skips indices the current graph does not have, which a path kept from a previous graph
        // could contain.
        if (index < 0 || index >= graph->nodeCount()) continue;
        const engine::Vector3& p = graph->node(index).position;
        points.emplace_back(p.x, kLineHeight, p.z);
    }
    // Points go in first because `Simplify` then thins what the line holds.
    line->SetPositions(std::move(points));
    line->Simplify(tolerance);
}

void MapPathCreator::ResetPath() {
    // Stops the route loop first, so it cannot refill the path. The line stays disabled until
    // `UpdateLineRenderer` next has a path to draw.
    StopAllCoroutines();
    gNodes.clear();
    m_Path.clear();
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetEnabled(false);
}
