// The road-node graph built from the generated city's streets: it lies on each city's own roads, joins every
// intersection to its neighbours along the streets, and its designer settings fall back safely.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "content/city/CityGenerator.h"
#include "content/quests/CityRoadGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "quests/MapPathCreatorRoadNodes.h"
#include "tests/engine/testing/World.h"

namespace {

using content::city::CityLayout;
using content::city::CitySettings;
using content::quests::BuildCityRoadGraph;
using content::quests::RoadGraphSettings;
using platform::roadgraph::RoadGraph;

// The arguments pass through Clamp before Generate sees them, so the layout belongs to the clamped
// settings. Whatever Generate logs is captured and dropped, which needs the begin and end calls to
// stay paired around it.
CityLayout City(int seed, int blocksX, int blocksZ, float blockSize, int lanes) {
    CitySettings s;
    s.seed = seed;
    s.blocksX = blocksX;
    s.blocksZ = blocksZ;
    s.blockSize = blockSize;
    s.lanesPerDirection = lanes;
    s.Clamp();
    engine::Debug::BeginCapture();
    CityLayout layout = content::city::CityGenerator::Generate(s);
    engine::Debug::EndCapture();
    return layout;
}

// On a road surface or one of the crossings that part the streets from their intersections.
bool OnARoad(const CityLayout& layout, const engine::Vector3& p) {
    for (const auto& r : layout.roads)
        if (r.Contains(p.x, p.z)) return true;
    for (const auto& c : layout.crossings) {
        // Folding by 180 makes opposite directions equal: a yaw of 270 folds to 90 and counts as
        // turned, while 180 folds to 0 and does not. A turned crossing has its local x size lying
        // along world z, so the next line swaps the two half sizes.
        const bool turned = std::fabs(std::fmod(c.yaw, 180.0f)) > 45.0f;
        const float hx = (turned ? c.size.z : c.size.x) * 0.5f, hz = (turned ? c.size.x : c.size.z) * 0.5f;
        // The borders count as inside and the height is ignored, so a point exactly on a
        // crossing's edge is still on the road.
        if (std::fabs(p.x - c.center.x) <= hx && std::fabs(p.z - c.center.z) <= hz) return true;
    }
    return false;
}

// Adds the straight distances between neighbouring nodes of a path. The loop starts at 1, so an
// empty path and a path of one node both cost 0.
float PathCost(const RoadGraph& g, const std::vector<int>& path) {
    float cost = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i)
        cost += engine::Vector3::Distance(g.node(path[i - 1]).position, g.node(path[i]).position);
    return cost;
}

TEST(CityRoadGraphTest, EachCitysGraphFollowsItsOwnStreets) {
    // The two cities differ in seed, block counts, block size and lanes, so a graph that ignored
    // its layout could not fit both.
    const CityLayout cities[2] = {City(1, 6, 6, 60.0f, 2), City(9, 4, 3, 45.0f, 1)};
    RoadGraph graphs[2];
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        const CityLayout& layout = cities[c];
        // The graph is stored in the array and g refers to that stored copy, because both graphs
        // are needed again after the loop.
        const RoadGraph& g = graphs[c] = BuildCityRoadGraph(layout, RoadGraphSettings{});
        // Node 0 and the first intersection are used as starting points below, so an empty layout
        // has to stop the test here.
        ASSERT_FALSE(layout.intersections.empty());
        int streets = 0;
        // A road counts as a street when its long side is at least twice its short one; the
        // comparison adds 0 or 1. A piece of 60 by 12 counts, one of 14 by 12 does not.
        for (const auto& r : layout.roads) streets += std::max(r.width(), r.depth()) >= 2.0f * std::min(r.width(), r.depth());
        // Default settings put three nodes on each street, on top of one node per intersection. A
        // layout with 9 intersections and 12 streets would need 9 + 36 = 45.
        EXPECT_EQ(g.nodeCount(), static_cast<int>(layout.intersections.size()) + 3 * streets);
        for (int i = 0; i < g.nodeCount(); ++i) {
            EXPECT_TRUE(OnARoad(layout, g.node(i).position)) << g.node(i).id;
            for (const auto& e : g.edgesOf(i)) {
                // Two nodes can both lie on roads while the edge between them cuts across a block,
                // so the middle of the edge is checked as well.
                const engine::Vector3 mid = (g.node(i).position + g.node(e.to).position) * 0.5f;
                EXPECT_TRUE(OnARoad(layout, mid)) << g.node(i).id << "-" << g.node(e.to).id << " leaves the streets";
            }
            // An empty path stands for no route. Even the path from node 0 to itself must hold one
            // node, so the same bound works for i = 0.
            EXPECT_GE(g.ShortestPath(0, i).size(), 1u) << g.node(i).id << " cannot be reached";
        }
        // Between two intersections on one street line the route runs straight down it.
        const auto& xs = layout.intersections;
        // The index j serves both as an intersection and as a graph node, which holds only while
        // the graph numbers the intersections first and in layout order.
        for (std::size_t j = 1; j < xs.size(); ++j) {
            // Only intersections with the same z as the first share its street line. For the
            // others the straight distance would cut across blocks and could not equal the length
            // of the route.
            if (std::fabs(xs[j].center.z - xs[0].center.z) > 0.01f) continue;
            const std::vector<int> path = g.ShortestPath(0, static_cast<int>(j));
            ASSERT_GE(path.size(), 2u);
            EXPECT_NEAR(PathCost(g, path), engine::Vector3::Distance(xs[0].center, xs[j].center), 0.01f);
        }
    }
    // The graphs differ where the streets do: one city's nodes are not all on the other's roads.
    int offTheOthersRoads = 0;
    // Each node of the first city that misses the second city's roads adds 1. One is enough, since
    // two grids may well overlap in places.
    for (int i = 0; i < graphs[0].nodeCount(); ++i) offTheOthersRoads += !OnARoad(cities[1], graphs[0].node(i).position);
    EXPECT_GT(offTheOthersRoads, 0);
}

