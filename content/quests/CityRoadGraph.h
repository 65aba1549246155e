#pragma once
// The road-node graph of the generated city's streets, built when the city loads so it follows the city's
// settings and seed: a node at the middle of every intersection and `nodesPerStreet` nodes spread along the
// middle of every street between two, joined in order with their distances as costs. How many nodes a street
// gets is designer data, assets/map/roadgraph.json ({"nodesPerStreet": 3}); a file that is missing or does
// not parse is logged and gives no graph (no road route), an absent or ill-typed field keeps its default.
#include <optional>
#include <string>

#include "content/city/CityLayout.h"
#include "platform/roadgraph/RoadGraph.h"

namespace engine {
class GameObject;
}

namespace content::quests {

inline constexpr int kRoadNodeLayer = 10;  // the nodes' trigger spheres

struct RoadGraphSettings {
    int nodesPerStreet = 3;

    static constexpr const char* kAsset = "map/roadgraph.json";
    // None (with a log line) for a missing text or one that does not parse.
    static std::optional<RoadGraphSettings> Parse(const std::optional<std::string>& text);
};

platform::roadgraph::RoadGraph BuildCityRoadGraph(const city::CityLayout& layout, const RoadGraphSettings& settings);

// Gives the road-route builder of `roadRoute` ("RoadRoute") the city's graph and its node objects.
void PlaceCityRoadGraph(engine::GameObject& roadRoute, const city::CityLayout& layout);

}  // namespace content::quests
