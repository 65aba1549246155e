/*
 * Turns the generated city's roads into a graph of nodes joined by edges that cost their distance,
 * and hands it to the route builder. PlaceCityRoadGraph drives the work: it reads the settings,
 * has BuildCityRoadGraph make the graph, then creates a trigger sphere for each node that carries
 * the node's index back into the graph. That index is the link throughout, so intersections go in
 * first and keep their layout index. Without a builder or usable settings nothing is placed.
 */
#include "content/quests/CityRoadGraph.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/Resources.h"
#include "quests/MapPathCreatorRoadNodes.h"

namespace content::quests {

namespace {

using engine::Vector3;
using platform::roadgraph::RoadGraph;

constexpr int kMaxNodesPerStreet = 20;

// The intersection a street runs into past its `end`, going `dir`: on the street's middle line, its square
// starting within a crossing's width of the end (the crossings lie between). -1 at the city's edge.
int IntersectionPast(const city::CityLayout& layout, const Vector3& end, const Vector3& dir) {
    constexpr float kGap = 8.0f;
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < layout.intersections.size(); ++i) {
        const city::Intersection& x = layout.intersections[i];
        const Vector3 d = x.center - end;
        const float ahead = Vector3::Dot(d, dir);
        const float aside = std::fabs(d.x * dir.z - d.z * dir.x);
        // The gap runs from the street's end to the near edge of the square, not to its centre.
        // Going +z from an end at z = 40, a centre at z = 50 with half size 6 gives ahead = 10 and
        // a gap of 4, which passes. The small negative tolerance keeps a square that touches the
        // end from being lost to rounding.
        if (aside > 0.5f || ahead - x.halfSize < -0.01f || ahead - x.halfSize > kGap) continue;
        if (best < 0 || ahead < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = ahead;
        }
    }
    return best;
}

}  // namespace

std::optional<RoadGraphSettings> RoadGraphSettings::Parse(const std::optional<std::string>& text) {
    if (!text) {
        engine::Debug::LogWarning(std::string("[map] no ") + kAsset + "; no road route");
        return std::nullopt;
    }
    const engine::json::ParsedDocument parsed = engine::json::ParseDocument(*text);
    if (!parsed.ok() || !parsed.document.is_object()) {
        engine::Debug::LogError(std::string("[map] ") + kAsset + " does not parse (" +
                                (parsed.ok() ? std::string("not an object") : parsed.problem) + "); no road route");
        return std::nullopt;
    }
    RoadGraphSettings settings;
    const auto it = parsed.document.find("nodesPerStreet");
    if (it != parsed.document.end()) {
        // The range is tested as long long before narrowing to int, so an oversized number keeps
        // the default instead of wrapping. 0 is valid: a street then joins its two intersections
        // directly.
        if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= kMaxNodesPerStreet)
            settings.nodesPerStreet = it->get<int>();
        else
            engine::Debug::LogWarning(std::string("[map] ") + kAsset + ": \"nodesPerStreet\" is not a whole number from 0 to " +
                                      std::to_string(kMaxNodesPerStreet) + ", using " + std::to_string(settings.nodesPerStreet));
    }
    return settings;
}

RoadGraph BuildCityRoadGraph(const city::CityLayout& layout, const RoadGraphSettings& settings) {
    RoadGraph graph;
    // These must be the first nodes and in layout order: IntersectionPast returns layout indices,
    // and the chains below use them unchanged as node indices.
    for (std::size_t i = 0; i < layout.intersections.size(); ++i)
        graph.AddNode("x" + std::to_string(i), layout.intersections[i].center);
    int street = 0;
    for (const city::Rect& road : layout.roads) {
        const bool alongZ = road.depth() >= road.width();
        const float length = alongZ ? road.depth() : road.width();
        const float width = alongZ ? road.width() : road.depth();
        // A 12 by 12 square gives 12 < 24 and is skipped, while 60 by 12 is kept. Skipped rects do
        // not advance `street`, so the numbers in the node ids stay consecutive.
        if (length < 2.0f * width) continue;  // an intersection's square
        const Vector3 c = road.center(0.0f);
        const Vector3 dir = alongZ ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
        const Vector3 first = c - dir * (length * 0.5f), last = c + dir * (length * 0.5f);
        // Nodes step from the intersection at one end to the one at the other, the street's own between.
        std::vector<int> chain;
        if (int x = IntersectionPast(layout, first, -dir); x >= 0) chain.push_back(x);
        for (int k = 0; k < settings.nodesPerStreet; ++k) {
            // With 3 nodes t is 0.25, 0.5 and 0.75, so a street 80 long gets them at 20, 40 and 60
            // and none on its ends.
            const float t = (static_cast<float>(k) + 1.0f) / (static_cast<float>(settings.nodesPerStreet) + 1.0f);
            chain.push_back(graph.AddNode("s" + std::to_string(street) + "_" + std::to_string(k), first + (last - first) * t));
        }
        if (int x = IntersectionPast(layout, last, dir); x >= 0) chain.push_back(x);
        // An end at the city's edge adds no intersection, so the chain can be short; with fewer
        // than two entries no edge is added.
        for (std::size_t k = 1; k < chain.size(); ++k)
            graph.AddEdge(chain[k - 1], chain[k],
                          Vector3::Distance(graph.node(chain[k - 1]).position, graph.node(chain[k]).position));
        ++street;
    }
    return graph;
}

void PlaceCityRoadGraph(engine::GameObject& roadRoute, const city::CityLayout& layout) {
    auto* builder = roadRoute.GetComponent<MapPathCreator>();
    if (!builder) return;
    const std::optional<RoadGraphSettings> settings = RoadGraphSettings::Parse(engine::Resources::LoadText(RoadGraphSettings::kAsset));
    if (!settings) return;
    auto graph = std::make_shared<RoadGraph>(BuildCityRoadGraph(layout, *settings));
    engine::GameObject* nodes = engine::GameObject::Create("RoadNodes", &roadRoute.transform());
    for (int i = 0; i < graph->nodeCount(); ++i) {
        engine::GameObject* go = engine::GameObject::Create("Node " + graph->node(i).id, &nodes->transform());
        go->SetLayer(kRoadNodeLayer);
        go->transform().SetPosition(graph->node(i).position);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(1.0f);
        go->AddComponent<platform::roadgraph::RoadNode>()->index = i;
    }
    // Handed over last, because the loop above still reads `graph`, which is empty after the move.
    builder->graph = std::move(graph);
}

}  // namespace content::quests
