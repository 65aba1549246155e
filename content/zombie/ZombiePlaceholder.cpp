// "ZombieMode": the rifle rig behind the fence, three zombies (one of them the last shot of the level), a
// bystander, a barrel and the bullet-camera rig; the side game's save data and sound manager run in it, and a
// hand-off panel takes the player back to the city. The zombie waves are not here yet: the level starts at
// once with its three targets.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/sidegame/RiflePrefabs.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sidegame/ButtonSoundHandler.h"
#include "sidegame/DataManager.h"
#include "sidegame/GameManager.h"
#include "sidegame/GamePlayUIHandler.h"
#include "sidegame/TimeManager.h"

namespace content {
namespace {

engine::GameObject& At(engine::GameObject& go, engine::Vector3 position) {
    go.transform().SetPosition(position);
    return go;
}

void BuildZombieMode() {
    // What the timer brought along from the city goes away as the scene starts.
    if (TimeManager* timer = TimeManager::instance.get()) {
        if (timer->loading) timer->loading->SetActive(false);
        if (timer->takingToSecretModeDialogue) timer->takingToSecretModeDialogue->SetActive(false);
    }
    if (!DataManager::Instance()) Place("DataManager");
    Place("SniperSoundManager");

    engine::GameObject* ground = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Ground");
    ground->transform().SetLocalScale({80, 0.2f, 120});
    ground->transform().SetPosition({0, -0.1f, 40});
    ground->AddComponent<engine::BoxCollider>();
    engine::GameObject* fence = engine::CreatePrimitive(engine::PrimitiveType::Cube, "Fence");
    fence->transform().SetLocalScale({12, 1.1f, 0.2f});
    fence->transform().SetPosition({0, 0.55f, 4});
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();

    engine::GameObject& level = Place("SideGameLevel");
    level.GetComponent<GameManager>()->currentRemaingEnemies = 3;
    level.GetComponent<GameManager>()->totalEnemies = 3;
    engine::GameObject& rig = Place("RifleRig");
    level.GetComponent<GameManager>()->Player_ = &rig;
    level.GetComponent<GameManager>()->mainCamForOffscreenIndicator =
        rig.GetComponentInChildren<engine::Camera>();
    engine::GameObject& hud = Place("RifleHud");
    sidegame::WireRifleHud(rig, hud);
    level.GetComponent<GamePlayUIHandler>()->gpPanel = &hud.transform().Find("Controls")->gameObject();

    // The zombies stand in one line of fire: each one shot falls out of it.
    At(Place("ZombieTarget", nullptr, "Zombie1"), {0, 0, 15});
    At(Place("ZombieTarget", nullptr, "Zombie2"), {0, 0, 25});
    At(Place("ZombieTarget", nullptr, "Zombie3"), {0, 0, 35});
    At(Place("Bystander"), {7, 0, 20});
    At(Place("ExplosiveBarrel"), {-7, 0.5f, 20});
    At(Place("BulletCameraRig"), {0, 2, 0});

    // The way back sits small in the top-left corner, off the line of fire.
    engine::Transform& canvas = kit::MakeCanvas("ZombieCanvas", 10);
    engine::GameObject& handOff = Place("HandOffPanel", &canvas);
    handOff.transform().SetLocalScale({0.45f, 0.45f, 1.0f});
    if (auto* rect = handOff.GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({-470, 310});
    kit::MakeBackToMenuButton(canvas, {-540, 180}).gameObject().AddComponent<ButtonSoundHandler>();
}

const bool registered =
    ContentRegistry::AddScene(order::kZombie, TQConstants::ZOMBIE_MODE_SCENE_NAME, BuildZombieMode);

}  // namespace
}  // namespace content
