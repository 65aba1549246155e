// The rifle rig of the side game: "RifleRig" (view root, main camera, gun camera and one rifle with its clips,
// plus the look, input and gun-handle components) and "RifleHud" (zoom slider and label, fire button, bullet
// icons, scope picture and ring, crosshair). The scene hands the HUD to the rig (`WireRifleHud`).
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "content/sidegame/RiflePrefabs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/input/ButtonHandler.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/offscreen/OffScreenIndicator.h"
#include "sidegame/AutoFireUIHandler.h"
#include "sidegame/CharacterMotor.h"
#include "sidegame/FPSController.h"
#include "sidegame/FPSInputController.h"
#include "sidegame/FPSTargetAutoFire.h"
#include "sidegame/FPSUIHandler.h"
#include "sidegame/Gun.h"
#include "sidegame/GameManager.h"
#include "sidegame/GunHanddle.h"

namespace content::sidegame {
namespace {

using namespace engine;
using namespace content::kit;

// Registers two prefabs that know nothing of each other, the rig and its HUD, and offers
// WireRifleHud to join them once both exist. The join goes by child names under "Controls", so a
// name changed in the HUD builder has to change there as well. From then on the input controller
// holds the HUD's parts and hears the slider move. PlaceOffscreenIndicators stands apart and works
// on a level manager and a canvas.
constexpr int kCartridges = 30;

// Builds the view, cameras and rifle first, so that the components added to the root at the end
// can be given pointers to them. Only the rifle is put to sleep while it is filled, and this
// builder doesn't wake it again.
const bool rig = ContentRegistry::AddPrefab({"RifleRig", [](GameObject& root) {
    root.AddComponent<CharacterController>();
    auto* motor = root.AddComponent<CharacterMotor>();
    GameObject* view = GameObject::Create("FPSmain", &root.transform());
    view->transform().SetLocalPosition({0, 1.6f, 0});
    GameObject* mainCam = GameObject::Create("MainCamera", &view->transform());
    mainCam->SetTag("MainCamera");
    auto* camera = mainCam->AddComponent<Camera>();
    camera->fieldOfView = 60.0f;

    GameObject* gunGo = GameObject::Create("Rifle", &mainCam->transform());
    gunGo->transform().SetLocalPosition({0.25f, -0.25f, 0.6f});
    GameObject* model = CreatePrimitive(PrimitiveType::Cube, "Model", &gunGo->transform());
    model->transform().SetLocalScale({0.06f, 0.08f, 0.9f});
    GameObject* spawn = GameObject::Create("BulletSpawn", &gunGo->transform());
    spawn->transform().SetLocalPosition({0, 0, 0.5f});
    GameObject* gunCamGo = GameObject::Create("GunCamera", &root.transform());
    auto* gunCamera = gunCamGo->AddComponent<Camera>();
    gunCamera->depth = -1.0f;  // the main view draws over it
    // Switched off at the start, so until something enables it only the main camera draws.
    gunCamera->SetEnabled(false);
    GameObject* gunCamPos = GameObject::Create("GunCameraPosition", &gunGo->transform());
    // The reverse of the rifle's offset, which places this point at the main camera: 0.25 - 0.25,
    // -0.25 + 0.25 and 0.6 - 0.6 are all 0.
    gunCamPos->transform().SetLocalPosition({-0.25f, 0.25f, -0.6f});

    gunGo->SetActive(false);  // scene values first, then it wakes
    auto* gun = gunGo->AddComponent<Gun>();
    gun->NormalCamera = camera;
    gun->gunCamera = gunCamera;
    gun->gunViewCameraPosition = &gunCamPos->transform();
    gun->bulletSpawnPoint = &spawn->transform();
    // Bullets and muzzle share one point. It lies 0.5 ahead of the rifle's centre while the model
    // ends at 0.45, so shots start just outside the barrel.
    gun->MuzzlePoint = &spawn->transform();
    // Fields of view in degrees, from weakest to strongest zoom: a smaller angle enlarges more.
    // All are below the main camera's normal 60.
    gun->ZoomFOVLists = {40.0f, 25.0f, 10.0f};
    gun->audiosource = gunGo->AddComponent<AudioSource>();
    // Keeps the source silent when the rifle is activated; sounds have to be started explicitly.
    gun->audiosource->playOnAwake = false;
    gun->SoundGunFire = AudioClip::Load("enemy_gunshot");
    gun->SoundBoltEnd = AudioClip::Load("sniper_click");
    gun->SoundReloadEnd = AudioClip::Load("sniper_scope");
    // The prefabs are looked up when the rig is built, not when it is registered, because the
    // order in which static registrations in different source files run is not fixed. A prefab
    // that isn't found leaves its field at the default and the rig is still built.
    if (auto bullet = PrefabRegistry::Find("RifleBullet")) gun->Bullets = gun->secondBullet = *bullet;
    if (auto tracer = PrefabRegistry::Find("RifleTracer")) gun->projectile = *tracer;
    if (auto label = PrefabRegistry::Find("KillShotLabel")) gun->uiKillShot = *label;

    auto* look = root.AddComponent<FPSController>();
    look->FPSmain = view;
    look->FPSCamera = camera;
    look->GunView = gunCamera;
    look->motor = motor;
    auto* handle = root.AddComponent<GunHanddle>();
    handle->FPScamera = camera;
    handle->Guns = {gun};
    auto* input = root.AddComponent<FPSInputController>();
    auto* autoFire = root.AddComponent<FPSTargetAutoFire>();
    autoFire->cam = camera;
    autoFire->inputController = input;
}});

// Pictures ignore touches, so large ones such as the 720 by 720 scope don't swallow presses meant
// for the controls beneath them.
ui::Image& Picture(const char* name, Transform& parent, Vector2 pos, Vector2 size, Color color) {
    ui::Image& image = *MakeRect(name, parent, pos, size).gameObject().AddComponent<ui::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// Everything goes under "Controls", which lets the input controller handle the HUD as one object.
// The scope is created first, so the crosshair, slider and buttons that follow are drawn over it.
const bool hud = ContentRegistry::AddPrefab(CanvasPrefab("RifleHud", 5, [](ui::CanvasGroup& canvas) {
    Transform& root = canvas.transform();
    root.gameObject().AddComponent<FPSUIHandler>();
    GameObject& controls = MakeGroup("Controls", root);
    GameObject& scope = Picture("Scope", controls.transform(), {0, 0}, {720, 720}, Color(0, 0, 0, 0.35f)).gameObject();
    Picture("ReticleH", scope.transform(), {0, 0}, {720, 2}, Color::black);
    Picture("ReticleV", scope.transform(), {0, 0}, {2, 720}, Color::black);
    // The reticle lines are children of the scope and so appear and vanish with it.
    scope.SetActive(false);
    Picture("ScopeRing", controls.transform(), {0, 0}, {4, 140}, Color(0, 0, 0, 0.3f));
    Picture("Crosshair", controls.transform(), {0, 0}, {24, 24}, Color(1, 1, 1, 0.9f));

    ui::RectTransform& sliderRect = MakeRect("ZoomSlider", controls.transform(), {520, -60}, {60, 420});
    sliderRect.gameObject().AddComponent<ui::Image>()->color = Color(1, 1, 1, 0.25f);
    auto* slider = sliderRect.gameObject().AddComponent<ui::Slider>();
    slider->SetMaxValue(60.0f);
    // Zero agrees with the "0X" the label starts with.
    slider->SetValueWithoutNotify(0.0f);
    MakeLabel("ZoomLabel", controls.transform(), "0X", {520, 190}, {120, 50}, 30);

    ui::Button& fire = MakeButton("FireButton", controls.transform(), "FIRE", {380, -260}, {160, 90}, {});
    fire.gameObject().AddComponent<ButtonHandler>()->buttonName = "Fire";
    // Hidden until the input controller, which receives it as its shoot button, shows it.
    fire.gameObject().SetActive(false);

    // The automatic-fire switch: a click flips the stored setting, the tick shows while it is on.
    ui::Button& autoFire = MakeButton("AutoFireButton", controls.transform(), "AUTO", {-560, 230}, {130, 60}, {});
    // Sits in the button's upper right corner: the button reaches 65 by 30 from its centre, the
    // tick 57 by 27.
    GameObject& tick = Picture("Tick", autoFire.transform(), {48, 18}, {18, 18}, kit::colors::kAccent).gameObject();
    auto* autoFireUi = autoFire.gameObject().AddComponent<AutoFireUIHandler>();
    autoFireUi->tickUI = &tick;
    autoFire.onClick.AddListener(Call(autoFireUi, [](AutoFireUIHandler& h) { h.OnClick(); }));

    GameObject& icons = MakeGroup("Bullets", controls.transform());
    // Lays the icons out from left to right, 14 apart and 8 wide, which leaves gaps of 6. The
    // first is at -600 and the thirtieth at -600 + 14 * 29 = -194.
    for (int i = 0; i < kCartridges; ++i) {
        Picture("Bullet", icons.transform(), {-600.0f + 14.0f * static_cast<float>(i), -320}, {8, 28},
                Color(0.95f, 0.75f, 0.3f, 1.0f));
    }
}));

}  // namespace

// Does nothing if the rig has no input controller or the HUD no "Controls". Call it once per pair:
// a second call would add another slider listener and append the bullet icons again.
void WireRifleHud(GameObject& rigObject, GameObject& hudObject) {
    auto* input = rigObject.GetComponent<FPSInputController>();
    Transform* controls = hudObject.transform().Find("Controls");
    if (!input || !controls) return;
    input->cf2 = &controls->gameObject();
    auto* slider = controls->Find("ZoomSlider")->gameObject().GetComponent<ui::Slider>();
    input->slider = slider;
    // The HUD and the rig are separate objects, so the listener keeps a checked reference and does
    // nothing once the controller is gone. The value passed in is ignored; the controller has been
    // given the slider itself just before.
    slider->onValueChanged.AddListener([ref = Ref<FPSInputController>(input)](float) {
        if (ref) ref->UpdateSliderValue();
    });
    input->x2X = controls->Find("ZoomLabel")->gameObject().GetComponent<ui::Text>();
    input->img = controls->Find("Scope")->gameObject().GetComponent<ui::Image>();
    input->normal = controls->Find("Crosshair")->gameObject().GetComponent<ui::Image>();
    input->rotatescope = &controls->Find("ScopeRing")->gameObject();
    input->shootButton = &controls->Find("FireButton")->gameObject();
    // Taken as children, not by name, since all are called "Bullet". They arrive in build order,
    // so entry 0 is the leftmost of the 30.
    for (Transform* icon : controls->Find("Bullets")->children()) input->bulletsImg.emplace_back(&icon->gameObject());
}

// The manager's indicator camera must be set before this call, as it is read here once.
void PlaceOffscreenIndicators(GameManager& manager, Transform& canvas) {
    GameObject& arrows = kit::MakeGroup("OffscreenIndicators", canvas);
    manager.offscreenGroup = arrows.AddComponent<ui::CanvasGroup>();
    // The arrows lie over the canvas, so the group takes no input and lets touches pass to what is
    // below.
    manager.offscreenGroup->interactable = manager.offscreenGroup->blocksRaycasts = false;
    auto* indicator = arrows.AddComponent<platform::offscreen::OffScreenIndicator>();
    indicator->cam = manager.mainCamForOffscreenIndicator;
    // The position in this list is the style number, so the order matters: 0 is 28 in size, 1 is
    // 40.
    indicator->styles = {{Color(0.95f, 0.15f, 0.1f, 0.9f), 28.0f}, {Color(1.0f, 0.55f, 0.0f, 0.95f), 40.0f}};
    manager.indicator = indicator;
}

}  // namespace content::sidegame
