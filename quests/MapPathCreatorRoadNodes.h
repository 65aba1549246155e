#pragma once
// `MapPathCreator`, the road-node route builder: every `pathUpdateRate` seconds it finds the road nodes near
// the start and the target, asks the road graph for the shortest path between them and draws it on its line
// at the minimap height, simplified. It runs only when `drawDebuggingPath` asks for it at start-up, or when
// `StartPathCalculation` is called. (The live route line is `mapPathCreator`, quests/mapPathCreator.h.)
//
// Choice recorded here: `GetNearestNode` takes the node nearest the queried position (the builder's own
// position would pick the same node for both ends). The nodes are trigger colliders, found whatever
// `Physics::queriesHitTriggers` says.
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/roadgraph/RoadGraph.h"

namespace engine {
class LineRenderer;
}

class MapPathCreator : public engine::MonoBehaviour {
public:
    static constexpr float kLineHeight = -120.0f;
    static inline engine::Ref<MapPathCreator> instance;

    std::shared_ptr<const platform::roadgraph::RoadGraph> graph;
    bool drawDebuggingPath = false;
    engine::Ref<engine::Transform> startingTransform;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> reachPoint;
    float overlapSphereRadius = 20.0f;
    float pathUpdateRate = 2.0f;
    int sphereCastLayer = ~0;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<int> m_Path;
    std::vector<engine::Ref<engine::Transform>> gNodes;
    float tolerance = 15.0f;
    engine::Ref<platform::roadgraph::RoadNode> startingNode;
    engine::Ref<platform::roadgraph::RoadNode> endingNode;
    bool canCalculatePath = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartPathCalculation();
    void CalculatePointsAndDrawPath(const engine::Vector3& start, const engine::Vector3& end);
    platform::roadgraph::RoadNode* GetNearestNode(const engine::Vector3& position);
    engine::Transform* GetNearestNodeFromList(const std::vector<engine::Ref<engine::Transform>>& nodes,
                                              const engine::Vector3& position) const;
    void UpdateLineRenderer();
    void ResetPath();

private:
    engine::Coroutine RouteRoutine();
};
