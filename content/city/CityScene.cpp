// "OpenWorld 1", the city. This file lists the scene's instances and wires them together; it builds no object
// itself. Every object is a prefab registered from a file of the subsystem that owns it: content/core (the
// scene manager, the HUD and its canvases, messages, floating texts, pickups, the persistent managers),
// content/hero (the hero, his camera, weapons and powers, the practice dummies), content/city (the generated streets, traffic, pedestrians and street props), content/quests (the mode object sets and the open-world quests),
// content/services (the ad break). New objects get a prefab file in their subsystem's folder and a `Place`
// line here, with whatever wiring they need below it.
//
// Opened on its own (`--scene "OpenWorld 1"`) the city brings the persistent managers itself.
#include "content/ContentRegistry.h"
#include "content/city/CityHelpers.h"
#include "content/city/CityMap.h"
#include "content/city/EnemyPrefabs.h"
#include "content/city/HeroForCars.h"
#include "content/city/KerbSpots.h"
#include "content/city/MechPrefabs.h"
#include "content/city/RewardVehiclePrefabs.h"
#include "content/city/PolicePrefabs.h"
#include "content/city/CitySettings.h"
#include "content/city/TrafficPrefabs.h"
#include "content/core/GameplayCanvasPrefab.h"
#include "content/core/AttackHintPrefab.h"
#include "content/core/PersistentManagers.h"
#include "content/core/PickupPrefabs.h"
#include "content/hero/HeroControlsPrefab.h"
#include "content/hero/HeroModels.h"
#include "content/hero/HeroPrefab.h"
#include "content/hero/PlayerManagerPrefab.h"
#include "content/hero/PowersPrefab.h"
#include "content/hero/WeaponsPrefab.h"
#include "content/shop/ShopPrefab.h"
#include "content/tutorials/CityLessons.h"
#include "content/quests/CareerQuests.h"
#include "content/quests/OpenWorldQuests.h"
#include "content/quests/QuestBrowser.h"
#include "content/quests/QuestChapters.h"
#include "content/quests/HeadQuarters.h"
#include "content/quests/LevelMissions.h"
#include "content/quests/QuestGuidance.h"
#include "content/quests/SideQuests.h"
#include "content/services/AdPacingPrefabs.h"
#include "content/services/PanelAdHooks.h"
#include "content/sidegame/SecretModeHud.h"
#include "content/sidegame/ZombieHud.h"
#include "city/ArrowLookAtEnemy.h"
#include "city/EnemyContainer.h"
#include "city/HumanoidAi.h"
#include "core/AttackHintTrigger.h"
#include "core/GamePlayManager.h"
#include "core/LocalGameManager.h"
#include "core/PickItemManager.h"
#include "core/TQConstants.h"
#include "core/TextPopupController.h"
#include "core/UIManager.h"
#include "hero/CharacterInput.h"
#include "hero/KeepPlayerGrounded.h"
#include "hero/PlayerManager.h"
#include "platform/traffic/TrafficSpawner.h"
#include "hero/TaviroCamera.h"
#include "hero/TaviroController.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "quests/MapBasedQuestManager.h"
#include "sidegame/TimeManager.h"

