// "TutorialOpenworld", the tutorial. This file lists the scene's instances and wires them: the hero with his
// camera, controls and weapons (content/hero), the lesson ground and buildings, the scripted robot with its
// camera, the lesson canvas, the step controller, the drag crate and the three lesson cars
// (content/tutorials, content/hero). Steps and timings come from assets/tutorial/steps.json.
//
// Opened on its own (`--scene TutorialOpenworld`) it brings the persistent managers itself.
#include "content/ContentRegistry.h"
#include "content/core/PersistentManagers.h"
#include "content/hero/HeroControlsPrefab.h"
#include "content/hero/HeroPrefab.h"
#include "content/hero/KitHeroPrefabs.h"
#include "content/hero/PlayerManagerPrefab.h"
#include "content/tutorials/TutorialPrefabs.h"
#include "core/TQConstants.h"
#include "engine/core/GameObject.h"
#include "platform/camerarig/VirtualCamera.h"

namespace content::tutorials {
namespace {

using namespace engine;

void BuildTutorialScene() {
    core::EnsurePersistentManagers();

    GameObject& camera = Place(std::string(hero::kHeroCameraPrefab));
    camera.SetName("Main Camera");
    Place("Directional Light");
    Place("EventSystem");
    GameObject& environment = Place(std::string(kEnvironmentPrefab));
    Place(std::string(hero::kTweenerPrefab));

    GameObject& player = Place(std::string(hero::kHeroPrefab));
    if (Transform* stand = environment.transform().Find("HeroStand"))
        player.transform().SetPositionAndRotation(stand->position(), stand->rotation());
    hero::WireHeroCamera(player, camera);
    GameObject& manager = Place(std::string(hero::kPlayerManagerPrefab));
    GameObject& controls = Place(std::string(hero::kHeroControlsPrefab));
    hero::WireHeroControls(player, camera, controls, manager, nullptr);

    GameObject& robot = Place(std::string(kRobotPrefab));
    if (Transform* stand = environment.transform().Find("RobotStand"))
        robot.transform().SetPositionAndRotation(stand->position(), stand->rotation());
    GameObject& robotCamera = Place("RobotCamera");
    if (auto* rig = robotCamera.GetComponent<platform::camerarig::VirtualCamera>()) {
        rig->follow = &robot.transform();
        rig->lookAt = &robot.transform();
    }

    GameObject& crate = Place(std::string(hero::kRopeCratePrefab));
    crate.transform().SetPosition(robot.transform().position() + Vector3(-5, 0.5f, -2));
    // The hero faces -z with all three cars straight ahead: the shooting target, the shield car far off and the
    // last car, each hidden until its lesson but the first.
    const Vector3 hero = player.transform().position();
    GameObject& shootingCar = Place(std::string(hero::kKitParkedCarPrefab), nullptr, "ShootingTargetCar");
    shootingCar.transform().SetPosition(hero + Vector3(0, 0, -14));
    GameObject& lastCar = Place(std::string(hero::kKitParkedCarPrefab), nullptr, "LastTrafficCar");
    lastCar.transform().SetPosition(hero + Vector3(0, 0, -20));
    lastCar.SetActive(false);
    GameObject& shieldCar = Place(std::string(hero::kKitParkedCarPrefab), nullptr, "FireShieldCar");
    shieldCar.transform().SetPosition(hero + Vector3(0, 0, -40));
    shieldCar.SetActive(false);

    TutorialParts parts;
    parts.controller = &Place(std::string(kControllerPrefab));
    parts.canvas = &Place(std::string(kCanvasPrefab));
    parts.environment = &environment;
    parts.robot = &robot;
    parts.robotCamera = &robotCamera;
    parts.hero = &player;
    parts.crate = &crate;
    parts.shootingCar = &shootingCar;
    parts.fireShieldCar = &shieldCar;
    parts.lastCar = &lastCar;
    WireTutorial(parts);
}

const bool registered =
    ContentRegistry::AddScene(order::kTutorial, TQConstants::TUTORIAL_SCENE_NAME, BuildTutorialScene);

}  // namespace
}  // namespace content::tutorials
