// "GamePlay": the sniper module's mission scene, loaded by its front end. One downtown mission: the rifle rig on
// a rooftop over a street and the briefing first. Three enemies start their patrols as play begins and cross the
// line of fire one after another, a fourth comes down the street later; the first shot alerts them (one fires back, one flees to the end of its path,
// which fails the level). A cut-scene then shows a gunman running to his firing point by three hostages he kills
// one after another until he is shot; his death brings down the helicopter over him. A bystander walks the far
// sidewalk. On the first level the guide teaches zoom, then fire, and the view stays on the street. The result
// panels pay the mission's coins; the exits go to "ZombieMode" and "MainMenu".
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/sidegame/RiflePrefabs.h"
#include "content/sidegame/ZombieHud.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/AIAlertSystem.h"
#include "sidegame/AttackPlayerScript.h"
#include "sidegame/CutSceneManager.h"
#include "sidegame/DataManager.h"
#include "sidegame/EnemyHealthManager.h"
#include "sidegame/EnemyPositionGizmo.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayObjectiveHandler.h"
#include "sidegame/GamePlayTipHandler.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/Level2CutScene.h"
#include "sidegame/Level3CutScene.h"
#include "sidegame/LevelOneTutorial.h"
#include "sidegame/Mission2EnemyBehaviour.h"
#include "sidegame/MoveSplineAction.h"
#include "sidegame/OutlineEnableDisableScript.h"
#include "sidegame/PlayerHealthManager.h"
#include "sidegame/StateController.h"
#include "sidegame/DestroyHelicopterAfterDelay.h"
#include "sidegame/FlikerEffect.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

// Where the crosshair rests on the first level: a head's height in the middle of the street, 30 m out.
constexpr Vector3 kEye{0, 9.6f, -2};
constexpr Vector3 kAimPoint{0, 1.62f, 30};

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

// The briefing's texts: the chosen level's of the chosen sub-mode, clamped to the list.
LevelsData Briefing(DataManager* data) {
    if (!data) return {};
    const auto& s = data->allStaticData;
    const std::vector<LevelsData>* lists[] = {&s.levelData, &s.airportLevelData, &s.zombieModeData, &s.specialModeData};
    const int mode = std::clamp(data->selectedMode, 0, 3);
    const std::vector<LevelsData>& list = *lists[mode];
    if (list.empty()) return {};
    return list[static_cast<std::size_t>(std::clamp(data->currentLevelSelected, 0, static_cast<int>(list.size()) - 1))];
}

