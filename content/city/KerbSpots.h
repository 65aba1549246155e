#pragma once
// Where a car can be parked at the kerb near a point of the generated city: on the road surface closest to
// the point, against the kerb on the point's side, heading along the road. `along` slides the spot that many
// metres down the road, so a few cars can stand in a row.
#include <optional>

#include "content/city/CityLayout.h"
#include "engine/math/Vector3.h"

namespace content::city {

std::optional<Pose> KerbSpotNear(const CityLayout& layout, const engine::Vector3& near, float along = 0.0f);

}  // namespace content::city
