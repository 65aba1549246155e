// "KitHeroDemo": the kit character with its climbing, rope, web and grounded report, facing a building 15 m
// ahead, beside a tower to glide from, a wall the rope refuses and two parked cars to drag or web, with the
// set's HUD buttons. This file lists the instances and wires them.
#include "content/ContentRegistry.h"
#include "content/hero/HeroControlsPrefab.h"
#include "content/hero/KitHeroPrefabs.h"
#include "engine/core/GameObject.h"

namespace content::kithero_demo {
namespace {

using namespace engine;

void BuildKitHeroDemo() {
    GameObject& camera = Place(std::string(hero::kKitCameraPrefab));
    camera.SetName("Main Camera");
    Place("Directional Light");
    Place("EventSystem");
    Place("KitHeroDemoEnvironment");
    Place(std::string(hero::kTweenerPrefab));

    GameObject& character = Place(std::string(hero::kKitCharacterPrefab));
    hero::WireKitCamera(character, camera);
    GameObject& hud = Place(std::string(hero::kKitHudPrefab));
    hero::WireKitHud(character, hud);

    Place(std::string(hero::kKitParkedCarPrefab)).transform().SetPosition({7, 0, 6});
    Place(std::string(hero::kKitParkedCarPrefab)).transform().SetPosition({-7, 0, 12});
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 70, "KitHeroDemo", BuildKitHeroDemo);

}  // namespace
}  // namespace content::kithero_demo
