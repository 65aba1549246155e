// The vehicle hand-off's screen and cameras, registered as prefabs:
// - "VehicleHud": a canvas with the "GetInCar" button and the "CarControls" group (accelerate, brake, steer
//   left and right, the camera switch and "GetOutOfCar"), carrying `GetInOutVehicleManager` with its UI;
// - "VehicleCamera": the vehicle follow camera, off until the hero sits in a car.
// The getting-in camera is a smooth follow on the hero camera's own object (`EquipHeroForCars`).
#include "city/FlyingButtonPressed.h"
#include "city/GetInOutVehicleManager.h"
#include "content/ContentRegistry.h"
#include "content/city/CarRadioPanel.h"
#include "content/city/VehicleControlButton.h"
#include "content/kit/UiKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/vehiclecam/VehicleCamera.h"

namespace content::city {

void VehicleKeys::Update() {
    GetInOutVehicleManager* manager = GetInOutVehicleManager::instance.get();
    if (!manager) return;
    auto click = [](engine::ui::Button* button) {
        if (button && button->gameObject().activeInHierarchy() && button->interactable()) button->onClick.Invoke();
    };
    // One key may serve both: only the button showing takes it.
    engine::ui::Button* in = manager->m_inOutVehicleUI.getInVehicleBtn.get();
    engine::ui::Button* out = manager->m_inOutVehicleUI.getOutVehicleBtn.get();
    const bool inShowing = in && in->gameObject().activeInHierarchy();
    if (engine::Input::GetButtonDown(kGetIn) && inShowing) click(in);
    else if (engine::Input::GetButtonDown(kGetOut)) click(out);
}

namespace {

using namespace engine;
using kit::MakeButton;

// A held control: the caption's button carries the press-and-hold handler instead of a click.
ui::Button& HoldButton(const char* name, Transform& parent, const char* caption, Vector2 pos,
                       std::function<void(float)> onPress) {
    ui::Button& button = MakeButton(name, parent, caption, pos, {130, 110}, {});
    button.gameObject().AddComponent<VehicleControlButton>()->onPress = std::move(onPress);
    return button;
}

void BuildVehicleHud(ui::CanvasGroup& canvas) {
    GameObject& root = canvas.gameObject();
    Transform& t = root.transform();
    auto* manager = root.AddComponent<GetInOutVehicleManager>();
    root.AddComponent<FlyingButtonPressed>();
    root.AddComponent<VehicleKeys>();

    ui::Button& getIn = MakeButton("GetInCar", t, "GET IN", {200, -250}, {200, 110}, {});
    getIn.gameObject().SetActive(false);

    GameObject& controls = kit::MakeGroup("CarControls", t, false);
    Transform& c = controls.transform();
    Ref<GetInOutVehicleManager> m = manager;
    HoldButton("Left", c, "<", {-540, -250}, [m](float v) {
        if (m) m->VehicleSteer(-v);
    });
    HoldButton("Right", c, ">", {-390, -250}, [m](float v) {
        if (m) m->VehicleSteer(v);
    });
    HoldButton("Accelerate", c, "GAS", {540, -250}, [m](float v) {
        if (m) m->VehicleAccelForward(v);
    });
    HoldButton("Brake", c, "BRAKE", {390, -250}, [m](float v) {
        if (m) m->VehicleAccelBack(v);
    });
    MakeButton("Camera", c, "VIEW", {540, 280}, {150, 80}, kit::Call(manager, [](GetInOutVehicleManager& g) {
                   g.CameraSwitch();
               }));
    ui::Button& getOut = MakeButton("GetOutOfCar", c, "GET OUT", {470, -120}, {200, 110}, {});

    manager->m_inOutVehicleUI.getInVehicleBtn = &getIn;
    manager->m_inOutVehicleUI.getOutVehicleBtn = &getOut;
    manager->m_inOutVehicleUI.vehicleControlsUI = &controls;
    auto* open = root.AddComponent<AudioSource>();
    open->clip = AudioClip::Load("car_door_open");
    open->playOnAwake = false;
    manager->doorOpenSound = open;
    BuildCarRadioPanel(t);
}

void BuildVehicleCamera(GameObject& root) {
    root.AddComponent<Camera>()->depth = 1.0f;
    root.AddComponent<platform::vehiclecam::VehicleCamera>();
    root.SetActive(false);
}

const bool registered = [] {
    ContentRegistry::AddPrefab(kit::CanvasPrefab("VehicleHud", 5, BuildVehicleHud));
    ContentRegistry::AddPrefab({"VehicleCamera", BuildVehicleCamera});
    return true;
}();

}  // namespace
}  // namespace content::city
