// "PoliceDemo": the hero on a long street with a pedestrian standing ahead of him to shoot (the HUD's weapon
// buttons and fire), police spawn points behind him, a parked car with its door two steps ahead of him to get
// away in, and the wanted level with its star row. This file lists the instances and wires them; the police and the
// pedestrian are prefabs of content/city, the hero of content/hero.
#include "city/PedestrianController.h"
#include "content/ContentRegistry.h"
#include "content/city/CityBuilder.h"
#include "content/city/DemoStreet.h"
#include "content/city/HeroForCars.h"
#include "content/city/PolicePrefabs.h"
#include "content/hero/HeroControlsPrefab.h"
#include "content/hero/HeroPrefab.h"
#include "content/hero/PlayerManagerPrefab.h"
#include "content/hero/WeaponsPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "hero/CharacterInput.h"
#include "hero/KeepPlayerGrounded.h"
#include "hero/PlayerManager.h"
#include "hero/TaviroCamera.h"
#include "hero/TaviroController.h"

namespace content::police_demo {
namespace {

using namespace engine;

constexpr int kIgnoreRaycastLayer = 2;

void BuildPoliceDemo() {
    const city::DemoStreet street = city::PlaceDemoStreet("PoliceDemoStreets");
    GameObject& camera = street.camera;
    GameObject& streets = street.streets;
    const Vector3 home = street.home;
    GameObject& player = street.player;
    GameObject& gameplay = street.gameplay;
    GameObject& playerManager = street.playerManager;
    auto& players = *playerManager.GetComponent<PlayerManager>();
    players.robot = &player;
    players.robotCam = camera.GetComponent<Camera>();
    PlayerManager::PlayerData hero;
    hero.playerType = PlayerManager::Player::robot;
    hero.player = &player;
    hero.playerCamera = players.robotCam;
    players.playerDataList.push_back(hero);
    GameObject& heroControls = Place(std::string(hero::kHeroControlsPrefab));
    hero::WireHeroControls(player, camera, heroControls, playerManager, nullptr);

    city::PlaceWantedLevel(gameplay.transform());
    city::EquipPlayersForPolice(players);

    // The pedestrian ahead stands still on the spot until he is shot.
    GameObject& walker = Place(city::kWaypointPedestrianPrefab, nullptr, "TargetPedestrian");
    walker.transform().SetPositionAndRotation(home + Vector3(0.0f, 0.0f, 12.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f));
    walker.GetComponent<PedestrianController>()->SetDestination(walker.transform().position());

    // Spawn points behind the hero, out of his camera's view and 11 to 14 units from him.
    const Vector3 spawns[] = {{0.0f, 0.0f, -12.0f}, {4.0f, 0.0f, -13.0f}, {-4.0f, 0.0f, -13.0f}};
    for (const Vector3& at : spawns) {
        city::CityPoint point{city::kinds::kPoliceSpawnPoint, {home + at, 0.0f}, ""};
        city::CityBuilder::Place(point, &streets.transform());
    }
    // The getaway car's door trigger is two steps ahead of the hero; its triggers keep out of his shots.
    GameObject& car = Place("ParkedCar", nullptr, "GetawayCar");
    car.transform().SetPositionAndRotation(home + Vector3(1.85f, 0.0f, 2.5f), Quaternion::identity);
    for (const char* trigger : {"DoorTrigger", "PushGuard"})
        if (Transform* t = car.transform().Find(trigger)) t->gameObject().SetLayer(kIgnoreRaycastLayer);
    GameObject& vehicleHud = Place("VehicleHud");
    GameObject& vehicleCamera = Place("VehicleCamera");
    Place("Messages");
    city::EquipHeroForCars(player, *camera.GetComponent<QRV::TaviroCamera>(), vehicleHud, vehicleCamera,
                           {player.GetComponent<QRV::CharacterInput>(), player.GetComponent<QRV::TaviroController>(),
                            player.GetComponent<QRV::KeepPlayerGrounded>()});
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 80, "PoliceDemo", BuildPoliceDemo);

}  // namespace
}  // namespace content::police_demo
