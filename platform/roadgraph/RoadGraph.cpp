/*
 * Builds an undirected weighted graph from JSON and searches it by lowest total cost. Nodes are
 * known by their index in adding order, and `edges_` holds one neighbour list per node at the same
 * index. Parsing adds the nodes first, then resolves the edges' text ids to indexes, so an edge
 * can name any accepted node. Bad entries are skipped one by one and the rest of the graph stays
 * usable.
 */
#include "platform/roadgraph/RoadGraph.h"

#include <algorithm>
#include <limits>
#include <queue>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform::roadgraph {

namespace {

// A value of the wrong type, such as a number written as text, counts as missing and gives the
// fallback.
float Number(const nlohmann::json& doc, const char* key, float fallback) {
    return doc.contains(key) && doc[key].is_number() ? doc[key].get<float>() : fallback;
}

}  // namespace

RoadGraph RoadGraph::Parse(std::string_view text, const std::string& source) {
    RoadGraph graph;
    // With exceptions turned off, a syntax error yields a discarded value, which fails the object
    // check below just as a top-level array does.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Debug::LogError("[roadgraph] " + source + " does not parse; no road graph");
        return graph;
    }
    if (doc.contains("nodes") && doc["nodes"].is_array())
        for (const auto& n : doc["nodes"]) {
            if (!n.is_object() || !n.contains("id") || !n["id"].is_string()) {
                engine::Debug::LogWarning("[roadgraph] " + source + ": a node without an id is left out");
                continue;
            }
            const std::string id = n["id"].get<std::string>();
            if (graph.FindNode(id) >= 0) {
                engine::Debug::LogWarning("[roadgraph] " + source + ": node \"" + id + "\" twice; the second is left out");
                continue;
            }
            graph.AddNode(id, {Number(n, "x", 0.0f), Number(n, "y", 0.0f), Number(n, "z", 0.0f)});
        }
    if (doc.contains("edges") && doc["edges"].is_array())
        for (const auto& e : doc["edges"]) {
            const auto id = [&](const char* key) {
                return e.is_object() && e.contains(key) && e[key].is_string() ? e[key].get<std::string>() : std::string();
            };
            const int from = graph.FindNode(id("from"));
            const int to = graph.FindNode(id("to"));
            if (from < 0 || to < 0) {
                engine::Debug::LogWarning("[roadgraph] " + source + ": edge \"" + id("from") + "\"-\"" + id("to") +
                                          "\" names an unknown node; left out");
                continue;
            }
            // Positions (0, 0, 0) and (3, 0, 4) give a default cost of 5.
            const float straight = engine::Vector3::Distance(graph.node(from).position, graph.node(to).position);
            // Both indexes are known to be valid here, so a refusal can only come from the cost.
            if (!graph.AddEdge(from, to, Number(e, "cost", straight)))
                engine::Debug::LogWarning("[roadgraph] " + source + ": edge \"" + id("from") + "\"-\"" + id("to") +
                                          "\" has a negative cost; left out");
        }
    return graph;
}

int RoadGraph::AddNode(std::string id, const engine::Vector3& position) {
    nodes_.push_back({std::move(id), position});
    // Every node needs its own neighbour list, even an empty one, because the searches index both
    // vectors alike.
    edges_.emplace_back();
    return nodeCount() - 1;
}

bool RoadGraph::AddEdge(int from, int to, float cost) {
    // Written as a negated comparison so that NaN is refused too; the search relies on costs that
    // are not negative.
    if (from < 0 || to < 0 || from >= nodeCount() || to >= nodeCount() || !(cost >= 0.0f)) return false;
    edges_[static_cast<std::size_t>(from)].push_back({to, cost});
    // An edge from a node to itself is stored once, not twice.
    if (from != to) edges_[static_cast<std::size_t>(to)].push_back({from, cost});
    return true;
}

int RoadGraph::FindNode(const std::string& id) const {
    for (int i = 0; i < nodeCount(); ++i)
        if (nodes_[static_cast<std::size_t>(i)].id == id) return i;
    return -1;
}

std::vector<int> RoadGraph::ShortestPath(int from, int to) const {
    const int n = nodeCount();
    if (from < 0 || to < 0 || from >= n || to >= n) return {};
    std::vector<float> distance(static_cast<std::size_t>(n), std::numeric_limits<float>::infinity());
    std::vector<int> previous(static_cast<std::size_t>(n), -1);
    using Entry = std::pair<float, int>;
    // `std::greater` turns the queue around so the smallest distance comes out first; equal
    // distances come out by lower node index.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[static_cast<std::size_t>(from)] = 0.0f;
    open.push({0.0f, from});
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        // Improved nodes are pushed again rather than updated, so old entries must be skipped.
        // With a-b costing 10, a-c 2 and c-b 3, b is queued at 10 and then at 5; if the search
        // goes on past b, the entry of 10 is dropped because 10 > 5.
        if (d > distance[static_cast<std::size_t>(at)]) continue;
        // As no cost is negative, a node's distance is final once it is taken from the queue, so
        // the search can end here.
        if (at == to) break;
        for (const Edge& edge : edges_[static_cast<std::size_t>(at)]) {
            const float next = d + edge.cost;
            if (next < distance[static_cast<std::size_t>(edge.to)]) {
                distance[static_cast<std::size_t>(edge.to)] = next;
                previous[static_cast<std::size_t>(edge.to)] = at;
                open.push({next, edge.to});
            }
        }
    }
    if (distance[static_cast<std::size_t>(to)] == std::numeric_limits<float>::infinity()) return {};
    std::vector<int> path;
    // The start's `previous` stays -1, which ends the walk back. When `from` equals `to`, the path
    // is that single node.
    for (int at = to; at != -1; at = previous[static_cast<std::size_t>(at)]) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace platform::roadgraph
