// "CarDemo": the hero in the city square beside two parked cars, a saloon and a taxi. Walk to a car's left
// door, press GET IN (or G), drive with the arrows or the on-screen pedals, GET OUT leaves it parked.
// This file lists the scene's instances and wires them; the cars, the vehicle HUD and cameras are prefabs of
// content/city, the hero of content/hero.
#include "content/ContentRegistry.h"
#include "content/city/HeroForCars.h"
#include "content/hero/HeroPrefab.h"
#include "engine/core/GameObject.h"
#include "hero/CharacterInput.h"
#include "hero/KeepPlayerGrounded.h"
#include "hero/TaviroCamera.h"
#include "hero/TaviroController.h"

namespace content::cardemo {
namespace {

using namespace engine;

void BuildCarDemo() {
    GameObject& camera = Place(std::string(hero::kHeroCameraPrefab));
    camera.SetName("Main Camera");
    Place("Directional Light");
    Place("EventSystem");
    Place("Environment");

    GameObject& player = Place(std::string(hero::kHeroPrefab));
    player.transform().SetPosition({-2.0f, 0.0f, -16.0f});
    hero::WireHeroCamera(player, camera);

    Place("ParkedCar").transform().SetPosition({0.0f, 0.0f, -10.0f});
    Place("ParkedTaxi").transform().SetPosition({7.0f, 0.0f, -10.0f});

    GameObject& hud = Place("VehicleHud");
    GameObject& vehicleCamera = Place("VehicleCamera");
    Place("Messages");
    city::EquipHeroForCars(player, *camera.GetComponent<QRV::TaviroCamera>(), hud, vehicleCamera,
                           {player.GetComponent<QRV::CharacterInput>(), player.GetComponent<QRV::TaviroController>(),
                            player.GetComponent<QRV::KeepPlayerGrounded>()});
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 60, "CarDemo", BuildCarDemo);

}  // namespace
}  // namespace content::cardemo
