#pragma once
// The street grid of the city: road centre lines between the blocks, and the roads, intersections,
// crossings, stop lines, signal heads and traffic lanes laid along them.
#include "content/city/CityLayout.h"
#include "content/city/CitySettings.h"

namespace content::city {

struct StreetGrid {
    StreetGrid() = default;
    explicit StreetGrid(const CitySettings& s);
    float originX = 0, originZ = 0, pitch = 0, half = 0;
    // Centre lines of the roads: x of the i-th north-south road, z of the j-th east-west road.
    float X(int i) const { return originX + pitch * static_cast<float>(i); }
    float Z(int j) const { return originZ + pitch * static_cast<float>(j); }
};

// Fills roads, intersections, crossings (with their points), lane nodes and segments, the lane length and
// the signal heads into `out`. Blocks must already be laid, as crossings only join two blocks.
void BuildStreets(const CitySettings& s, const StreetGrid& grid, CityLayout& out);

}  // namespace content::city
