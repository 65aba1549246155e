// "EnemyDemo": the hero on a small block of streets facing three gangsters close together, a gang leader
// behind them and a mech further down the road; beside him a car to drive into the lamp post ahead of it, and
// a crate to break. The gangsters stand idle until he comes within 20 units, walk up, shoot when he is in
// range and in sight, and die with "Enemy Killed!" and 100 points each (a rocket among them takes all three).
// This file lists the scene's instances and wires them; the enemies, props and streets are prefabs of
// content/city, the hero of content/hero.
#include "city/HumanoidAi.h"
#include "city/MechEnemyAi.h"
#include "content/ContentRegistry.h"
#include "content/city/CityLayout.h"
#include "content/city/DemoStreet.h"
#include "content/city/EnemyPrefabs.h"
#include "content/city/MechPrefabs.h"
#include "content/hero/HeroControlsPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

namespace content::enemy_demo {
namespace {

using namespace engine;

void BuildEnemyDemo() {
    const city::DemoStreet street = city::PlaceDemoStreet("TrafficDemoStreets");
    GameObject& player = street.player;
    const Vector3 home = street.home;
    hero::WireHeroControls(player, street.camera, Place(std::string(hero::kHeroControlsPrefab)), street.playerManager,
                           nullptr);
    Place("Messages");
    city::PlaceCrossHair(street.gameplay.transform());

    for (int i = 0; i < 3; ++i) {
        GameObject& gangster = Place(city::kGangsterPrefab, nullptr, "Gangster " + std::to_string(i + 1));
        gangster.transform().SetPositionAndRotation(home + Vector3(-2.5f + 2.5f * static_cast<float>(i), 0.0f, 14.0f),
                                                    Quaternion::Euler(0.0f, 180.0f, 0.0f));
    }
    GameObject& leader = Place(city::kLeaderPrefab);
    leader.transform().SetPositionAndRotation(home + Vector3(8.0f, 0.0f, 30.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f));
    GameObject& mech = Place(city::kMechPrefab);
    mech.transform().SetPositionAndRotation(home + Vector3(-10.0f, 0.0f, 55.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f));
    mech.GetComponent<MechEnemyAi>()->Target(&player.transform());

    // A car on the right with a lamp post ten metres ahead of its bonnet, and a crate on the left.
    Place("ParkedCar", nullptr, "DemoCar")
        .transform()
        .SetPositionAndRotation(home + Vector3(5.0f, 0.0f, -2.0f), Quaternion::identity);
    Place(city::kinds::kPole, nullptr, "DemoPole").transform().SetPosition(home + Vector3(5.0f, 0.0f, 12.0f));
    Place(city::kinds::kBreakableProp, nullptr, "DemoCrate").transform().SetPosition(home + Vector3(-5.0f, 0.0f, 4.0f));
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 60, "EnemyDemo", BuildEnemyDemo);

}  // namespace
}  // namespace content::enemy_demo
