// "QuestRoute": the route line to the quest target, one line on the minimap (seen by the map cameras, at the
// map's height) and one on the road, kept on the player and the active quest's location.
// "RoadRoute": the road-node route builder over the graph of the city's streets (assets/map/roadgraph.json),
// idle unless asked for; its nodes are trigger spheres on the road-node layer.
#include <memory>
#include <optional>
#include <string>

#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/storage/Resources.h"
#include "platform/roadgraph/RoadGraph.h"
#include "quests/DrawPathBasedOnPlayerAndQuestLocation.h"
#include "quests/MapPathCreatorRoadNodes.h"
#include "quests/mapPathCreator.h"

namespace content::quests {
namespace {

using namespace engine;

constexpr int kRoadNodeLayer = 10;
constexpr float kRoadLineHeight = 0.25f;

LineRenderer& Line(const char* name, Transform& parent, const Color& color) {
    auto* line = GameObject::Create(name, &parent)->AddComponent<LineRenderer>();
    line->SetColors(color, color);
    line->shadowCastingMode = ShadowCastingMode::Off;
    return *line;
}

const bool route = ContentRegistry::AddPrefab({"QuestRoute", [](GameObject& root) {
    auto* path = root.AddComponent<mapPathCreator>();
    path->minimapLineRenderer = &Line("MinimapLine", root.transform(), Color(0.2f, 0.9f, 1.0f, 1));
    path->onRoadLineRenderer = &Line("RoadLine", root.transform(), Color(0.2f, 0.9f, 1.0f, 0.7f));
    path->onRoadYPosition = kRoadLineHeight;
    path->onRoadLineWidth = 1.2f;
    auto* draw = root.AddComponent<DrawPathBasedOnPlayerAndQuestLocation>();
    draw->m_PathCreator = path;
}});

const bool roadRoute = ContentRegistry::AddPrefab({"RoadRoute", [](GameObject& root) {
    auto* builder = root.AddComponent<MapPathCreator>();
    builder->sphereCastLayer = 1 << kRoadNodeLayer;
    builder->lineRenderer = &Line("RoadNodeLine", root.transform(), Color(1.0f, 0.6f, 0.1f, 1));
    std::optional<std::string> text = Resources::LoadText("map/roadgraph.json");
    if (!text) {
        Debug::LogWarning("[map] no map/roadgraph.json; no road route");
        return;
    }
    auto graph = std::make_shared<platform::roadgraph::RoadGraph>(
        platform::roadgraph::RoadGraph::Parse(*text, "map/roadgraph.json"));
    GameObject* nodes = GameObject::Create("RoadNodes", &root.transform());
    for (int i = 0; i < graph->nodeCount(); ++i) {
        GameObject* go = GameObject::Create("Node " + graph->node(i).id, &nodes->transform());
        go->SetLayer(kRoadNodeLayer);
        go->transform().SetPosition(graph->node(i).position);
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(1.0f);
        go->AddComponent<platform::roadgraph::RoadNode>()->index = i;
    }
    builder->graph = std::move(graph);
}});

}  // namespace
}  // namespace content::quests
