#pragma once
// The start the street demos share: the persistent managers, the hero camera, a light and the event system, the
// demo's streets prefab, the hero at its home point wired to the camera, the scene manager, the floating texts,
// the gameplay canvas with the weapon buttons, the tweener and the player manager.
#include <string>

#include "content/city/CityLayout.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace content::city {

struct DemoStreet {
    engine::GameObject& camera;
    engine::GameObject& streets;
    const CityLayout& layout;
    engine::Vector3 home;
    engine::GameObject& player;
    engine::GameObject& gameplay;
    engine::GameObject& playerManager;
};

DemoStreet PlaceDemoStreet(const std::string& streetsPrefab);

}  // namespace content::city
