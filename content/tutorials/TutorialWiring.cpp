// Hands the tutorial's parts to each other: the steps from assets/tutorial/steps.json with their objects,
// the lesson components' references and the lesson buttons' bindings.
//
// The fire shield, tornado and laser-eye buttons raise the hero hub's own events for their lessons (the
// hero's powers answer the same hub); the cars of those lessons are destroyed with the hero's guns.
#include <functional>
#include <map>
#include <string>

#include "city/TrafficCarHealth.h"
#include "content/hero/HeroPrefab.h"
#include "content/tutorials/TutorialPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hero/CharacterInventory.h"
#include "hero/EventManager.h"
#include "platform/camerarig/VirtualCamera.h"
#include "tutorials/CameraPanningTutorial.h"
#include "tutorials/CarMoveTowardsPlayer.h"
#include "tutorials/ChangeWeaponTutorial.h"
#include "tutorials/Climbing1.h"
#include "tutorials/FadeImageScript.h"
#include "tutorials/FiringTutorial.h"
#include "tutorials/FlyPlayer.h"
#include "tutorials/MagicAttack.h"
#include "tutorials/RopeDrag.h"
#include "tutorials/RopeTutorial.h"
#include "tutorials/TutorialCallBacks.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialSprintEnd.h"
#include "tutorials/TutorialStepsDocument.h"
#include "tutorials/TutorialWebThrow.h"

