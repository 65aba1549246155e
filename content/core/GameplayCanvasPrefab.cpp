/*
 * Builds the on-screen controls as a tree of named objects, and later looks them up by path to
 * fill the UI manager's references. The two halves share nothing but those names, so renaming or
 * moving an object in the builder means changing its path in the binder too. The builder runs when
 * the registered prefab is instantiated, and the binder needs the finished canvas. Apart from the
 * pause button, the buttons get no click action here.
 */
#include "content/core/GameplayCanvasPrefab.h"

#include <string>

#include "content/ContentRegistry.h"
#include "content/kit/UiKit.h"
#include "core/GamePlayManager.h"
#include "core/LocalGameManager.h"
#include "core/NewVehicleCheck.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorials/TutorialMaskUIObject.h"

namespace content::core {

using namespace engine;
using namespace engine::ui;
using namespace content::kit;

namespace {

// A prompt button whose first child is the pointer that shows while it is prompted.
GameObject& PromptButton(const std::string& name, Transform& parent, const std::string& caption, Vector2 pos,
                         bool active) {
    GameObject& go = MakeRect(name, parent, pos, {130, 70}).gameObject();
    // Created before the label so that it is child 0, the place where the prompt's pointer is
    // expected.
    GameObject& pointer = MakeRect("Pointer", go.transform(), {0, 55}, {40, 40}).gameObject();
    pointer.AddComponent<Image>()->color = Color::yellow;
    // Keeps the pointer from taking touches meant for the button or for whatever lies behind it.
    pointer.GetComponent<Image>()->raycastTarget = false;
    pointer.SetActive(false);
    go.AddComponent<Image>()->color = Color(0.12f, 0.45f, 0.2f, 0.9f);
    go.AddComponent<Button>();
    MakeLabel("Label", go.transform(), caption, {0, 0}, {130, 70}, 20);
    go.SetActive(active);
    return go;
}

// Feeds a named input button through `ButtonHandler` instead of raising a click, so game code
// reads it like a key. Several controls may carry the same input name.
GameObject& HoldButton(const std::string& name, Transform& parent, const std::string& caption,
                       const std::string& buttonName, Vector2 pos) {
    GameObject& go = MakeRect(name, parent, pos, {110, 110}).gameObject();
    go.AddComponent<Image>()->color = Color(0.7f, 0.22f, 0.14f, 0.85f);
    go.AddComponent<ButtonHandler>()->buttonName = buttonName;
    MakeLabel("Label", go.transform(), caption, {0, 0}, {110, 110}, 22);
    return go;
}

void BuildGameplayCanvas(CanvasGroup& canvas) {
    Transform& g = canvas.transform();
    GameObject& robotUI = MakeGroup("RobotUI", g);
    GameObject& stickBase = MakeRect("StickBase", robotUI.transform(), {-480, -200}, {220, 220}).gameObject();
    stickBase.AddComponent<Image>()->color = Color(1, 1, 1, 0.25f);
    GameObject& stick = MakeRect("Stick", stickBase.transform(), {0, 0}, {100, 100}).gameObject();
    stick.AddComponent<Image>()->color = Color(1, 1, 1, 0.6f);
    stick.AddComponent<Joystick>()->movementRange = 90.0f;
    GameObject& robotFlyingUI = MakeGroup("RobotFlyingUI", robotUI.transform());
    // Both sprint controls send "Sprint" from the same spot. This one hides with the flying group,
    // while the climbing one sits outside that group and starts hidden, so they can be switched
    // independently.
    HoldButton("Sprint", robotFlyingUI.transform(), "RUN", "Sprint", {420, -60});
    HoldButton("SprintClimb", robotUI.transform(), "CLIMB", "Sprint", {420, -60}).SetActive(false);
    HoldButton("Jump", robotUI.transform(), "JUMP", "Jump", {540, -60});
    // Sits directly under the canvas, so hiding `RobotUI` does not take the fire button away.
    GameObject& fire = HoldButton("FireButton", g, "FIRE", "Fire1", {520, -200});
    // At 130 against the button's 110, the highlight shows 10 beyond each edge. It covers the
    // button, so it must not be a raycast target or it would swallow the presses.
    GameObject& fireMask = MakeRect("FireMask", fire.transform(), {0, 0}, {130, 130}).gameObject();
    auto* fireMaskImage = fireMask.AddComponent<Image>();
    fireMaskImage->color = Color(1.0f, 0.85f, 0.2f, 0.4f);  // a highlight the button shows through
    fireMaskImage->raycastTarget = false;
    fireMask.AddComponent<TutorialMaskUIObject>();
    fireMask.SetActive(false);
    // The first child of the fire button is its pointing finger.
    GameObject& finger = MakeRect("Finger", fire.transform(), {-60, 60}, {50, 50}).gameObject();
    finger.AddComponent<Image>()->raycastTarget = false;
    // The label and the mask are already children, so without this the finger would be child 2.
    // The mask moves to a later index, which does no harm because it is looked up by name.
    finger.transform().SetAsFirstSibling();
    finger.SetActive(false);
    // These three groups are left empty here; they give the binder objects to find and the UI
    // manager something to switch.
    MakeGroup("FlyingModeUI", g);
    MakeGroup("BikeControls", g, false);
    MakeGroup("CarControls", g, false);
    // The two car prompts share one position and both start hidden, so only one of them should be
    // shown at a time.
    PromptButton("GetOutOfCar", g, "GET OUT", {560, 120}, false);
    PromptButton("GetInCar", g, "GET IN", {560, 120}, false);
    // A sibling of the prompts, not a child, so it has to be shown and hidden separately. At 150
    // by 90 it frames the 130 by 70 button with a margin of 10.
    GameObject& carMask = MakeRect("CarButtonMask", g, {560, 120}, {150, 90}).gameObject();
    carMask.AddComponent<Image>()->color = Color(1, 1, 0, 0.2f);
    carMask.GetComponent<Image>()->raycastTarget = false;
    carMask.SetActive(false);
    // The start state is the robot form: BIKE, FLY and CAR show, and the ways back to the robot
    // are hidden. Ways back reuse positions, with both ROBOT buttons on BIKE's place and LAND on
    // FLY's, so a switch has to hide one button as it shows the other.
    PromptButton("BikeToRobot", g, "ROBOT", {420, 120}, false);
    PromptButton("RobotToBike", g, "BIKE", {420, 120}, true);
    GameObject& fly = PromptButton("RobotToFlying", g, "FLY", {280, 120}, true);
    // The flying car is the vehicle that comes new with the intro quest: its badge waits for it.
    ui::Text& badge = MakeLabel("NewVehicleBadge", fly.transform(), "NEW", {50, 40}, {70, 30}, 18);
    badge.color = colors::kAccent;
    badge.raycastTarget = false;
    badge.gameObject().AddComponent<NewVehicleCheck>();
    PromptButton("FlyingToRobot", g, "LAND", {280, 120}, false);
    PromptButton("RobotToCar", g, "CAR", {140, 120}, true);
    PromptButton("CarToRobot", g, "ROBOT", {420, 120}, false);
    MakeButton("Store", g, "STORE", {-560, 300}, {130, 60}, nullptr);
    MakeButton("Inventory", g, "WEAPONS", {-420, 300}, {130, 60}, nullptr);
    MakeButton("Shop", g, "SHOP", {-280, 300}, {130, 60}, nullptr);
    MakeLabel("Points", g, "0", {0, 310}, {300, 50}, 32);
    // The pause menu belongs to both managers: the scene manager pauses the sounds and the HUD state, the
    // pause manager reports the menu's analytics.
    MakeButton("PauseButton", g, "II", {590, 310}, {70, 70}, [] {
        // Each manager is checked by itself, so a scene with just one of them can still pause.
        if (LocalGameManager* manager = LocalGameManager::instance.get()) manager->OnPause();
        if (GamePlayManager* pause = GamePlayManager::instance.get()) pause->OnPause(true);
    });
    // Comes after the last control because it receives only the canvas and can pin just what
    // already hangs there.
    PinToScreenEdges(g);
}

const bool registered = ContentRegistry::AddPrefab(CanvasPrefab("GameplayCanvas", 0, BuildGameplayCanvas));

// Gives null for a path that does not exist, so a plain assignment in the binder then leaves that
// reference empty.
GameObject* At(GameObject& canvas, const char* path) {
    Transform* t = canvas.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// Expects a canvas made by the builder above. The fire mask, the stick and the sprint button are
// dereferenced at once to reach their components, so those three paths must exist.
void BindGameplayCanvas(UIManager& ui, GameObject& canvas) {
    ui.robotUI = At(canvas, "RobotUI");
    ui.robotFlyingUI = At(canvas, "RobotUI/RobotFlyingUI");
    ui.robotFireButton = At(canvas, "FireButton");
    ui.fireButtonMask = At(canvas, "FireButton/FireMask")->GetComponent<TutorialMaskUIObject>();
    ui.flyingModeUI = At(canvas, "FlyingModeUI");
    ui.robotJoyStick = At(canvas, "RobotUI/StickBase/Stick")->GetComponent<Joystick>();
    // One object fills two references: its handler for reading the input, and the object itself
    // for showing and hiding.
    GameObject* sprint = At(canvas, "RobotUI/RobotFlyingUI/Sprint");
    ui.sprintButton = sprint->GetComponent<ButtonHandler>();
    ui.sprintRObot = sprint;
    ui.sprintClimb = At(canvas, "RobotUI/SprintClimb");
    ui.bikeControls = At(canvas, "BikeControls");
    ui.carControls = At(canvas, "CarControls");
    // The names mislead: this one is the button for leaving the car, and the one ending in `Robot`
    // is for getting in.
    ui.getInOutCarBtn = At(canvas, "GetOutOfCar");
    ui.getInOutCarBtnRobot = At(canvas, "GetInCar");
    ui.carButtonMaskRobot = At(canvas, "CarButtonMask");
    ui.transformBikeToRobotBtn = At(canvas, "BikeToRobot");
    ui.transformRobotToBikeBtn = At(canvas, "RobotToBike");
    ui.transformRobotToFlyingBtn = At(canvas, "RobotToFlying");
    // This is the LAND button, which leads from flying back to the robot, despite the order of
    // words in the member's name.
    ui.transformToRobotFlyingBtn = At(canvas, "FlyingToRobot");
    GameObject* store = At(canvas, "Store");
    GameObject* inventory = At(canvas, "Inventory");
    GameObject* shop = At(canvas, "Shop");
    ui.storeButton = store;
    ui.inventoryButton = inventory;
    ui.shopButton = shop;
    ui.objectsToDisableDuringInGameTut = {store, inventory, shop};
    // The quest list leaves the shop out, so unlike the list above it does not disable the shop
    // button.
    ui.objectsToDisableDuringQUestInGameTut = {store, inventory};
}

}  // namespace content::core