namespace content::city {
namespace {

using namespace engine;

ui::CanvasGroup* Canvas(GameObject& go) { return go.GetComponent<ui::CanvasGroup>(); }

void BuildCity() {
    core::EnsurePersistentManagers();

    GameObject& camera = Place(std::string(hero::kHeroCameraPrefab));
    camera.SetName("Main Camera");
    Place("Directional Light");
    Place("EventSystem");

    // The generated city, which puts the weapon and health pickups on its pickup spots; the player starts at its
    // home point.
    GameObject& environment = Place("Environment");
    const Vector3 home = environment.GetComponent<CityMap>()->layout.landmarks.home.position;
    GameObject& pedestrians = Place("PedestriansContainer");
    GameObject& trafficSwitch = Place("TrafficCarsContainer");

    // Four hero models; the stored choice plays and everything below is wired to it.
    const hero::PlacedHeroModels models = hero::PlaceHeroModels(camera, home);
    GameObject& player = models.hero;
    hero::PlaceCameraFocus(home + Vector3(0, 1.0f, 25.0f));
    // Coins straight ahead of the start, a money bag and a refiller beyond the dummies, and the coin drops of
    // fallen gang members.
    const Vector3 coinSpots[] = {{0.0f, 0.5f, 5.0f}, {-4.0f, 0.5f, 9.0f}, {4.0f, 0.5f, 9.0f}};
    for (int i = 0; i < 3; ++i)
        Place(std::string(core::kCoinPickupPrefab), nullptr, "CoinPickup " + std::to_string(i + 1))
            .transform()
            .SetPosition(home + coinSpots[i]);
    Place(std::string(core::kMoneyBagPrefab)).transform().SetPosition(home + Vector3(6, 0.5f, 18));
    Place(std::string(core::kHealthRefillerPrefab)).transform().SetPosition(home + Vector3(-6, 0.5f, 18));
    Place(std::string(core::kCoinDropSpawnerPrefab));
    // A small range of practice dummies ahead of the start.
    for (int i = 0; i < 3; ++i)
        Place(std::string(hero::kTargetDummyPrefab), nullptr, "TargetDummy " + std::to_string(i + 1))
            .transform()
            .SetPosition(home + Vector3(-3.0f + 3.0f * static_cast<float>(i), 0.0f, 14.0f));
    // Three gangsters just behind the dummies, to fight hand to hand and with the powers; they only come for
    // the hero once he walks up to them.
    for (int i = 0; i < 3; ++i) {
        GameObject& gangster = Place(kGangsterPrefab, nullptr, "RangeGangster " + std::to_string(i + 1));
        gangster.transform().SetPosition(home + Vector3(-1.5f + 1.5f * static_cast<float>(i), 0.0f, 17.0f));
        auto* ai = gangster.GetComponent<HumanoidAi>();
        ai->detectDistance = 3.0f;
        ai->attackDistance = 3.0f;
        if (ai->agent) ai->agent->stoppingDistance = 2.0f;
    }

    GameObject& openWorldMode = Place("OpenWorldMode");
    GameObject& careerMode = Place("CareerMode");

    auto& manager = *Place("LocalGameManager").GetComponent<LocalGameManager>();
    manager.environment = &environment;
    manager.pedestriansContainer = &pedestrians;
    if (Transform* env = environment.transform().Find("OpenWorldEnv")) manager.openWorldModeEnv = &env->gameObject();
    manager.openWorldModeObject = &openWorldMode;
    manager.carrerModeObject = &careerMode;

    Place("FloatingTexts").GetComponent<TextPopupController>()->mainCam = camera.GetComponent<Camera>();

    // The HUD: the gameplay canvas and the other canvases under the HUD manager's own.
    GameObject& gameplay = Place("GameplayCanvas");
    GameObject& quest = Place("QuestCanvas");
    GameObject& questManager = Place("QuestManagerCanvas");
    GameObject& questManagerCM = Place("QuestManagerCanvasCM");
    GameObject& map = Place("MapCanvas");
    GameObject& secretMode = Place("SecretModeCanvas");
    GameObject& tutorial = Place("TutorialCanvas");
    GameObject& hud = Place("HUD");
    services::HookPausePanel(hud);
    auto& ui = *hud.GetComponent<UIManager>();
    if (ui.waveCompleteUI) sidegame::EquipCityWaveBanner(*ui.waveCompleteUI);
    core::BindGameplayCanvas(ui, gameplay);
    GameObject& weaponButtons = Place(std::string(hero::kWeaponButtonsPrefab), &gameplay.transform());
    hero::WireWeaponButtons(player, weaponButtons);
    GameObject& powerButtons = Place(std::string(hero::kPowerButtonsPrefab), &gameplay.transform());
    PlaceCrossHair(gameplay.transform());
    ui.gpCanvasGroups = {Canvas(gameplay), Canvas(questManager), Canvas(questManagerCM)};
    ui.questMachineCanvas = Canvas(quest);
    ui.secretModeCanvasGroup = Canvas(secretMode);
    ui.mapCanvasGroup = Canvas(map);
    ui.m_QuestManagerCanvasGroup = Canvas(questManager);
    ui.m_QuestManagerCanvasGroupCM = Canvas(questManagerCM);
    ui.tutorialCanvas = Canvas(tutorial);
    quests::WireOpenWorldQuests(openWorldMode, environment.GetComponent<CityMap>()->layout, home,
                                {&quest, &questManager, &hud});
    const Pose& hospital = environment.GetComponent<CityMap>()->layout.landmarks.hospitalRespawn;
    GameObject& playerManager = hero::PlacePlayerManager(player, camera, gameplay,
                             {home, environment.GetComponent<CityMap>()->layout.landmarks.home.yaw, hospital.position,
                              hospital.yaw});
    manager.textPoints = gameplay.transform().Find("Points")->gameObject().GetComponent<ui::Text>();
    manager.canvasGroups = {Canvas(gameplay), Canvas(quest), Canvas(questManager), Canvas(questManagerCM)};

    // The pause manager spawns rewards by the camera and hands them to the player.
    if (Transform* pauseGo = hud.transform().Find("GamePlayManager")) {
        auto* pause = pauseGo->gameObject().GetComponent<GamePlayManager>();
        pause->playerCamera = &camera.transform();
        pause->playerTransform = &player.transform();
        pause->pickItemManager = player.GetComponent<PickItemManager>();
        pause->UMP_Gun = &player.transform().Find("UMP")->gameObject();
    }

    // The secret-mode timer persists once placed; a later visit finds the first one.
    TimeManager* timer = TimeManager::instance ? TimeManager::instance.get()
                                               : Place("TimeManager").GetComponent<TimeManager>();
    sidegame::BindSecretModeHud(ui, secretMode, Place("SecretModeHud", &secretMode.transform()), timer);

    // The hero's rope, flight and health controls, the player manager and the tween driver; crates near the start
    // to try the rope's drag on (the kerb cars below, tagged "TrafficCar", take it too).
    Place(std::string(hero::kTweenerPrefab));
    // The first walk from the start toward the range pulses the attack button, before the intro quest is done.
    auto& attackHint = *Place(std::string(core::kAttackHintPrefab)).GetComponent<AttackHintTrigger>();
    attackHint.transform().SetPosition(home + Vector3(0.0f, 1.0f, 11.0f));
    attackHint.heroName = player.name();
    attackHint.tpsCameraController = &camera;
    if (Transform* fire = gameplay.transform().Find("FireButton")) attackHint.attackBtn = &fire->gameObject();
    GameObject& heroControls = Place(std::string(hero::kHeroControlsPrefab));
    Transform* jump = gameplay.transform().Find("RobotUI/Jump");
    hero::WireHeroControls(player, camera, heroControls, playerManager, jump ? &jump->gameObject() : nullptr);
    Transform* fly = heroControls.transform().Find("Fly");
    hero::WirePowerButtons(player, powerButtons, {&weaponButtons, fly ? &fly->gameObject() : nullptr});
    Place(std::string(hero::kRopeCratePrefab)).transform().SetPosition(home + Vector3(-5, 0.5f, 4));
    Place(std::string(hero::kRopeCratePrefab)).transform().SetPosition(home + Vector3(-6, 0.5f, -5));

    GameObject& permanentUi = Place("PermanentUI");
    Place("Messages");
    // The level missions' spawn container with its arrow; the gangs themselves stand at the layout's hangouts.
    auto& enemies = *Place(kEnemyContainerPrefab).GetComponent<EnemyContainer>();
    GameObject& enemyArrow = Place(kEnemyArrowPrefab, &player.transform());
    enemyArrow.transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
    enemies.arrowsList.emplace_back(enemyArrow.GetComponent<ArrowLookAtEnemy>());
    enemyArrow.SetActive(false);
    manager.arrows = &enemyArrow;

    // The shop (the menu's, when the game came from there: this copy then gives way), its pause of the city,
    // the HUD's shop and inventory buttons, the weapon-in-hand picture and the masks on the hero.
    GameObject& shopObject = Place(std::string(shop::kShopPrefab));
    Place(std::string(shop::kGameplayHookPrefab));
    shop::WireHudShopButtons(gameplay);
    Place(std::string(shop::kInventoryImagePrefab), &gameplay.transform()).transform().SetLocalPosition({-140, 300, 0});
    shop::EquipHeroForShop(player, playerManager);
    manager.addObject = &Place("AdBreak");
    Place(services::kAdTimerPrefab);
    Place(services::kAdCyclerPrefab);
    Place(services::kOpenWorldAdPrefab);

    // Cars: the generated city parks its own on the lots; by the kerb nearest home stand the player's own car
    // (a health pool on the power bar), a taxi and a saloon with a driver at the wheel, a little down the road so
    // they leave the way across the street to the pickups free.
    const CityLayout& layout = environment.GetComponent<CityMap>()->layout;
    const char* kerbCars[] = {"PlayerCar", "ParkedTaxi", "ParkedCarWithDriver"};
    for (int i = 0; i < 3; ++i)
        if (std::optional<Pose> spot = KerbSpotNear(layout, home, 10.0f + 7.0f * static_cast<float>(i)))
            Place(kerbCars[i]).transform().SetPositionAndRotation(spot->position,
                                                                  Quaternion::Euler(0.0f, spot->yaw, 0.0f));
    // Street life: traffic and pooled pedestrians kept round the camera, barrels and props on the street points.
    WireTraffic(camera, player.transform(), layout, TrafficSettings::Load(), pedestrians.transform(),
                playerManager.GetComponent<PlayerManager>())
        .trafficSwitch = &trafficSwitch;
    PlaceStreetProps(environment.transform());
    // The police: the wanted level with its wiring and the HUD's star row, a chase point on every player, and
    // the pedestrians of the sidewalk graphs with their crossings.
    PlaceWantedLevel(gameplay.transform());
    EquipPlayersForPolice(*playerManager.GetComponent<PlayerManager>());
    PlaceWaypointPedestrians(layout, GameObject::Create("WaypointPedestrians")->transform(),
                             CitySettings::Load().capacities.waypointPedestrians);
    PlaceCityHelpers(layout, {environment, camera, gameplay, hud, playerManager.GetComponent<PlayerManager>()});

    // The plane on the airfield, the offered cars, the gun car, the helicopter and the kit patrols.
    PlaceRewardVehicles(layout, home, hud,
                        hud.transform().Find("GamePlayManager")
                            ? hud.transform().Find("GamePlayManager")->gameObject().GetComponent<GamePlayManager>()
                            : nullptr);

    PlaceHeavyEnemies(layout, player.transform());

    GameObject& vehicleHud = Place("VehicleHud");
    GameObject& vehicleCamera = Place("VehicleCamera");
    EquipHeroForCars(player, *camera.GetComponent<QRV::TaviroCamera>(), vehicleHud, vehicleCamera,
                     {player.GetComponent<QRV::CharacterInput>(), player.GetComponent<QRV::TaviroController>(),
                      player.GetComponent<QRV::KeepPlayerGrounded>()},
                     ui.robotUI.get());

    // The side quests of free play and the career levels' missions.
    Transform* pauseManager = hud.transform().Find("GamePlayManager");
    quests::PlaceSideQuests(openWorldMode, layout, home, layout.landmarks.home.yaw,
                            {&player, &camera, &gameplay, &quest, &vehicleHud,
                             pauseManager ? &pauseManager->gameObject() : nullptr, &environment, &trafficSwitch});
    quests::PlaceLevelMissions(careerMode, layout, home, gameplay, &playerManager);

    // The quest rewards, the route line, the general dialogue and the maps.
    GameUI* maps = quests::PlaceQuestGuidance(layout, {&quest, &map,
                                        {Canvas(gameplay), Canvas(questManager), Canvas(questManagerCM), Canvas(hud),
                                         Canvas(heroControls), Canvas(secretMode), Canvas(permanentUi)},
                                        &models.dialogueCameras});
    // The career: its quests, the mission givers and their conversation, the manager switches and the prompts.
    CareerModeMissionManager* missions =
        quests::WireCareerQuests(openWorldMode, careerMode, layout, home, {&quest, &questManager, &questManagerCM, &hud, &gameplay});
    // The quests offered on the big map and by the givers in the street, and the chapters screen.
    MapBasedQuestManager& browser = quests::PlaceQuestBrowser(openWorldMode, layout, home, {&quest, &map, maps, missions});
    quests::PlaceQuestChapters(browser.mapQuestUI.openWorldQuests, {&hud, &gameplay});
    // The headquarters across the street from the start, with its arrival cut-scene.
    quests::PlaceHeadQuarters(openWorldMode, layout, home);
    // The lessons: the shop, the chapters, the big map and the bridge to it, the mini tutorials and the mask.
    tutorials::PlaceCityLessons({&gameplay, &map, &shopObject, &browser.gameObject(), &quest});
}

const bool registered = ContentRegistry::AddScene(order::kCity, TQConstants::GAMEPLAY_SCENE_NAME, BuildCity);

}  // namespace
}  // namespace content::city
