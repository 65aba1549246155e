// "OpenWorld 1", the city: a ground and a few blocks of buildings, the scene manager and the HUD, the mode
// object sets with their quest managers, the ad-break panel and a stand-in player until the hero lands.
//
// The persistent managers normally arrive from the scene road. Opened on its own (`--scene "OpenWorld 1"`)
// the city brings the global state and the sound managers itself; the global state then takes the mode the
// menu stored in "SelectedMode" (0 free play in the open world, anything else the career).
#include "content/ContentRegistry.h"
#include "content/city/CityHud.h"
#include "content/city/CityUiKit.h"
#include "content/city/StandInPlayer.h"
#include "core/GamePlayManager.h"
#include "core/GlobalGameManager.h"
#include "core/GlobalSoundManager.h"
#include "core/ItemType.h"
#include "core/PickItemManager.h"
#include "core/PickableItem.h"
#include "platform/shooterkit/ShooterKit.h"
#include "core/LocalGameManager.h"
#include "core/SoundManager.h"
#include "core/SoundManagerSetup.h"
#include "core/TQConstants.h"
#include "core/TextPopup.h"
#include "core/TextPopupController.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "quests/MegaMissionManager.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"

namespace content::city {
namespace {

using namespace engine;

constexpr float kBlockPitch = 40.0f;
constexpr int kBlocksPerSide = 3;

void Tint(GameObject& go, const Color& color) {
    if (auto* renderer = go.GetComponent<MeshRenderer>()) renderer->material().SetColor(color);
}

GameObject* Box(const char* name, Transform* parent, const Vector3& at, const Vector3& size, const Color& color) {
    GameObject* go = CreatePrimitive(PrimitiveType::Cube, name, parent);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale(size);
    go->AddComponent<BoxCollider>();
    Tint(*go, color);
    return go;
}

// One block: four buildings of different heights around a courtyard, on a street grid.
void Block(Transform& parent, int bx, int bz) {
    const float cx = (bx - 1) * kBlockPitch;
    const float cz = (bz - 1) * kBlockPitch;
    const float offsets[4][2] = {{-8, -8}, {8, -8}, {-8, 8}, {8, 8}};
    for (int i = 0; i < 4; ++i) {
        const float height = 12.0f + static_cast<float>(((bx * 7 + bz * 3 + i * 5) % 6) * 6);
        GameObject* b = Box("Building", &parent, {cx + offsets[i][0], height / 2.0f, cz + offsets[i][1]},
                            {12.0f, height, 12.0f}, Color(0.55f + 0.05f * i, 0.55f, 0.6f, 1.0f));
        b->SetTag("Buildings");
        b->AddComponent<NavMeshSource>()->area = NavAreas::kNotWalkable;
    }
}

void EnsurePersistentManagers() {
    if (!Singleton<GlobalGameManager>::Instance()) {
        auto* global = GameObject::Create("GlobalGameManager")->AddComponent<GlobalGameManager>();
        global->testing = false;
        global->currentGameMode =
            PlayerPrefs::GetInt("SelectedMode", 0) == 0 ? CurrentMode::OPENWORLD : CurrentMode::CAREER;
    }
    if (!SoundManager::Instance()) {
        auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        SoundManagerSetup::AddSources(*sound);
        SoundManagerSetup::AssignDefaultClips(*sound);
    }
    if (!Singleton<GlobalSoundManager>::Instance()) {
        auto* global = GameObject::Create("GlobalSoundManager")->AddComponent<GlobalSoundManager>();
        SoundManagerSetup::AddSourcesAndClips(*global);
    }
}

// Points and rewards float up from where they were earned.
void BuildFloatingTexts(Camera& camera) {
    ui::CanvasGroup* canvas = MakeCanvas("FloatingTexts", 20);
    canvas->blocksRaycasts = false;
    auto* popups = canvas->gameObject().AddComponent<TextPopupController>();
    popups->parentObject = &canvas->transform();
    popups->mainCam = &camera;
    popups->labelTemplate = Prefab{"PointsLabel", [](GameObject& root) {
                                       root.AddComponent<TextPopup>()->textColor = Color(1.0f, 0.85f, 0.1f, 1.0f);
                                       MakeLabel("Text", root.transform(), "", {0, 0}, {300, 60}, 34);
                                   }};
}


// A pickup on the street: a small trigger box the player walks into.
void Pickup(const char* name, const char* tag, ItemType type, const Vector3& at, const Color& color) {
    GameObject* go = CreatePrimitive(PrimitiveType::Cube, name);
    go->SetTag(tag);
    go->transform().SetPosition(at);
    go->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    go->AddComponent<BoxCollider>()->SetIsTrigger(true);
    Tint(*go, color);
    auto* item = go->AddComponent<PickableItem>();
    item->itemType = type;
    item->defaultBullets = 30;
    item->maxBullets = 120;
}

// The stand-in player's kit: a locked gun and a locked bat in its inventory, its health and item switcher, and
// the pickup collector. Answers the gun item, which a rewarded video can unlock as well.
GameObject* KitInventory(GameObject& player) {
    auto* inventory = player.AddComponent<shooter_kit::Inventory>();
    player.AddComponent<shooter_kit::ItemSwitcher>();
    player.AddComponent<shooter_kit::Health>();
    GameObject* ump = GameObject::Create("UMP", &player.transform());
    ump->AddComponent<PickableItem>()->itemType = ItemType::UMP;
    ump->AddComponent<shooter_kit::Gun>()->switchId = 1;
    GameObject* bat = GameObject::Create("BaseBallBat", &player.transform());
    bat->AddComponent<PickableItem>()->itemType = ItemType::BaseBallBat;
    bat->AddComponent<shooter_kit::MeleeWeapon>()->switchId = 2;
    inventory->items = {ump, bat};
    return ump;
}

void BuildCity() {
    EnsurePersistentManagers();

    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    auto* camera = cameraGo->AddComponent<Camera>();
    cameraGo->transform().SetPosition({0, 8, -14});
    GameObject* sun = GameObject::Create("Directional Light");
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    sun->transform().SetRotation(Quaternion::Euler(50, -30, 0));
    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();

    GameObject* environment = GameObject::Create("Environment");
    GameObject* ground = Box("Ground", &environment->transform(), {0, -0.5f, 0}, {200, 1, 200},
                             Color(0.25f, 0.27f, 0.25f, 1.0f));
    ground->AddComponent<NavMeshSource>()->area = NavAreas::kWalkable;
    GameObject* buildings = GameObject::Create("CityBlocks", &environment->transform());
    for (int bx = 0; bx < kBlocksPerSide; ++bx)
        for (int bz = 0; bz < kBlocksPerSide; ++bz)
            if (bx != 1 || bz != 1) Block(buildings->transform(), bx, bz);
    GameObject* openWorldEnv = GameObject::Create("OpenWorldEnv", &environment->transform());
    openWorldEnv->SetActive(false);
    GameObject* pedestrians = GameObject::Create("PedestriansContainer");
    GameObject::Create("TrafficCarsContainer");

    GameObject* player = CreatePrimitive(PrimitiveType::Capsule, "Player");
    player->SetTag(TQConstants::PLAYER_TAG);
    player->transform().SetPosition({0, 1.1f, 0});
    player->AddComponent<CharacterController>();
    Tint(*player, Color(0.8f, 0.15f, 0.15f, 1.0f));
    player->AddComponent<StandInPlayer>()->cameraTransform = &cameraGo->transform();
    GameObject* ump = KitInventory(*player);
    auto* collector = player->AddComponent<PickItemManager>();
    Pickup("WeaponPickup", PickItemManager::kWeaponPickupTag, ItemType::UMP, {-10, 0.5f, 0}, Color(0.2f, 0.4f, 1, 1));
    Pickup("HealthPickup", PickItemManager::kHealthPickupTag, ItemType::Health, {-10, 0.5f, 6}, Color(0.2f, 1, 0.3f, 1));

    // The mode object sets, switched on by the scene manager when it wakes.
    GameObject* openWorldMode = GameObject::Create("OpenWorldMode");
    openWorldMode->SetActive(false);
    GameObject::Create("QuestManager", &openWorldMode->transform())->AddComponent<QuestManagerScript>();
    GameObject* careerMode = GameObject::Create("CareerMode");
    careerMode->SetActive(false);
    GameObject::Create("QuestManagerCareer", &careerMode->transform())->AddComponent<QuestManagerScriptCareerMode>();
    GameObject::Create("MegaMissionManager", &careerMode->transform())->AddComponent<MegaMissionManager>();

    GameObject* managerGo = GameObject::Create("LocalGameManager");
    auto* manager = managerGo->AddComponent<LocalGameManager>();
    manager->environment = environment;
    manager->pedestriansContainer = pedestrians;
    manager->openWorldModeEnv = openWorldEnv;
    manager->openWorldModeObject = openWorldMode;
    manager->carrerModeObject = careerMode;
    if (SoundManager* sound = SoundManager::Instance()) manager->completeAllMissionsClip = sound->missionStart;

    BuildFloatingTexts(*camera);
    const CityHud hud = BuildCityHud(*manager);
    manager->addObject = hud.adBreak;
    // The pause manager sits under the HUD it shares the pause menu with; it spawns rewards by the camera.
    if (Transform* pauseGo = hud.ui->transform().Find("GamePlayManager")) {
        auto* pause = pauseGo->gameObject().GetComponent<GamePlayManager>();
        pause->playerCamera = &cameraGo->transform();
        pause->playerTransform = &player->transform();
        pause->pickItemManager = collector;
        pause->UMP_Gun = ump;
    }
}

const bool registered = ContentRegistry::AddScene(order::kCity, TQConstants::GAMEPLAY_SCENE_NAME, BuildCity);

}  // namespace
}  // namespace content::city
