// "TrafficDemo": the hero on a small block of streets with a dozen traffic cars and a dozen pedestrians kept
// round him by the traffic spawner, the street props, and a van with a pedestrian behind it straight ahead of
// him to shoot (the HUD's weapon buttons and fire). This file lists the instances and wires them; the traffic,
// pedestrians and props are prefabs of content/city, the hero of content/hero.
#include "content/ContentRegistry.h"
#include "content/city/DemoStreet.h"
#include "content/city/TrafficPrefabs.h"
#include "content/city/TrafficSettings.h"
#include "content/hero/HeroControlsPrefab.h"
#include "content/hero/PlayerManagerPrefab.h"
#include "content/hero/HeroPrefab.h"
#include "content/hero/WeaponsPrefab.h"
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
    const city::DemoStreet street = city::PlaceDemoStreet("TrafficDemoStreets");
    GameObject& camera = street.camera;
    GameObject& streets = street.streets;
    const city::CityLayout& layout = street.layout;
    const Vector3 home = street.home;
    GameObject& player = street.player;
    GameObject& playerManager = street.playerManager;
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