TEST(CityRoadGraphTest, NoNodesAlongTheStreetsJoinsTheIntersectionsDirectly) {
    const CityLayout layout = City(1, 3, 3, 60.0f, 2);
    RoadGraphSettings settings;
    // Zero is a valid setting and not a request for the default: no street nodes are added, and
    // the intersections must then be linked to each other or the reachability loop below fails.
    settings.nodesPerStreet = 0;
    const RoadGraph g = BuildCityRoadGraph(layout, settings);
    EXPECT_EQ(g.nodeCount(), static_cast<int>(layout.intersections.size()));
    for (int i = 0; i < g.nodeCount(); ++i) EXPECT_GE(g.ShortestPath(0, i).size(), 1u);
}

// The shipped settings give the city's route builder the graph and a node object for each node, so a route
// between two corners of the city runs over its own streets.
TEST(CityRoadGraphTest, TheCitysRouteBuilderRoutesBetweenItsCorners) {
    engine::testing::World world;
    const CityLayout layout = City(9, 4, 3, 45.0f, 1);
    engine::GameObject* go = engine::GameObject::Create("RoadRoute");
    auto* builder = go->AddComponent<MapPathCreator>();
    // The field is a bit mask while the constant is a layer index, hence the shift; index 3, for
    // instance, would give the mask 8.
    builder->sphereCastLayer = 1 << content::quests::kRoadNodeLayer;
    builder->lineRenderer = go->AddComponent<engine::LineRenderer>();
    content::quests::PlaceCityRoadGraph(*go, layout);
    // The graph is dereferenced from here on, so the test stops if placing it did not hand one to
    // the builder.
    ASSERT_TRUE(builder->graph);
    EXPECT_EQ(builder->graph->nodeCount(), BuildCityRoadGraph(layout, RoadGraphSettings{}).nodeCount());
    world.StepFrames(2);
    const engine::Vector3 from = layout.intersections.front().center, to = layout.intersections.back().center;
    builder->CalculatePointsAndDrawPath(from, to);
    ASSERT_GE(builder->m_Path.size(), 2u);
    // The route has to begin and end exactly on the requested points, which works because both are
    // intersection centres and these carry nodes.
    EXPECT_EQ(builder->graph->node(builder->m_Path.front()).position, from);
    EXPECT_EQ(builder->graph->node(builder->m_Path.back()).position, to);
    // On a grid the shortest way is the sum of the two axis distances. Corners 30 apart in x and
    // 40 in z give 70, where a straight line would give 50, so both detours and shortcuts show up.
    EXPECT_NEAR(PathCost(*builder->graph, builder->m_Path),
                std::fabs(to.x - from.x) + std::fabs(to.z - from.z), 0.05f) << "along the grid's streets";
}

TEST(CityRoadGraphTest, SettingsFallBackAndABadFileGivesNoGraph) {
    // No text stands for a missing file, no node count means that no settings may come back, and a
    // null logged text means that nothing may be logged.
    struct Case {
        const char* name;
        std::optional<std::string> text;
        std::optional<int> nodes;
        const char* logged;
    };
    // Text that is missing or unusable as a whole gives no settings at all. A single bad value
    // only falls back to 3 and logs the field's name, while an absent field falls back silently.
    // The last case also shows that a comment line before the object is accepted.
    for (const Case& c : {Case{"missing", std::nullopt, std::nullopt, "no road route"},
                          Case{"does not parse", std::string("{\"nodesPerStreet\": "), std::nullopt, "does not parse"},
                          Case{"not an object", std::string("[3]"), std::nullopt, "does not parse"},
                          Case{"absent field", std::string("{}"), 3, nullptr},
                          Case{"ill-typed", std::string("{\"nodesPerStreet\": \"many\"}"), 3, "nodesPerStreet"},
                          Case{"out of range", std::string("{\"nodesPerStreet\": -2}"), 3, "nodesPerStreet"},
                          Case{"set", std::string("// a comment\n{\"nodesPerStreet\": 5}"), 5, nullptr}}) {
        SCOPED_TRACE(c.name);
        engine::Debug::BeginCapture();
        const std::optional<RoadGraphSettings> settings = RoadGraphSettings::Parse(c.text);
        const auto lines = engine::Debug::EndCapture();
        // This has to hold before the count is compared: once both sides agree, a present settings
        // value also means that c.nodes can be dereferenced.
        ASSERT_EQ(settings.has_value(), c.nodes.has_value());
        if (settings) {
            EXPECT_EQ(settings->nodesPerStreet, *c.nodes);
        }
        bool found = false;
        // The check of c.logged comes first because find must not be given a null pointer.
        for (const auto& line : lines) found |= c.logged && line.text.find(c.logged) != std::string::npos;
        EXPECT_EQ(found, c.logged != nullptr);
        // With no expected text the comparison above holds whatever was logged, so silence needs
        // this check of its own.
        if (!c.logged) {
            EXPECT_TRUE(lines.empty());
        }
    }
}

}  // namespace
