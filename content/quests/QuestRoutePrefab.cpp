// "QuestRoute": the route line to the quest target, one line on the minimap (seen by the map cameras, at the
// map's height) and one on the road, kept on the player and the active quest's location.
// "RoadRoute": the road-node route builder, idle unless asked for; the city gives it the graph of its streets
// (content/quests/CityRoadGraph.h), whose nodes are trigger spheres on the road-node layer.

#include "content/ContentRegistry.h"
#include "content/quests/CityRoadGraph.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "quests/DrawPathBasedOnPlayerAndQuestLocation.h"
#include "quests/MapPathCreatorRoadNodes.h"
#include "quests/mapPathCreator.h"

namespace content::quests {
namespace {

using namespace engine;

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
}});

}  // namespace
}  // namespace content::quests
