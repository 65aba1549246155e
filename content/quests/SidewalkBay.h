#pragma once
// Where the intro parks a car out of the traffic's way: on the sidewalk against the kerb beside a kerb spot,
// heading along the road as the spot does, clear of what the city stands there (trees, poles, street props,
// pickups, quest points) and of the crossings at the block's corners. Traffic keeps to its lanes, so a car
// standing here cannot be hit; the player drives on and off over the kerb. Besides the car's own stretch, the
// kerb side of the sidewalk is kept clear `clearBehind` metres behind its middle and `clearAhead` in front, so
// there is room to pull in from the road or out onto it between the trees. The search slides along the kerb
// up to `reach` metres either way, nearest first; none when the spot has no block beside it or nothing fits.
#include <optional>

#include "content/city/CityLayout.h"

namespace content::quests {

inline constexpr float kBayHalfLength = 3.5f;  // half a car and room to get in and drive off
inline constexpr float kBayInset = 1.5f;       // the car's middle from the kerb line: room at the kerb to get in
inline constexpr float kBayPullOut = 8.0f;      // room to pull in or out between the kerb's trees

std::optional<city::Pose> SidewalkBayNear(const city::CityLayout& layout, const city::Pose& kerbSpot,
                                          float clearBehind = kBayHalfLength, float clearAhead = kBayHalfLength,
                                          float reach = 25.0f);

}  // namespace content::quests
