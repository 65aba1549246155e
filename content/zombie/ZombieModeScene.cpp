// "ZombieMode": the rifle rig behind the fence, six zombie paths and two boss paths that close in on the
// fence down the line of fire, a bystander and a barrel, the wave controller with its level and boss countdowns, the zombie tutorial,
// the level manager with one zombie level record, and the HUD with its briefing and panels. The side game's
// save data and sound manager run in it, and a hand-off panel takes the player back to the city.
#include <memory>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/sidegame/RiflePrefabs.h"
#include "content/sidegame/ZombieHud.h"
#include "core/TQConstants.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/ButtonSoundHandler.h"
#include "sidegame/CutSceneManager.h"
#include "sidegame/DataManager.h"
#include "sidegame/DisableObjetIfTutorialComplete.h"
#include "sidegame/FPSController.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayObjectiveHandler.h"
#include "sidegame/GamePlayTipHandler.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/Gun.h"
#include "sidegame/LockScopeToZombie.h"
#include "sidegame/PlayerHealthManager.h"
#include "sidegame/SniperTutorialScript.h"
#include "sidegame/TimerHandler.h"
#include "sidegame/TimeManager.h"
#include "sidegame/TutorialStartEvents.h"
#include "sidegame/ZombiesModeHandler.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;

// A path from `start` over `bend` into the line of fire and up to the fence.
spline::PathManager& Path(engine::Transform& parent, const std::string& name, std::vector<Vector3> points) {
    GameObject* path = GameObject::Create(name, &parent);
    for (std::size_t i = 0; i < points.size(); ++i) {
        GameObject::Create("P" + std::to_string(i), &path->transform())->transform().SetPosition(points[i]);
    }
    return *path->AddComponent<spline::PathManager>();
}

GameObject* Find(GameObject& root, const char* path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

TimerHandler& Timer(GameObject& parent, const char* name, engine::ui::Text* text) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    auto* timer = go->AddComponent<TimerHandler>();
    timer->timer = text;
    return *timer;
}

void Step(SniperTutorialScript& tutorial, const char* header, const char* body) {
    TutorialObject step;
    step.headerText = header;
    step.bodyText = body;
    tutorial.tutorialObjectsList.push_back(std::move(step));
}

// A step's success counts only while that step is on show.
auto StepDone(SniperTutorialScript* tutorial, int index, float wait) {
    return [ref = engine::Ref<SniperTutorialScript>(tutorial), index, wait](auto&&...) {
        if (ref && ref->currentTutorialIndex == index && ref->cto) ref->CurrentTutorialCompleted(wait);
    };
}

