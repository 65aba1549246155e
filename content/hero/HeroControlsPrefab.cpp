/*
 * Builds the hero's on-screen controls, a tween driver, a crate and a parked body, and registers
 * their builders during static initialisation so that scenes can place them by name.
 * WireHeroControls runs later, on objects already placed: it looks up the canvas children by path
 * and hands them to the hero's components and the player manager. The two steps are joined only by
 * those names, so renaming "Rope", "FlightControls" or "HealthBar/Fill" in BuildControls leaves
 * the matching reference unset without a log line.
 */
#include "content/hero/HeroControlsPrefab.h"

#include <string>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/DrageableTessting.h"
#include "hero/FlyingAbility.h"
#include "hero/HandleGamePlayButtons.h"
#include "hero/HealthUIUpdater.h"
#include "hero/LockCameraDuringClimbing.h"
#include "hero/PlayerManager.h"
#include "hero/TaviroCamera.h"
#include "hero/TaviroController.h"
#include "hero/Tweener.h"
#include "hero/UpdateUIDuringFlyingAndClimbing.h"

namespace content::hero {
namespace {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

// Holds a virtual axis at `value` while pressed (the flight's up and down).
class AxisButton : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string axis = "UpDown";
    float value = 1.0f;

    // Up and Down write the same axis, so the latest press decides its value, and releasing either
    // one returns it to zero.
    void OnPointerDown(PointerEventData&) override { VirtualInput::SetAxis(axis, value); }
    void OnPointerUp(PointerEventData&) override { VirtualInput::SetAxisZero(axis); }
    // The buttons can be hidden while a finger is still on them, and then no release may arrive.
    // Zeroing here keeps the axis from staying at 1 or -1.
    void OnDisable() override { VirtualInput::SetAxisZero(axis); }
};

// Makes only the coloured 100 by 100 face and its caption. The caller adds the input component to
// the returned object, and that decides what a press does.
GameObject& Round(const std::string& name, Transform& parent, const std::string& caption, Vector2 pos,
                  const Color& color) {
    GameObject& go = MakeRect(name, parent, pos, {100, 100}).gameObject();
    go.AddComponent<Image>()->color = color;
    MakeLabel("Label", go.transform(), caption, {0, 0}, {100, 100}, 20);
    return go;
}

void BuildControls(CanvasGroup& canvas) {
    Transform& c = canvas.transform();
    GameObject& rope = Round("Rope", c, "ROPE", {300, -60}, Color(0.2f, 0.5f, 0.85f, 0.85f));
    rope.AddComponent<ButtonHandler>()->buttonName = "Rope";
    GameObject& fly = Round("Fly", c, "FLIGHT", {300, -200}, Color(0.3f, 0.7f, 0.4f, 0.85f));
    fly.AddComponent<ButtonHandler>()->buttonName = "FlyingInput";
    // Both buttons hang under one group, so WireHeroControls can hand over a single object to show
    // or hide them together.
    GameObject& flight = MakeGroup("FlightControls", c, false);
    auto* up = Round("Up", flight.transform(), "UP", {-250, -120}, Color(0.3f, 0.7f, 0.4f, 0.85f)).AddComponent<AxisButton>();
    up->value = 1.0f;
    auto* down =
        Round("Down", flight.transform(), "DOWN", {-250, -240}, Color(0.3f, 0.7f, 0.4f, 0.85f)).AddComponent<AxisButton>();
    down->value = -1.0f;

    MakeRect("HealthBar", c, {-440, 250}, {320, 26}).gameObject().AddComponent<Image>()->color =
        Color(0.1f, 0.1f, 0.1f, 0.7f);
    // The statement above yields only the image's colour, so the bar is fetched again by name. It
    // was created a moment ago under this parent, hence no null check.
    Transform& bar = *c.Find("HealthBar");
    // Eight units smaller than the bar each way, which leaves a dark border of 4 on every side.
    GameObject& fill = MakeRect("Fill", bar, {0, 0}, {312, 18}).gameObject();
    auto* image = fill.AddComponent<Image>();
    image->color = Color(0.2f, 0.8f, 0.3f, 1.0f);
    // A filled image is cut along its width instead of being resized: at a fill of one half, 156
    // of the 312 units are drawn.
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->raycastTarget = false;
}

void BuildTweener(GameObject& root) { root.AddComponent<QRV::Tweener>(); }

void BuildCrate(GameObject& root) {
    root.AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    root.AddComponent<Rigidbody>();
    root.AddComponent<QRV::DrageableTessting>();
    GameObject* look = CreatePrimitive(PrimitiveType::Cube, "Model", &root.transform());
    look->GetComponent<MeshRenderer>()->material().SetColor(Color(0.7f, 0.5f, 0.25f, 1.0f));
}

void BuildParkedBody(GameObject& root) {
    root.SetTag("TrafficCar");
    auto* box = root.AddComponent<BoxCollider>();
    box->SetSize({2.0f, 1.4f, 4.2f});
    // Half of the 1.4 height, so the box runs from 0 to 1.4 and the root sits at ground level. The
    // model below repeats the same size and offset; change them together.
    box->SetCenter({0.0f, 0.7f, 0.0f});
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetMass(1200.0f);
    // A kinematic body is not moved by forces or impacts, so the mass matters only once something
    // turns this off.
    rb->SetIsKinematic(true);
    GameObject* look = CreatePrimitive(PrimitiveType::Cube, "Model", &root.transform());
    look->transform().SetLocalPosition({0.0f, 0.7f, 0.0f});
    look->transform().SetLocalScale({2.0f, 1.4f, 4.2f});
    look->GetComponent<MeshRenderer>()->material().SetColor(Color(0.2f, 0.35f, 0.7f, 1.0f));
}

// The value itself is unused; initialising it is what runs the four registrations.
const bool registered = [] {
    ContentRegistry::AddPrefab(CanvasPrefab(std::string(kHeroControlsPrefab), 1, BuildControls));
    ContentRegistry::AddPrefab({std::string(kTweenerPrefab), BuildTweener});
    ContentRegistry::AddPrefab({std::string(kRopeCratePrefab), BuildCrate});
    ContentRegistry::AddPrefab({std::string(kParkedBodyPrefab), BuildParkedBody});
    return true;
}();

// Gives null for a path that does not exist, so callers decide whether the part is optional.
GameObject* At(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

void WireHeroControls(GameObject& hero, GameObject& camera, GameObject& controls, GameObject& playerManager,
                      GameObject* groundButtons) {
    auto* controller = hero.GetComponent<QRV::TaviroController>();
    auto* manager = playerManager.GetComponent<PlayerManager>();
    // Checked before the first assignment, so a failed call leaves the manager and the hero
    // unchanged.
    if (!controller || !manager) {
        Debug::LogError("[hero] WireHeroControls needs the placed hero and player manager; the controls stay unwired");
        return;
    }
    manager->robot = &hero;
    manager->robotController = controller;
    manager->currentPlayer = &hero.transform();
    manager->robotCam = camera.GetComponent<engine::Camera>();

    GameObject* flight = At(controls, "FlightControls");
    auto* buttons = hero.GetComponent<QRV::HandleGamePlayButtons>();
    // Reuses the switcher if the hero already has one, so wiring him twice does not add a second.
    if (!buttons) buttons = hero.AddComponent<QRV::HandleGamePlayButtons>();
    buttons->camera = &camera;
    buttons->ropeButton = At(controls, "Rope");
    // The list is replaced, not appended to, so repeated wiring leaves no stale entries. Without
    // the group, or without ground buttons on the next line, the list keeps what it held.
    if (flight) buttons->flyingButton = {flight};
    if (groundButtons) buttons->abilitiesButtons = {groundButtons};

    if (auto* flying = hero.GetComponent<QRV::FlyingAbility>()) {
        if (flight) flying->buttonToTurnOn = {flight};
        if (groundButtons) flying->buttonToTurnOff = {groundButtons};
    }
    if (auto* bar = hero.GetComponent<QRV::HealthUIUpdater>())
        if (GameObject* fill = At(controls, "HealthBar/Fill")) bar->healthUI = fill->GetComponent<Image>();
}

}  // namespace content::hero
