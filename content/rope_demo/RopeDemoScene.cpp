// "RopeDemo": the hero at his start facing one building, its wall 10 m ahead, a lower roof beside it, a crate
// the rope drags and a parked car body, with the hero's own HUD buttons. This file lists the instances and
// wires them.
#include "content/ContentRegistry.h"
#include "content/hero/HeroControlsPrefab.h"
#include "content/hero/HeroPrefab.h"
#include "content/hero/PlayerManagerPrefab.h"
#include "engine/core/GameObject.h"

namespace content::rope_demo {
namespace {

using namespace engine;

void BuildRopeDemo() {
    GameObject& camera = Place(std::string(hero::kHeroCameraPrefab));
    camera.SetName("Main Camera");
    Place("Directional Light");
    Place("EventSystem");
    Place("RopeDemoEnvironment");
    Place(std::string(hero::kTweenerPrefab));

    GameObject& player = Place(std::string(hero::kHeroPrefab));
    hero::WireHeroCamera(player, camera);
    GameObject& manager = Place(std::string(hero::kPlayerManagerPrefab));
    GameObject& controls = Place(std::string(hero::kHeroControlsPrefab));
    hero::WireHeroControls(player, camera, controls, manager, nullptr);

    Place(std::string(hero::kRopeCratePrefab)).transform().SetPosition({4, 0.5f, 4});
    Place(std::string(hero::kParkedBodyPrefab)).transform().SetPosition({-5, 0, 5});
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 60, "RopeDemo", BuildRopeDemo);

}  // namespace
}  // namespace content::rope_demo
