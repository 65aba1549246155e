#pragma once
// The active-player manager of the city and what it switches between: the hero on foot, the bike, the car and
// the flying car (each a driven kit vehicle with its own follow camera), the HUD's transform buttons, and the
// hero's respawn at the hospital after his death.
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace content::hero {

inline constexpr std::string_view kPlayerManagerPrefab = "PlayerManager";

struct SpawnPoints {
    engine::Vector3 home;
    float homeYaw = 0.0f;
    engine::Vector3 hospital;
    float hospitalYaw = 0.0f;
};

// Places "PlayerManager" and "PlayerSpawn" and wires them to the placed hero, his camera and the gameplay canvas.
engine::GameObject& PlacePlayerManager(engine::GameObject& hero, engine::GameObject& heroCamera, engine::GameObject& gameplayCanvas,
                        const SpawnPoints& points);

}  // namespace content::hero
