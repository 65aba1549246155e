#pragma once
// The career levels' missions: under "CareerMode/MegaMissionManager" one slot with a `SemiMission` per career
// level (five spawn points round the start, banner texts; the third level timed, the fourth with drug-deal
// props), the level countdown on the gameplay canvas, and a vicinity beacon over the mission area whose arrow
// turns to the enemies.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}
namespace content::city {
struct CityLayout;
}

namespace content::quests {

void PlaceLevelMissions(engine::GameObject& careerMode, const city::CityLayout& layout, engine::Vector3 home,
                        engine::GameObject& gameplayCanvas, engine::GameObject* playerManager);

}  // namespace content::quests
