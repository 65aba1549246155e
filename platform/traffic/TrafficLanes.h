#pragma once
// The lane graph the traffic drives on: waypoints and, for each, the waypoints a car may go on to.
#include <vector>

#include "engine/math/Vector3.h"

namespace traffic {

struct TrafficLanes {
    std::vector<engine::Vector3> nodes;
    std::vector<std::vector<int>> next;

    bool empty() const { return nodes.empty(); }
    bool Valid(int node) const { return node >= 0 && node < static_cast<int>(nodes.size()); }
};

}  // namespace traffic