void BuildGamePlay() {
    DataManager* data = DataManager::Instance();
    if (!data) data = Place("DataManager").GetComponent<DataManager>();
    Place("SniperSoundManager");
    const bool firstLevel = !data || (data->selectedMode == 0 && data->currentLevelSelected == 0);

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

    // The level manager with the downtown mission's record (played whichever level the menu chose): the briefing
    // holds the game at time scale 0 until START, and the view starts on the middle of the street.
    GameObject* start = GameObject::Create("PlayerStart");
    start->transform().SetPosition({0, 8, -2});
    GameObject* look = GameObject::Create("CameraSpawn");
    const Vector3 toAim = kAimPoint - kEye;
    look->transform().SetLocalEulerAngles({engine::Mathf::Atan2(-toAim.y, toAim.z) * engine::Mathf::Rad2Deg, 0, 0});
    GamePlayLevelsData record;
    record.playerStartPostion = &start->transform();
    record.cameraSpawnPostion = &look->transform();
    record.totalEnemiesToDestroy = 5;
    record.canShowObjective = true;
    record.leftSidePanel = true;
    record.minX = -70.0f;
    record.maxX = 70.0f;
    record.minY = -40.0f;
    record.maxY = 20.0f;
    GameObject& level = Place("SideGameLevel");
    level.SetActive(false);
    auto* manager = level.GetComponent<GameManager>();
    manager->gamePlayLevelData = manager->gamePlayLevelDataAirport = manager->gamePlayLevelDataSpecialMode = {record};
    level.AddComponent<engine::PlayableDirector>();
    level.AddComponent<CutSceneManager>();
    auto* briefing = level.AddComponent<GamePlayObjectiveHandler>();
    briefing->levelData = Briefing(data);
    auto* health = level.AddComponent<PlayerHealthManager>();

    GameObject& rig = Place("RifleRig");
    manager->Player_ = &rig;
    auto* mainCamera = rig.GetComponentInChildren<engine::Camera>();
    manager->mainCamForOffscreenIndicator = mainCamera;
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

    // The briefing, result and pause panels; the wave HUD of the zombie mode stays hidden here.
    GameObject& screens = Place("ZombieHudCanvas");
    content::sidegame::BindZombieHud(screens, {manager, ui, briefing, level.GetComponent<GamePlayTipHandler>(),
                                               health, nullptr, nullptr});
    ui->gamePlay = ui->gpPanel;
    briefing->leftSidePanel = Find(screens, "Briefing");
    briefing->leftMissionName = briefing->missionName;
    briefing->leftTargetDetail = briefing->targetDetail;
    briefing->leftObjectiveDeatail = briefing->objectiveDeatail;
    briefing->leftPanelStartButton = briefing->startButton;
    level.SetActive(true);
    // Edge arrows for the enemies out of sight, made before the enemies that register with them.
    engine::Transform& arrows = kit::MakeCanvas("OffscreenCanvas", 4);
    content::sidegame::PlaceOffscreenIndicators(*manager, arrows);

    // The aim highlight, with its sound for each new target.
    auto* highlight = rig.AddComponent<OutlineEnableDisableScript>();
    highlight->camera = mainCamera;
    highlight->audS = rig.AddComponent<engine::AudioSource>();
    highlight->audS->clip = engine::AudioClip::Load("sniper_scope");
    highlight->audS->playOnAwake = false;

    // The patrols start as play begins; the first three cross the middle of the street 5 s apart, the last after
    // the gunman's scene. Bodies are cleared 4 s after a death, so the next one is not hidden behind them.
    GameObject* paths = GameObject::Create("Paths");
    struct Patrol {
        const char* name;
        std::vector<Vector3> points;
        float speed;
        bool shoot, flee;
    } patrols[] = {
        {"Runner", {{-4.8f, 0, kAimPoint.z}, {8, 0, kAimPoint.z}}, 1.2f, false, true},
        {"Guard", {{10.8f, 0, kAimPoint.z}, {-8, 0, kAimPoint.z}}, 1.2f, true, false},
        {"Lookout", {{-8.4f, 0, kAimPoint.z}, {8, 0, kAimPoint.z}}, 0.6f, false, false},
        // Down the east sidewalk from the far end, then across once the gunman is down.
        {"Spotter", {{6, 0, 52}, {6, 0, kAimPoint.z}, {-8, 0, kAimPoint.z}}, 1.0f, false, false},
    };
    spline::PathManager& flight = Path(paths->transform(), "FlightPath", {{-2, 0, 34}, {-9, 0, 60}, {-9, 0, 90}});
    GameObject* spots = GameObject::Create("EnemySpots");
    for (int i = 0; i < 4; ++i) {
        const Patrol& p = patrols[i];
        const Vector3 from = p.points.front();
        GameObject& enemy = Place("MissionEnemy", nullptr, p.name);
        enemy.transform().SetPosition(from);
        enemy.GetComponent<EnemyHealthManager>()->destroyOnKill = true;
        auto* move = enemy.GetComponent<spline::splineMove>();
        move->onStart = false;
        move->speed = p.speed;
        auto* patrol = &Path(paths->transform(), std::string(p.name) + "Path", p.points);
        auto* starter = enemy.AddComponent<Level3CutScene>();
        starter->spline = move;
        starter->pathManger = patrol;
        auto* attack = enemy.GetComponent<AttackPlayerScript>();
        attack->shoot = p.shoot;
        attack->target = &rig.transform();
        attack->canReactAndRun = p.flee;
        attack->runAfterReactionTime = 4.0f;
        attack->yoyo = !p.flee;  // the others keep walking when alerted
        attack->manager = &flight;
        GameObject* spot = GameObject::Create(std::to_string(i + 1), &spots->transform());
        GameObject::Create("Marker", &spot->transform())->AddComponent<EnemyPositionGizmo>()->transform().SetPosition(from);
    }

    // The gunman behind the east blocks, his firing point in the middle of the street and his three hostages.
    GameObject& gunman = Place("MissionGunman", nullptr, "Gunman");
    gunman.transform().SetPosition({11, 0, 38});
    // Only the cut-scene alerts him, not the rifle; his body is cleared like the others'.
    if (auto* relay = gunman.GetComponent<AIAlertSystem>()) relay->canNotAddEvent = true;
    gunman.GetComponent<EnemyHealthManager>()->destroyOnKill = true;
    auto* behaviour = gunman.GetComponent<Mission2EnemyBehaviour>();
    behaviour->manger = &Path(paths->transform(), "GunmanRun", {{11, 0, 38}, {4, 0, 33}, {0, 0, kAimPoint.z}});
    behaviour->timeToKillEnemy = 5.0f;
    behaviour->firingSource = gunman.AddComponent<engine::AudioSource>();
    behaviour->firingSource->clip = engine::AudioClip::Load("enemy_gunshot");
    behaviour->firingSource->playOnAwake = false;
    const Vector3 hostages[] = {{6, 0, 26}, {7.5f, 0, 25}, {9, 0, 26}};
    for (int i = 0; i < 3; ++i) {
        GameObject& h = Place("MissionHostage", nullptr, "Hostage" + std::to_string(i + 1));
        h.transform().SetPosition(hostages[i]);
        behaviour->allEnemyTarget.emplace_back(&h.transform());
    }
    GameObject* spot = GameObject::Create("5", &spots->transform());
    GameObject::Create("Marker", &spot->transform())->AddComponent<EnemyPositionGizmo>()->transform().SetPosition({11, 0, 38});

    // The helicopter over the gunman comes down when he falls.
    GameObject& helicopter = Place("MissionHelicopter", nullptr, "Helicopter");
    helicopter.transform().SetPosition({7, 14, 42});
    helicopter.transform().SetEulerAngles({0, -60, 0});
    if (auto* gunmanHealth = gunman.GetComponent<EnemyHealthManager>()) {
        gunmanHealth->ondeath.AddListener([crash = engine::Ref<DestroyHelicopterAfterDelay>(
                                               helicopter.GetComponent<DestroyHelicopterAfterDelay>())] {
            if (!crash) return;
            crash->Explode();
            if (crash->explosion)
                if (auto* fire = crash->explosion->GetComponent<FlikerEffect>()) fire->StartFlicker();
        });
    }

    // The cut-scene: 17 s into play the view cuts to the gunman, whom its timeline alerts, and comes back at 21 s.
    GameObject* cutSceneGo = GameObject::Create("GunmanCutScene");
    cutSceneGo->SetActive(false);
    GameObject* cutCamGo = GameObject::Create("CutSceneCamera", &cutSceneGo->transform());
    cutCamGo->transform().SetPosition({-5, 4, 20});
    cutCamGo->transform().LookAt({4, 1.2f, 32});
    auto* cutCam = cutCamGo->AddComponent<engine::Camera>();
    cutCam->depth = 3.0f;
    cutCam->SetEnabled(false);
    auto* director = cutSceneGo->AddComponent<engine::PlayableDirector>();
    director->playOnAwake = false;
    director->timeUpdateMode = engine::DirectorUpdateMode::GameTime;
    director->LoadAsset("timelines/gameplay_gunman");
    director->SetGenericBinding("Alert", cutSceneGo);
    auto* cut = cutSceneGo->AddComponent<Level2CutScene>();
    cut->delay = 17;
    cut->timeOfcutscene = 21.0f;
    cut->cam = cutCam;
    cut->directior = director;
    cut->inputController = &rig;
    cut->gamePlay = ui->gpPanel;
    cut->turnthisOff = true;
    cut->enemyBehaviour = {behaviour};
    engine::Transform& bars = kit::MakeCanvas("CutSceneCanvas", 6);
    GameObject& letterbox = kit::MakeGroup("Letterbox", bars, false);
    kit::MakePanel("Top", kit::MakeRect("TopBar", letterbox.transform(), {0, 320}, {2400, 90}).transform(),
                   engine::Color::black);
    kit::MakePanel("Bottom", kit::MakeRect("BottomBar", letterbox.transform(), {0, -320}, {2400, 90}).transform(),
                   engine::Color::black);
    cut->cutScene = &letterbox;
    GameObject& glitch = Place("GlitchOverlay");
    glitch.SetActive(false);
    cut->extraStuffToTurnOn = {&glitch};
    cutSceneGo->SetActive(true);

    // A bystander walking the far sidewalk twice, step by step.
    GameObject& bystander = Place("Bystander");
    bystander.transform().SetPosition({9, 0, 18});
    auto* walk = bystander.AddComponent<spline::splineMove>();
    walk->onStart = false;
    walk->speed = 1.0f;
    auto* steps = bystander.AddComponent<SniperController::StateController>();
    steps->splineMove = walk;
    steps->wayPointsReference = {&Path(paths->transform(), "SidewalkPath", {{9, 0, 18}, {9, 0, 60}})};
    const auto stroll = std::make_shared<MoveSplineAction>();
    steps->action = {stroll, stroll};

    // The first level's guide: zoom past 20 and the scope holds; then the fire button and its hint show.
    engine::Transform& canvas = kit::MakeCanvas("GamePlayCanvas", 10);
    GameObject* guideGo = GameObject::Create("LevelOneGuide");
    guideGo->SetActive(false);
    auto* guide = guideGo->AddComponent<LevelOneTutorial>();
    guide->inputController = rig.GetComponent<FPSInputController>();
    guide->sliderObject = Find(hud, "Controls/ZoomSlider");
    guide->shootButton = Find(hud, "Controls/FireButton");
    auto& hint = kit::MakeLabel("FireHint", canvas, "ZOOM IN, THEN TAP FIRE", {300, -180}, {420, 50}, 26);
    hint.gameObject().SetActive(false);
    guide->shootButtonTutorial = &hint.gameObject();
    guideGo->SetActive(firstLevel);

    kit::MakeButton("ZombieModeButton", canvas, "ZOMBIE MODE", {-520, 240}, {200, 50},
                    kit::Call(ui, [](GamePlayUIHandler& h) { h.Restart(); }));
    kit::MakeButton("MainMenuButton", canvas, "MAIN MENU", {-520, 180}, {200, 50},
                    kit::Call(ui, [](GamePlayUIHandler& h) { h.MainMenu(); }));
}

const bool registered = ContentRegistry::AddScene(order::kGamePlay, "GamePlay", BuildGamePlay);

}  // namespace
}  // namespace content
