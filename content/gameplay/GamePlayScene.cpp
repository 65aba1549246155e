// "GamePlay": the sniper module's mission scene, loaded by its front end. One downtown mission: the rifle rig on
// a rooftop over a street, three enemies patrolling spline paths (one fires back when alerted, one flees to the
// end of its path, which fails the level), a bystander who must not be hit, and the level manager with the
// mission's record. Its HUD keeps the rifle controls; the exits go to "ZombieMode" and "MainMenu".
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/sidegame/RiflePrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/AttackPlayerScript.h"
#include "sidegame/DataManager.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/PlayerHealthManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

spline::PathManager& Path(engine::Transform& parent, const std::string& name, std::vector<Vector3> points) {
    GameObject* path = GameObject::Create(name, &parent);
    for (std::size_t i = 0; i < points.size(); ++i)
        GameObject::Create("P" + std::to_string(i), &path->transform())->transform().SetPosition(points[i]);
    return *path->AddComponent<spline::PathManager>();
}

GameObject* Find(GameObject& root, const char* path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

void Block(const std::string& name, Vector3 at, Vector3 size, engine::Color color) {
    GameObject* b = engine::CreatePrimitive(engine::PrimitiveType::Cube, name);
    b->transform().SetPosition(at);
    b->transform().SetLocalScale(size);
    b->AddComponent<engine::BoxCollider>();
    if (auto* r = b->GetComponent<engine::MeshRenderer>()) r->material().SetColor("_Color", color);
}

void BuildGamePlay() {
    DataManager* data = DataManager::Instance();
    if (!data) Place("DataManager");
    Place("SniperSoundManager");

    // The street below the rooftop, with buildings along both sides.
    Block("Street", {0, -0.1f, 40}, {24, 0.2f, 90}, {0.3f, 0.3f, 0.32f, 1});
    Block("Rooftop", {0, 7.9f, -2}, {8, 0.2f, 6}, {0.4f, 0.38f, 0.35f, 1});
    for (int i = 0; i < 5; ++i) {
        const float z = 15.0f + 15.0f * static_cast<float>(i);
        Block("WestBlock" + std::to_string(i), {-16, 6, z}, {8, 12, 12}, {0.55f, 0.5f, 0.45f, 1});
        Block("EastBlock" + std::to_string(i), {16, 8, z}, {8, 16, 12}, {0.45f, 0.5f, 0.55f, 1});
    }
    auto* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();

    // The level manager with the downtown mission's record (played whichever level the menu chose).
    GameObject* start = GameObject::Create("PlayerStart");
    start->transform().SetPosition({0, 8, -2});
    GamePlayLevelsData record;
    record.playerStartPostion = &start->transform();
    record.totalEnemiesToDestroy = 3;
    record.minX = -70.0f;
    record.maxX = 70.0f;
    record.minY = -40.0f;
    record.maxY = 20.0f;
    GameObject& level = Place("SideGameLevel");
    level.SetActive(false);
    auto* manager = level.GetComponent<GameManager>();
    manager->gamePlayLevelData = manager->gamePlayLevelDataAirport = manager->gamePlayLevelDataSpecialMode = {record};
    auto* health = level.AddComponent<PlayerHealthManager>();
    (void)health;

    GameObject& rig = Place("RifleRig");
    manager->Player_ = &rig;
    manager->mainCamForOffscreenIndicator = rig.GetComponentInChildren<engine::Camera>();
    if (auto prefab = engine::PrefabRegistry::Find("RifleBullet")) manager->projectileForEnemy = *prefab;
    if (auto prefab = engine::PrefabRegistry::Find("RifleBullet")) manager->secondProjectileHelicopter = *prefab;
    GameObject& hud = Place("RifleHud");
    content::sidegame::WireRifleHud(rig, hud);
    auto* ui = level.GetComponent<GamePlayUIHandler>();
    ui->gpPanel = Find(hud, "Controls");
    ui->inputController = &rig;
    GameObject& bulletCamera = Place("BulletCameraRig");
    bulletCamera.transform().SetPosition({0, 9, 0});
    manager->bulletCamera = bulletCamera.GetComponent<engine::Camera>();
    manager->virtualCameraRig = &bulletCamera;
    level.SetActive(true);
    // Edge arrows for the enemies out of sight, made before the enemies that register with them.
    content::sidegame::PlaceOffscreenIndicators(*manager, kit::MakeCanvas("OffscreenCanvas", 4));

    // The enemies on their patrol paths; the flight path leads off the street.
    GameObject* paths = GameObject::Create("Paths");
    struct Patrol {
        const char* name;
        std::vector<Vector3> points;
        bool shoot, flee;
    } patrols[] = {
        {"Guard", {{-4, 0, 30}, {4, 0, 30}, {4, 0, 36}, {-4, 0, 36}}, true, false},
        {"Runner", {{6, 0, 45}, {-2, 0, 45}}, false, true},
        {"Lookout", {{-6, 0, 55}, {-6, 0, 62}}, false, false},
    };
    spline::PathManager& flight = Path(paths->transform(), "FlightPath", {{-2, 0, 50}, {-9, 0, 70}, {-9, 0, 90}});
    for (const Patrol& p : patrols) {
        GameObject& enemy = Place("MissionEnemy", nullptr, p.name);
        enemy.transform().SetPosition(p.points.front());
        auto* move = enemy.GetComponent<spline::splineMove>();
        move->pathContainer = &Path(paths->transform(), std::string(p.name) + "Path", p.points);
        auto* attack = enemy.GetComponent<AttackPlayerScript>();
        attack->shoot = p.shoot;
        attack->target = &rig.transform();
        attack->canReactAndRun = p.flee;
        attack->runAfterReactionTime = 4.0f;
        attack->manager = &flight;
    }
    GameObject& bystander = Place("Bystander");
    bystander.transform().SetPosition({5, 0, 24});

    engine::Transform& canvas = kit::MakeCanvas("GamePlayCanvas", 10);
    auto& exitToZombie = kit::MakeButton("ZombieModeButton", canvas, "ZOMBIE MODE", {-520, 240}, {200, 50},
                                         kit::Call(ui, [](GamePlayUIHandler& h) { h.Restart(); }));
    (void)exitToZombie;
    kit::MakeButton("MainMenuButton", canvas, "MAIN MENU", {-520, 180}, {200, 50},
                    kit::Call(ui, [](GamePlayUIHandler& h) { h.MainMenu(); }));
}

const bool registered = ContentRegistry::AddScene(order::kGamePlay, "GamePlay", BuildGamePlay);

}  // namespace
}  // namespace content
