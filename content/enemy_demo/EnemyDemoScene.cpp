// "EnemyDemo": the hero in the city square facing three gangsters and a gang leader. They stand idle until he
// comes within 20 units, walk up, shoot when he is in range and in sight, and die with "Enemy Killed!" and
// 100 points each. This file lists the scene's instances and wires them; the enemies are prefabs of
// content/city, the hero of content/hero.
#include "city/HumanoidAi.h"
#include "content/ContentRegistry.h"
#include "content/city/EnemyPrefabs.h"
#include "content/core/PersistentManagers.h"
#include "content/hero/HeroPrefab.h"
#include "core/LocalGameManager.h"
#include "core/TextPopupController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace content::enemy_demo {
namespace {

using namespace engine;

void BuildEnemyDemo() {
    core::EnsurePersistentManagers();
    GameObject& camera = Place(std::string(hero::kHeroCameraPrefab));
    camera.SetName("Main Camera");
    Place("Directional Light");
    Place("EventSystem");
    Place("Environment");

    GameObject& player = Place(std::string(hero::kHeroPrefab));
    player.transform().SetPosition({0.0f, 0.0f, -16.0f});
    hero::WireHeroCamera(player, camera);

    Place("LocalGameManager");
    Place("FloatingTexts").GetComponent<TextPopupController>()->mainCam = camera.GetComponent<Camera>();
    Place("Messages");

    // No active-player manager here: the enemies are told whom to fight.
    for (int i = 0; i < 3; ++i) {
        GameObject& gangster = Place(city::kGangsterPrefab, nullptr, "Gangster " + std::to_string(i + 1));
        gangster.transform().SetPosition({-4.0f + 4.0f * static_cast<float>(i), 0.0f, 0.0f});
        gangster.GetComponent<HumanoidAi>()->target = &player.transform();
    }
    GameObject& leader = Place(city::kLeaderPrefab);
    leader.transform().SetPosition({0.0f, 0.0f, 8.0f});
    leader.GetComponent<HumanoidAi>()->target = &player.transform();
}

const bool registered = ContentRegistry::AddScene(order::kDemos + 60, "EnemyDemo", BuildEnemyDemo);

}  // namespace
}  // namespace content::enemy_demo