namespace content::tutorials {
namespace {

using namespace engine;

// Finds a child by its path from root. A missing one is logged and returned as null, so wiring
// goes on and callers must accept null.
GameObject* At(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    if (!t) Debug::LogError(std::string("[tutorial] the scene has no '") + path + "' under " + root.name());
    return t ? &t->gameObject() : nullptr;
}

// Adds a listener to the button at the path. At logs a missing object, but an object without a
// Button is passed over silently.
void OnClick(GameObject& root, const char* path, std::function<void()> fn) {
    GameObject* go = At(root, path);
    if (!go) return;
    if (auto* b = go->GetComponent<ui::Button>()) b->onClick.AddListener(std::move(fn));
}

// Like At, but returns a component. Null can mean a missing object, which is logged, or a missing
// component, which is not.
template <class T>
T* In(GameObject& root, const char* path) {
    GameObject* go = At(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// Works lesson by lesson, then builds the steps and shows the first. A second call would add every
// click listener and every step again, so one press would act twice. The listeners keep a Ref and
// test it before use, because a button can outlive the component it drives.
void WireTutorial(const TutorialParts& p) {
    // The crate and the three cars are not required: their uses below either test for null or pass
    // it on.
    if (!p.controller || !p.canvas || !p.environment || !p.robot || !p.robotCamera || !p.hero) {
        Debug::LogError("[tutorial] WireTutorial is missing a part; the tutorial stays unwired");
        return;
    }
    GameObject& canvas = *p.canvas;
    GameObject& robot = *p.robot;
    // The controller and robot prefabs must carry the components fetched in this function, because
    // most are used without a null test.
    auto* controller = p.controller->GetComponent<TutorialController>();
    auto* hooks = p.controller->GetComponent<QRV::TutorialCallBacks>();
    auto* carMover = p.controller->GetComponent<QRV::CarMoveTowardsPlayer>();
    const Ref<TutorialController> c(controller);

    // The controller's own panels.
    controller->tutorialUI = At(canvas, "StepPanel");
    controller->headingText = In<ui::Text>(canvas, "StepPanel/Heading");
    controller->tutorialText = In<ui::Text>(canvas, "StepPanel/Instruction");
    controller->tutorialComplete = At(canvas, "TutorialComplete");
    controller->AdNotAvailable = At(canvas, "AdNotAvailable");
    controller->startingPanel = At(canvas, "StartingPanel");
    controller->loadingScreen = At(canvas, "LoadingScreen");
    controller->autoFadeInOutImage = At(canvas, "AutoFade");
    controller->img = In<ui::Image>(canvas, "Fade");
    // The controller's player object is the scripted robot, not the hero; the hero goes to the
    // weapon lesson and the car mover.
    controller->playerObject = &robot;
    if (auto* fade = In<FadeImageScript>(canvas, "Fade")) fade->m_TutorialController = controller;
    OnClick(canvas, "Skip", [c] { if (c) c->SkipTutorial(); });
    OnClick(canvas, "TutorialComplete/Continue", [c] { if (c) c->StartGame(); });
    // Start only uncovers the lesson, since the first step is prepared at the end of this
    // function.
    OnClick(canvas, "StartingPanel/Start", [panel = Ref<GameObject>(controller->startingPanel)] {
        if (panel) panel->SetActive(false);
    });

    const TutorialStepsDocument doc = TutorialStepsDocument::Load();
    // A reference into doc, which therefore has to stay alive until the wiring is done.
    const TutorialTimings& timing = doc.timings;

    // Camera and firing: the hero's own camera and guns.
    if (GameObject* lesson = At(canvas, "CameraLesson")) {
        // The camera and firing components are added here, not in the canvas prefab, because their
        // timings come from the steps document.
        auto* panning = lesson->AddComponent<CameraPanningTutorial>();
        panning->timeAfterPanning = timing.timeAfterPanning;
        panning->tutorialController = controller;
    }
    if (GameObject* lesson = At(canvas, "FiringLesson")) {
        auto* firing = lesson->AddComponent<FiringTutorial>();
        firing->timeRequiredToQuitShooting = timing.timeRequiredToQuitShooting;
        firing->timeRequiredToExitTutorial = timing.timeRequiredToExitTutorial;
    }

    // The weapon lesson equips the hero's fourth weapon while the robot shows its gun.
    auto* weapon = robot.GetComponent<ChangeWeaponTutorial>();
    // The argument true includes inactive children, so the inventory is found even if its object
    // is switched off at this point.
    weapon->weaponInventory = p.hero->GetComponentInChildren<QRV::CharacterInventory>(true);
    OnClick(canvas, "WeaponLesson/Weapon", [w = Ref<ChangeWeaponTutorial>(weapon)] {
        if (!w) return;
        w->ChangeWeapon();
        // Time 0 restarts the grab from its beginning on each press, even if the state is still
        // playing.
        if (w->animator) w->animator->Play("GunGrab", 0, 0.0f);
    });

    auto* fly = robot.GetComponent<FlyPlayer>();
    fly->speed = timing.speed;
    fly->FlyingForward = timing.FlyingForward;
    fly->FlyBtn = In<ui::Button>(canvas, "FlightLesson/Fly");
    fly->FlyControls = At(canvas, "FlightLesson/FlyControls");
    fly->TutorialFlyUi = At(canvas, "FlightLesson/TutorialFlyUi");
    fly->movetxt = In<ui::Text>(canvas, "FlightLesson/TutorialFlyUi/MoveText");
    // FlyPlayer and the rope lesson take the camera's object, while the fire-ball thrower below
    // takes its Camera component.
    fly->FlyCam = p.robotCamera;
    const char* moves[4] = {"FlightLesson/FlyControls/Up", "FlightLesson/FlyControls/RotateLeft",
                            "FlightLesson/FlyControls/RotateRight", "FlightLesson/FlyControls/Down"};
    // Slots 0 to 3 are Up, RotateLeft, RotateRight and Down. Keep this order, as FlyMovebtns has
    // nothing but the index to tell them apart.
    for (std::size_t i = 0; i < 4; ++i) fly->FlyMovebtns[i] = At(canvas, moves[i]);
    OnClick(canvas, "FlightLesson/Fly", [f = Ref<FlyPlayer>(fly)] { if (f) f->TransformtoFly(); });

    auto* drag = robot.GetComponent<RopeDrag>();
    // Without a crate the drag has no target, but its button is still bound.
    drag->target = p.crate ? &p.crate->transform() : nullptr;
    drag->ropeButton = At(canvas, "RopeDragLesson/Rope");
    OnClick(canvas, "RopeDragLesson/Rope", [d = Ref<RopeDrag>(drag)] { if (d) d->DragRope(); });

    auto* thrower = robot.GetComponent<TutorialWebThrow>();
    thrower->camera = p.robotCamera->GetComponent<Camera>();
    thrower->webButton = At(canvas, "FireBallLesson/FireBall");
    // The template is looked up by name in the registry; if it is not registered, fireBall keeps
    // its default value.
    if (std::optional<Prefab> ball = PrefabRegistry::Find(std::string(kFireBallPrefab))) thrower->fireBall = *ball;
    OnClick(canvas, "FireBallLesson/FireBall", [t = Ref<TutorialWebThrow>(thrower)] { if (t) t->ThrowWEb(); });

    auto* magic = robot.GetComponent<MagicAttack>();
    magic->tc = controller;
    magic->magicBtn = At(canvas, "SuitLesson/Suit");
    OnClick(canvas, "SuitLesson/Suit", [m = Ref<MagicAttack>(magic)] { if (m) m->playPartical(); });

    // The robot's rope, climb and sprint up the lesson building, then the drop and glide.
    auto* rope = robot.GetComponent<RopeTutorial>();
    // The mark belongs to the environment, not the canvas. From the robot's stand at z = 2 it is
    // 11.45 m straight ahead, at z = -9.45, and 3 m up.
    rope->target = At(*p.environment, "RopeMark");
    rope->crossHair = At(canvas, "RobotRopeLesson/CrossHair");
    rope->joystick = At(canvas, "RobotRopeLesson/Joystick");
    rope->tutorial = At(canvas, "RobotRopeLesson/ClimbHint");
    rope->camera = p.robotCamera;
    // The button's object is captured at wiring time and handed to RopeInput, which gets whatever
    // the Ref then holds.
    OnClick(canvas, "RobotRopeLesson/Rope", [r = Ref<RopeTutorial>(rope), b = Ref<GameObject>(At(canvas, "RobotRopeLesson/Rope"))] {
        if (r) r->RopeInput(b.get());
    });
    auto* climbing = robot.GetComponent<Climbing1>();
    auto* sprintEnd = robot.GetComponent<TutorialSprintEnd>();
    sprintEnd->sprintButton = At(canvas, "RobotRopeLesson/Sprint");
    OnClick(canvas, "RobotRopeLesson/Sprint", [cl = Ref<Climbing1>(climbing), s = Ref<TutorialSprintEnd>(sprintEnd)] {
        // Sprinting is set before the check for the building's top, so the check already sees the
        // robot as sprinting.
        if (cl) cl->SetSprinting(true);
        if (s) s->EndSprintIfOnBuildingTop(true);
    });
    OnClick(canvas, "RobotDropLesson/Drop", [cl = Ref<Climbing1>(climbing), b = Ref<GameObject>(At(canvas, "RobotDropLesson/Drop"))] {
        if (!cl) return;
        // The glide falls under gravity: the robot's body is dynamic from the drop on.
        if (cl->rb) cl->rb->SetIsKinematic(false);
        // Must come after the body turns dynamic: a kinematic body ignores gravity, and the robot
        // would hang in the air.
        cl->DropButtonPressed();
        // Hidden after the first press, so that one drop cannot be started twice.
        if (b) b->SetActive(false);
    });

    // The real hero's lessons.
    hooks->jumpButton = At(canvas, "JumpLesson/Jump");
    hooks->sprintButton = At(canvas, "SprintLesson/Sprint");
    hooks->fireTorchButton = At(canvas, "FireShieldLesson/FireShield");
    hooks->shootButton = At(canvas, "ShootingLesson/Shoot");
    hooks->tornadoButton = At(canvas, "TornadoLesson/Tornado");
    hooks->lazerAttackButton = At(canvas, "LaserLesson/Laser");
    // The health components are read from the cars themselves; the last car is still inactive at
    // this point and stays so until its step.
    if (p.shootingCar) hooks->shootingTargetCarHealth = p.shootingCar->GetComponent<TrafficCarHealth>();
    if (p.lastCar) hooks->carHealth = p.lastCar->GetComponent<TrafficCarHealth>();
    // The hooks reach the shield car through the mover, which holds both the car and the hero it
    // drives toward.
    hooks->fireTorchCar = carMover;
    carMover->car = p.fireShieldCar;
    carMover->player = p.hero;
    // This lesson completes from the press itself, with a delay of 3 that leaves the tornado time
    // to be seen.
    OnClick(canvas, "TornadoLesson/Tornado", [c] {
        if (c) c->CurrentIndexCompletedDelayed(3.0f);
    });

    // The steps, in the document's order; each names its lesson's objects.
    std::map<std::string, GameObject*> named = {{"RobotCamera", p.robotCamera}, {"LastTrafficCar", p.lastCar}};
    // Resolves the object names in a step record. The robot camera and the last car are outside
    // the canvas, so they are matched first; other names are searched under the canvas. Unlike At,
    // it logs nothing when a name is unknown and returns null.
    const auto lookUp = [&](const std::string& name) -> GameObject* {
        if (auto it = named.find(name); it != named.end()) return it->second;
        Transform* t = canvas.transform().Find(name);
        return t ? &t->gameObject() : nullptr;
    };
    Transform* stand = p.environment->transform().Find("RobotStand");
    for (const TutorialStepRecord& record : doc.steps) {
        TutorialDataHolder step = TutorialStepsDocument::Bind(record, lookUp);
        // Earlier lessons can leave the robot elsewhere, so these two put it back on its stand.
        // The rope lesson depends on it, as the rope mark is straight ahead of that spot. Without
        // the mark in the environment the steps keep the position settings Bind gave them.
        if (stand && (record.lesson == "RopeDrag" || record.lesson == "RobotRope")) {
            step.characterPosition = stand;
            step.changePositionOfPlayerObject = true;
        }
        // The order of pushes is the order of lessons, since the controller works by index.
        controller->dataHolder.push_back(std::move(step));
    }
    if (controller->dataHolder.empty()) Debug::LogError("[tutorial] no steps: the tutorial can only be skipped");
    // The scene starts showing the first step as it was built.
    if (!controller->dataHolder.empty()) {
        // Only the first step's objects are switched on; empty entries, left by names that were
        // not found, are skipped.
        for (const auto& go : controller->dataHolder.front().obj)
            if (go) go->SetActive(true);
        if (controller->headingText) controller->headingText->text = controller->dataHolder.front().heading;
        if (controller->tutorialText) controller->tutorialText->text = controller->dataHolder.front().tutText;
        // The panel comes last, after both texts are set, so the prefab's placeholder lines are
        // not shown.
        if (controller->tutorialUI) controller->tutorialUI->SetActive(true);
    }
}

}  // namespace content::tutorials
