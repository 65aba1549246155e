// "TrafficDemo": the hero on a small block of streets with a dozen traffic cars and a dozen pedestrians kept
// round him by the traffic spawner, the street props, and a van with a pedestrian behind it straight ahead of
// him to shoot (the HUD's weapon buttons and fire). This file lists the instances and wires them; the traffic,
// pedestrians and props are prefabs of content/city, the hero of content/hero.
#include "content/ContentRegistry.h"
#include "content/city/CityMap.h"
#include "content/city/TrafficPrefabs.h"
#include "content/city/TrafficSettings.h"
#include "content/core/PersistentManagers.h"
#include "content/hero/HeroControlsPrefab.h"
#include "content/hero/PlayerManagerPrefab.h"
#include "content/hero/HeroPrefab.h"
#include "content/hero/WeaponsPrefab.h"
#include "core/TextPopupController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/render/Camera.h"
#include "hero/PlayerManager.h"
#include "platform/traffic/PedestrianWalker.h"
#include "platform/traffic/TrafficManager.h"

namespace content::traffic_demo {
namespace {

using namespace engine;

void BuildTrafficDemo() {
    core::EnsurePersistentManagers();
    GameObject& camera = Place(std::string(hero::kHeroCameraPrefab));
    camera.SetName("Main Camera");
    Place("Directional Light");
    Place("EventSystem");

    GameObject& streets = Place("TrafficDemoStreets");
    const city::CityLayout& layout = streets.GetComponent<city::CityMap>()->layout;
    const Vector3 home = layout.landmarks.home.position;

    GameObject& player = Place(std::string(hero::kHeroPrefab));
    player.transform().SetPosition(home);
    hero::WireHeroCamera(player, camera);
    Place("LocalGameManager");
    Place("FloatingTexts").GetComponent<TextPopupController>()->mainCam = camera.GetComponent<Camera>();
    GameObject& gameplay = Place("GameplayCanvas");
    hero::WireWeaponButtons(player, Place(std::string(hero::kWeaponButtonsPrefab), &gameplay.transform()));

    Place(std::string(hero::kTweenerPrefab));
    GameObject& playerManager = Place(std::string(hero::kPlayerManagerPrefab));
    GameObject& heroControls = Place(std::string(hero::kHeroControlsPrefab));
    hero::WireHeroControls(player, camera, heroControls, playerManager, nullptr);

    GameObject& pedestrians = Place("PedestriansContainer");
    city::WireTraffic(camera, player.transform(), layout, city::TrafficSettings::Load("city/trafficdemo_traffic"),
                      pedestrians.transform(), playerManager.GetComponent<PlayerManager>());
    city::PlaceStreetProps(streets.transform());

    // The targets ahead: a van across the line of fire and a pedestrian standing behind it.
    GameObject& van = Place(city::kTrafficCarPrefabs[2], nullptr, "TargetVan");
    van.transform().SetPositionAndRotation(home + Vector3(0.0f, 0.0f, 14.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    GameObject& walker = Place(city::kPedestrianPrefab, &pedestrians.transform(), "TargetPedestrian");
    walker.transform().SetPosition(home + Vector3(0.0f, 0.0f, 22.0f));
    if (auto* walk = walker.GetComponent<traffic::PedestrianWalker>()) walk->SetEnabled(false);
    walker.SetActive(true);
    if (auto* manager = FindObjectOfType<traffic::TrafficManager>()) manager->AddCivilian(walker);
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 70, "TrafficDemo", BuildTrafficDemo);

}  // namespace
}  // namespace content::traffic_demo
