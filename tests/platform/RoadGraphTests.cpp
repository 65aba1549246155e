// The road-network graph stand-in: shortest paths by edge cost in order, and what a bad graph file leaves out.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/roadgraph/RoadGraph.h"
#include "tests/engine/testing/World.h"

namespace {

using platform::roadgraph::RoadGraph;

// Turns the node indices that ShortestPath returns into ids, so that expected paths can be written
// by name. No route is an empty path and gives an empty list.
std::vector<std::string> Ids(const RoadGraph& graph, const std::vector<int>& path) {
    std::vector<std::string> ids;
    for (int i : path) ids.push_back(graph.node(i).id);
    return ids;
}

TEST(RoadGraphTest, ShortestPathFollowsTheCheapestEdgesInOrder) {
    engine::testing::World world;
    // a-b-c along the top is cheap; the straight a-c edge costs more than the detour.
    const RoadGraph graph = RoadGraph::Parse(R"({
        "nodes": [{"id": "a", "x": 0, "z": 0}, {"id": "b", "x": 10, "z": 5}, {"id": "c", "x": 20, "z": 0},
                  {"id": "d", "x": 30, "z": 0}, {"id": "island", "x": 99, "z": 99}],
        "edges": [{"from": "a", "to": "b", "cost": 3}, {"from": "b", "to": "c", "cost": 3},
                  {"from": "a", "to": "c", "cost": 10}, {"from": "c", "to": "d"}]})",
                                             "test");
    ASSERT_EQ(graph.nodeCount(), 5);
    struct Case {
        const char *from, *to;
        std::vector<std::string> path;
    };
    // The edge from c to d has no cost, so it counts as its length, 10 (x 20 to 30). From a to d
    // the way over b costs 3 + 3 + 10 = 16 and the direct a-c edge 10 + 10 = 20, so b must be in
    // the path.
    const Case cases[] = {
        {"a", "d", {"a", "b", "c", "d"}},
        {"d", "a", {"d", "c", "b", "a"}},  // edges go both ways
        {"b", "b", {"b"}},
        {"a", "island", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(graph, graph.ShortestPath(graph.FindNode(c.from), graph.FindNode(c.to))), c.path)
            << c.from << " to " << c.to;
    // The graph has indices 0 to 4, so -1 and 17 lie outside at either end. Both must give an
    // empty path and not be used as an index.
    EXPECT_TRUE(graph.ShortestPath(-1, 0).empty());
    EXPECT_TRUE(graph.ShortestPath(0, 17).empty());
}

TEST(RoadGraphTest, BadEntriesAreLoggedAndLeftOut) {
    engine::testing::World world;
    // Kept nodes are numbered without gaps: the first "a" is 0 and "b" is 1, though "b" is the
    // fourth entry. The edges fail in turn on an unknown end, a negative cost and a missing "to".
    const RoadGraph graph = RoadGraph::Parse(R"({
        "nodes": [{"id": "a", "x": 0}, {"x": 4}, {"id": "a", "x": 9}, {"id": "b", "x": "far", "z": 3}, 7],
        "edges": [{"from": "a", "to": "ghost"}, {"from": "a", "to": "b", "cost": -2}, {"from": "a"},
                  {"from": "a", "to": "b"}]})",
                                             "test");
    ASSERT_EQ(graph.nodeCount(), 2) << "no id, a second \"a\" and a non-object are left out";
    EXPECT_EQ(graph.node(1).position, engine::Vector3(0, 0, 3)) << "an ill-typed coordinate keeps 0";
    // This has to be an ASSERT, because the next check reads element 0.
    ASSERT_EQ(graph.edgesOf(0).size(), 1u) << "only the last edge is sound";
    // Node a is at (0, 0, 0) and b at (0, 0, 3), which makes the distance 3.
    EXPECT_FLOAT_EQ(graph.edgesOf(0)[0].cost, 3.0f) << "a missing cost is the straight-line distance";
    EXPECT_TRUE(engine::Debug::CapturedContains("unknown node"));
    EXPECT_TRUE(engine::Debug::CapturedContains("negative cost"));

    for (const char* broken : {"{\"nodes\": [", "[1, 2]", ""}) {
        const RoadGraph none = RoadGraph::Parse(broken, "broken.json");
        EXPECT_EQ(none.nodeCount(), 0) << broken;
    }
    EXPECT_TRUE(engine::Debug::CapturedContains("broken.json does not parse"));
}

}  // namespace
