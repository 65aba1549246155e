// "CarDemo": the hero in the city square beside two parked cars, a saloon and a taxi. Walk to a car's left
// door, press GET IN (or G), drive with the arrows or the on-screen pedals, GET OUT leaves it parked.
// This file lists the scene's instances and wires them; the cars, the vehicle HUD and cameras are prefabs of
// content/city, the hero of content/hero.
#include "content/ContentRegistry.h"
#include "content/city/HeroForCars.h"
#include "content/hero/StandInPlayer.h"
#include "core/CameraFollow.h"
#include "engine/core/GameObject.h"

namespace content::cardemo {
namespace {

using namespace engine;

void BuildCarDemo() {
    GameObject& camera = Place("Main Camera");
    camera.transform().SetPosition({0, 6, -10});
    camera.SetTag("MainCamera");
    Place("Directional Light");
    Place("EventSystem");
    Place("Environment");

    GameObject& hero = Place("Player");
    hero.transform().SetPosition({-2.0f, 1.1f, -16.0f});
    auto* follow = camera.AddComponent<CameraFollow>();
    follow->target = &hero.transform();
    follow->distance = 9.0f;
    follow->height = 5.0f;

    Place("ParkedCar").transform().SetPosition({0.0f, 0.0f, -10.0f});
    Place("ParkedTaxi").transform().SetPosition({7.0f, 0.0f, -10.0f});

    GameObject& hud = Place("VehicleHud");
    GameObject& vehicleCamera = Place("VehicleCamera");
    Place("Messages");
    std::vector<Behaviour*> movement;
    if (auto* walker = hero.GetComponent<hero::StandInPlayer>()) movement.push_back(walker);
    city::EquipHeroForCars(hero, *follow, hud, vehicleCamera, movement);
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 60, "CarDemo", BuildCarDemo);

}  // namespace
}  // namespace content::cardemo
