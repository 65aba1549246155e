#pragma once
// The city's small helpers: the underwater fog on the hero camera, the bank under the load trimmer, the weak-
// device settings on the traffic spawner and the main camera, wind in the park trees, flashing HUD prompts,
// walkers in the park, props whose detail shows only near the hero, and the testing switchboard (testing off).
#include "content/city/CityLayout.h"
#include "engine/core/GameObject.h"

class PlayerManager;

namespace content::city {

struct CityHelperWiring {
    engine::GameObject& environment;
    engine::GameObject& camera;
    engine::GameObject& gameplayCanvas;
    engine::GameObject& hud;
    PlayerManager* playerManager;
};

void PlaceCityHelpers(const CityLayout& layout, const CityHelperWiring& wiring);

}  // namespace content::city
