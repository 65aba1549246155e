// "KitTutorialDemo": the tutorial kit character (its rope on the "Rope" button, E) facing a building 15 m
// ahead, with a lower one to its left. This file lists the instances and wires them.
#include "content/ContentRegistry.h"
#include "content/hero/HeroControlsPrefab.h"
#include "content/hero/KitHeroPrefabs.h"
#include "engine/core/GameObject.h"

namespace content::kithero_demo {
namespace {

using namespace engine;

void BuildKitTutorialDemo() {
    GameObject& camera = Place(std::string(hero::kKitCameraPrefab));
    camera.SetName("Main Camera");
    Place("Directional Light");
    Place("EventSystem");
    Place("KitTutorialEnvironment");
    Place(std::string(hero::kTweenerPrefab));
    GameObject& character = Place(std::string(hero::kKitTutorialCharacterPrefab));
    hero::WireKitCamera(character, camera);
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 71, "KitTutorialDemo", BuildKitTutorialDemo);

}  // namespace
}  // namespace content::kithero_demo
