#pragma once
// The headquarters in free play: a pad with its board across the street from the start, on the quay or the far
// sidewalk (else behind the start), the arrival trigger round it and the arrival cut-scene (a view from above,
// assets/timelines/headquarters_arrival.json).
// Walking, riding or driving in runs `HeadQuartersLocationTriggered`; the end of the cut-scene brings the hero back.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace content::city {
struct CityLayout;
}

namespace content::quests {

inline constexpr const char* kHeadQuartersPrefab = "HeadQuarters";
// Straight across the street from the start, facing back at it: off the sidewalks the quests' routes follow.
// Where neither quay nor sidewalk is there, on the start's own sidewalk this far behind it.
inline constexpr float kHeadQuartersAcross = 17.0f;
inline constexpr float kHeadQuartersBehind = 16.0f;

engine::GameObject& PlaceHeadQuarters(engine::GameObject& openWorldMode, const city::CityLayout& layout,
                                      engine::Vector3 home);

}  // namespace content::quests
