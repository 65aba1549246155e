#pragma once
// Generates the city's layout from its settings and a seed: blocks and buildings, roads with their lane
// graph, intersections with signal heads, crossings and stop lines, sidewalk waypoint graphs, landmarks,
// quest anchors and the points where the city's prefabs go.
//
// Choices:
// - The generator has its own random stream (seeded from the seed alone), so the game's random numbers and
//   the city never disturb each other, and it iterates only ordered containers: one seed gives one layout.
// - Traffic drives on the right; lane 0 is next to the centre line. Cars may go straight in their lane, turn
//   right from the kerb lane and left from the inner lane into any lane, and U-turn only at corners.
// - Each landmark takes a block of its own; anchors take a block each, beside landmarks if need be.
// - Capacities the streets cannot hold are lowered with a log line.
#include "content/city/CityLayout.h"
#include "content/city/CitySettings.h"

namespace content::city {

class CityGenerator {
public:
    // `settings` must be clamped (CitySettings::Clamp); the seed is taken from them.
    static CityLayout Generate(const CitySettings& settings);
};

}  // namespace content::city
