// "EngineRig": the module's second first-person rig, a lighter one that looks and zooms: view root and camera,
// one gun whose gun camera slides between a normal and a zoomed stand, and its own canvas with the aim slider
// and the normal and zoomed crosshairs.
#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "sidegame/FPSEngineCharacterController.h"
#include "sidegame/FPSEngineGun.h"
#include "sidegame/FPSEngineInputManager.h"
#include "sidegame/FPSEngineShooterController.h"

namespace content::sidegame {
namespace {

using namespace engine;

// Registers a builder that creates the object tree first and then links the scripts on the root to
// it by pointer. The input manager holds the slider, the look controller holds the input manager,
// view, camera and crosshairs, and the shooter holds the gun and both cameras. The gun gets its
// link back to the look controller last, as that component doesn't exist earlier. The root stays
// inactive throughout, so the scripts wake with their fields filled.
const bool engineRig = ContentRegistry::AddPrefab({"EngineRig", [](GameObject& root) {
    // Scene values first, then the rig wakes with its slider.
    root.SetActive(false);
    GameObject* view = GameObject::Create("FPSmain", &root.transform());
    view->transform().SetLocalPosition({0, 1.6f, 0});
    GameObject* camGo = GameObject::Create("FPSCamera", &view->transform());
    auto* cam = camGo->AddComponent<Camera>();
    GameObject* gunGo = GameObject::Create("Gun", &camGo->transform());
    gunGo->transform().SetLocalPosition({0.25f, -0.25f, 0.6f});
    CreatePrimitive(PrimitiveType::Cube, "Model", &gunGo->transform())->transform().SetLocalScale({0.06f, 0.08f, 0.9f});
    GameObject* normal = GameObject::Create("NormalStand", &gunGo->transform());
    // Exactly cancels the gun's own offset of {0.25, -0.25, 0.6}, so this stand coincides with the
    // main camera. Moving the gun means changing this too.
    normal->transform().SetLocalPosition({-0.25f, 0.25f, -0.6f});
    GameObject* zoomed = GameObject::Create("ZoomStand", &gunGo->transform());
    // Added to the gun's offset this gives {0, 0.05, 0.8}: centred, slightly above the main camera
    // and 0.8 ahead of it.
    zoomed->transform().SetLocalPosition({-0.25f, 0.3f, 0.2f});
    auto* gunCam = GameObject::Create("GunCamera", &root.transform())->AddComponent<Camera>();
    // A lower depth draws earlier, which puts this camera's picture beneath the main view.
    gunCam->depth = -1.0f;
    gunGo->SetActive(false);  // the shooter shows the selected gun
    auto* gun = gunGo->AddComponent<Sarvik::Hero::FPSEngineGun>();
    gun->gunViewCamera = gunCam;
    gun->normalCameraPosition = &normal->transform();
    gun->zoomCameraPosition = &zoomed->transform();

    Transform& canvas = kit::MakeCanvas("EngineRigCanvas", 5);
    canvas.SetParent(&root.transform());
    ui::RectTransform& sliderRect = kit::MakeRect("AimSlider", canvas, {520, -60}, {60, 420});
    sliderRect.gameObject().AddComponent<ui::Image>()->color = Color(1, 1, 1, 0.25f);
    auto* slider = sliderRect.gameObject().AddComponent<ui::Slider>();
    slider->SetMaxValue(60.0f);
    // Makes a centred picture that lets touches through and returns its object, so the look
    // controller can switch it. The flag sets the starting state: normal shown, zoomed hidden.
    auto crosshair = [&canvas](const char* name, Vector2 size, bool on) {
        ui::Image& image = *kit::MakeRect(name, canvas, {0, 0}, size).gameObject().AddComponent<ui::Image>();
        image.color = Color(1, 1, 1, 0.9f);
        image.raycastTarget = false;
        image.gameObject().SetActive(on);
        return &image.gameObject();
    };

    auto* input = root.AddComponent<Sarvik::Hero::FPSEngineInputManager>();
    input->aimSlider = slider;
    auto* look = root.AddComponent<Sarvik::Hero::FPSEngineCharacterController>();
    look->inputManager = input;
    look->FPSmain = view;
    look->fpsCam = cam;
    look->normalCrossHair = crosshair("NormalCrossHair", {24, 24}, true);
    look->zoomedCrossHair = crosshair("ZoomedCrossHair", {720, 2}, false);
    auto* shooter = root.AddComponent<Sarvik::Hero::FPSEngineShooterController>();
    shooter->Guns = {gunGo};
    shooter->gunCamera = gunCam;
    shooter->fpsCamera = cam;
    gun->characterEngine = look;
    root.SetActive(true);
}});

}  // namespace
}  // namespace content::sidegame
