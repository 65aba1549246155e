#pragma once
// Stand-in of the road-network graph package: road nodes with weighted edges between them and the shortest
// path by edge cost (Dijkstra) as an ordered node list. Read from JSON:
//   {"nodes": [{"id": "a", "x": 0, "y": 0, "z": 0}, ...], "edges": [{"from": "a", "to": "b", "cost": 12}, ...]}
// Edges go both ways; a missing cost is the straight-line distance. A node without an id, a duplicate id, an
// edge to an unknown node or a negative cost is logged and left out; a document that does not parse gives an
// empty graph.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace platform::roadgraph {

class RoadGraph {
public:
    struct Node {
        std::string id;
        engine::Vector3 position;
    };
    struct Edge {
        int to = 0;
        float cost = 0.0f;
    };

    static RoadGraph Parse(std::string_view json, const std::string& source);

    int AddNode(std::string id, const engine::Vector3& position);
    // False (nothing added) for an index outside the nodes or a negative cost.
    bool AddEdge(int from, int to, float cost);
    int FindNode(const std::string& id) const;
    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    const Node& node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
    const std::vector<Edge>& edgesOf(int index) const { return edges_[static_cast<std::size_t>(index)]; }
    // The nodes from `from` to `to`, both included; empty when either is unknown or no path joins them.
    std::vector<int> ShortestPath(int from, int to) const;

private:
    std::vector<Node> nodes_;
    std::vector<std::vector<Edge>> edges_;
};

// The component on a road node's scene object (with a collider on the road-node layer), naming its graph node.
class RoadNode : public engine::MonoBehaviour {
public:
    int index = -1;
};

}  // namespace platform::roadgraph