void BuildZombieMode() {
    // What the timer brought along from the city goes away as the scene starts.
    if (TimeManager* timer = TimeManager::instance.get()) {
        if (timer->loading) timer->loading->SetActive(false);
        if (timer->takingToSecretModeDialogue) timer->takingToSecretModeDialogue->SetActive(false);
    }
    DataManager* data = DataManager::Instance();
    if (!data) data = Place("DataManager").GetComponent<DataManager>();
    // This scene is the module's zombie mode, whichever sub-mode its menu left selected.
    if (data) data->selectedMode = 2;
    Place("SniperSoundManager");

    GameObject* ground = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Ground");
    ground->transform().SetLocalScale({80, 0.2f, 120});
    ground->transform().SetPosition({0, -0.1f, 40});
    ground->AddComponent<engine::BoxCollider>();
    for (int i = 0; i < 13; ++i) {
        GameObject* bar = engine::CreatePrimitive(engine::PrimitiveType::Cube, "FenceBar" + std::to_string(i));
        bar->transform().SetLocalScale({0.12f, 1.1f, 0.12f});
        bar->transform().SetPosition({-6.0f + static_cast<float>(i), 0.55f, 4});
    }
    GameObject* rail = engine::CreatePrimitive(engine::PrimitiveType::Cube, "FenceRail");
    rail->transform().SetLocalScale({12, 0.12f, 0.12f});
    rail->transform().SetPosition({0, 0.9f, 4});
    auto* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();

    // The level manager, with the one zombie level: the briefing first, the look held to the field.
    GameObject& level = Place("SideGameLevel");
    auto* manager = level.GetComponent<GameManager>();
    GameObject* start = GameObject::Create("PlayerStart");
    GamePlayLevelsData record;
    record.playerStartPostion = &start->transform();
    record.totalEnemiesToDestroy = 10;
    record.canShowObjective = true;
    record.minX = -80.0f;
    record.maxX = 80.0f;
    record.minY = -30.0f;
    record.maxY = 30.0f;
    manager->gamePlayLevelDataZombie = {record};
    level.AddComponent<engine::PlayableDirector>();
    level.AddComponent<CutSceneManager>();
    auto* briefing = level.AddComponent<GamePlayObjectiveHandler>();
    if (data && !data->allStaticData.zombieModeData.empty()) {
        briefing->levelData = data->allStaticData.zombieModeData.front();
    } else {
        const GameStaticDataContainer texts = GameStaticDataContainer::Load();
        if (!texts.zombieModeData.empty()) briefing->levelData = texts.zombieModeData.front();
    }
    auto* health = level.AddComponent<PlayerHealthManager>();

    GameObject& rig = Place("RifleRig");
    manager->Player_ = &rig;
    manager->mainCamForOffscreenIndicator = rig.GetComponentInChildren<engine::Camera>();
    GameObject& hud = Place("RifleHud");
    content::sidegame::WireRifleHud(rig, hud);
    auto* ui = level.GetComponent<GamePlayUIHandler>();
    ui->gpPanel = Find(hud, "Controls");
    ui->inputController = &rig;
    ui->aud = level.AddComponent<engine::AudioSource>();
    ui->aud->clip = engine::AudioClip::Load("sniper_level_start");
    ui->aud->playOnAwake = false;
    GameObject& bulletCamera = Place("BulletCameraRig");
    bulletCamera.transform().SetPosition({0, 2, 0});
    manager->bulletCamera = bulletCamera.GetComponent<engine::Camera>();
    manager->virtualCameraRig = &bulletCamera;

    // The waves: six paths that fan in from the field to the line of fire, two for the boss.
    GameObject* waves = GameObject::Create("ZombieWaves");
    auto* handler = waves->AddComponent<ZombiesModeHandler>();
    handler->timeScaleAfter = 1.0f;  // play stops under the briefing until START
    GameObject* paths = GameObject::Create("Paths");
    const float starts[6][2] = {{-16, 44}, {16, 42}, {-9, 50}, {9, 52}, {-20, 34}, {20, 36}};
    for (int i = 0; i < 6; ++i) {
        const float x = starts[i][0], z = starts[i][1];
        const float lane = 0.02f * static_cast<float>(i - 3);
        handler->container.push_back({&Path(paths->transform(), "Path" + std::to_string(i + 1),
                                            {{x, 0, z}, {x * 0.4f, 0, z - 8}, {lane, 0, 24 - 1.5f * i}, {lane, 0, 4.6f}}),
                                      nullptr});
    }
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        GameObject* flare = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "BossFlare" + std::to_string(i + 1));
        flare->transform().SetPosition({side * 10, 3, 44});
        if (auto* r = flare->GetComponent<engine::MeshRenderer>()) r->material().SetColor("_Color", engine::Color::red);
        flare->SetActive(false);
        handler->bossLevelContainer.push_back(
            {&Path(paths->transform(), "BossPath" + std::to_string(i + 1),
                   {{side * 10, 0, 40}, {0, 0, 28}, {0, 0, 4.8f}}),
             flare});
    }
    for (const char* name : {"WalkerZombie", "RunnerZombie", "BruteZombie"}) {
        if (auto prefab = engine::PrefabRegistry::Find(name)) handler->normalZombies.push_back(*prefab);
    }
    if (auto prefab = engine::PrefabRegistry::Find("BossZombie")) handler->bossZombies.push_back(*prefab);
    if (auto prefab = engine::PrefabRegistry::Find("ZombieKillMarker")) handler->killMarker = *prefab;
    handler->cam = manager->mainCamForOffscreenIndicator;
    handler->audioSource = waves->AddComponent<engine::AudioSource>();
    handler->audioSource->clip = engine::AudioClip::Load("sniper_crowd");
    handler->audioSource->loop = true;
    handler->audioSource->playOnAwake = false;

    // A bystander and a barrel off the line of fire: shooting either one costs.
    GameObject& bystander = Place("Bystander");
    bystander.transform().SetPosition({7, 0, 20});
    Place("ExplosiveBarrel").transform().SetPosition({-7, 0.5f, 20});

    // The HUD and its panels; the countdowns show on it.
    engine::Transform& canvas = kit::MakeCanvas("ZombieCanvas", 10);
    content::sidegame::PlaceOffscreenIndicators(*manager, canvas);
    GameObject& screens = Place("ZombieHudCanvas");
    // Created after the wave controller, so the level countdown ends on the tuning record's time.
    auto* tutorialGo = GameObject::Create("ZombieTutorial");
    auto* tutorial = tutorialGo->AddComponent<SniperTutorialScript>();
    content::sidegame::BindZombieHud(screens, {manager, ui, briefing, level.GetComponent<GamePlayTipHandler>(),
                                               health, handler, tutorial});
    TimerHandler& levelTimer = Timer(*waves, "LevelTime", Find(screens, "ZombieUI/LevelTimer")->GetComponent<engine::ui::Text>());
    levelTimer.setTimeFromServer = true;
    TimerHandler& bossTimer = Timer(*waves, "BossTime", Find(screens, "ZombieUI/BossTimer")->GetComponent<engine::ui::Text>());
    handler->levelTime = &levelTimer;
    handler->zombieTimer = handler->bossTimer = &bossTimer;

    // The first-time tutorial: look, zoom, shoot, while the zombies wait.
    Step(*tutorial, "LOOK AROUND", "DRAG ON THE SCREEN TO LOOK OVER THE FIELD");
    Step(*tutorial, "ZOOM IN", "SLIDE THE ZOOM BAR UP TO OPEN THE SCOPE");
    Step(*tutorial, "SHOOT", "TAP FIRE TO TAKE A SHOT");
    tutorial->tutorialObjectsList[0].WaitBeforeInvoking = 0.0f;
    tutorial->tutorialObjectsList[0].eventOnStart.AddListener(StepDone(tutorial, 0, 3.0f));
    GameObject* controls = Find(hud, "Controls");
    if (GameObject* fire = Find(hud, "Controls/FireButton")) tutorial->tutorialObjectsList[2].tutorialRelatedObejts.emplace_back(fire);
    if (auto* slider = Find(hud, "Controls/ZoomSlider")->GetComponent<engine::ui::Slider>()) {
        slider->onValueChanged.AddListener(StepDone(tutorial, 1, 1.0f));
    }
    if (Gun* gun = rig.GetComponentInChildren<Gun>(true)) gun->OnBulletFired.AddListener(StepDone(tutorial, 2, 1.0f));
    // The shooting step holds the scope on the wave's first zombie; after the shot the view goes back to where the
    // player had it, down the line of fire, and is his again.
    auto* lock = tutorialGo->AddComponent<LockScopeToZombie>();
    lock->player = &rig.transform();
    lock->fpsController = rig.GetComponentInChildren<FPSController>(true);
    struct HeldView {
        engine::Quaternion base, root;
        float x = 0, y = 0, xTemp = 0, yTemp = 0;
    };
    auto held = std::make_shared<HeldView>();
    auto viewRoot = [](FPSController& fps) -> engine::Transform& {
        return fps.FPSmain ? fps.FPSmain->transform() : fps.transform();
    };
    tutorial->tutorialObjectsList[2].eventOnStart.AddListener(
        [lock = engine::Ref<LockScopeToZombie>(lock), waves = engine::Ref<ZombiesModeHandler>(handler), held,
         viewRoot] {
            if (!lock || !waves) return;
            if (FPSController* fps = lock->fpsController.get()) {
                *held = {fps->originalRotation, viewRoot(*fps).localRotation(), fps->rotationX, fps->rotationY,
                         fps->rotationXtemp, fps->rotationYtemp};
            }
            for (const auto& zombie : waves->allEnemies) {
                if (!zombie || !zombie->activeInHierarchy()) continue;
                lock->targetLockTransform = &zombie->transform();
                if (lock->fpsController) lock->fpsController->targetZombie = zombie;
                break;
            }
            lock->LockPlayerToZombie();
        });
    tutorial->tutorialObjectsList[2].eventOnComplete.AddListener([fps = lock->fpsController, held, viewRoot] {
        if (!fps) return;
        fps->originalRotation = held->base;
        viewRoot(*fps).SetLocalRotation(held->root);
        fps->rotationX = held->x;
        fps->rotationY = held->y;
        fps->rotationXtemp = held->xTemp;
        fps->rotationYtemp = held->yTemp;
        fps->EnableRotationUpdate();
    });
    auto* hold = tutorialGo->AddComponent<TutorialStartEvents>();
    hold->zombieModeHandler = handler;
    tutorial->tutStartEvents.AddListener([hold = engine::Ref<TutorialStartEvents>(hold)] {
        if (hold) hold->TutorialStarted();
    });
    tutorial->tutCompleteEvents.AddListener([hold = engine::Ref<TutorialStartEvents>(hold)] {
        if (hold) hold->TutorialComplete();
    });
    if (GameObject* startButton = Find(screens, "Briefing/START")) {
        startButton->GetComponent<engine::ui::Button>()->onClick.AddListener(
            [t = engine::Ref<SniperTutorialScript>(tutorial)] {
                if (t) t->StartTutorial();
            });
    }
    (void)controls;
    Find(screens, "TutorialInfo")->AddComponent<DisableObjetIfTutorialComplete>();

    // The way back sits small in the top-left corner, off the line of fire.
    GameObject& handOff = Place("HandOffPanel", &canvas);
    handOff.transform().SetLocalScale({0.45f, 0.45f, 1.0f});
    if (auto* rect = handOff.GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({-470, 310});
    kit::MakeBackToMenuButton(canvas, {-540, 140}).gameObject().AddComponent<ButtonSoundHandler>();
}

const bool registered =
    ContentRegistry::AddScene(order::kZombie, TQConstants::ZOMBIE_MODE_SCENE_NAME, BuildZombieMode);

}  // namespace
}  // namespace content
