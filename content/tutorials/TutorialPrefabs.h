#pragma once
// The tutorial scene's prefabs (content/tutorials) and the wiring that hands them to each other:
// - "TutorialEnvironment": the ground, a building tagged "Buildings" whose climbable wall faces the start
//   (a rope mark on it, a flat roof), a lower block beside it, and the robot's stand and landing marks;
// - "TutorialRobot": the scripted robot (figure, kinematic body, the tutorial animator, rope, wall sensor,
//   climbing, ground probe and the lesson components it plays) with its follow camera "RobotCamera";
// - "TutorialSceneCanvas": the step panel, one group of buttons per lesson, the skip button and the
//   starting, completion, not-available and loading panels, and the fade images;
// - "TutorialController": the step controller with the hero hooks; "TutorialFireBall": the fire-ball template.
#include <string_view>

namespace engine {
class GameObject;
}

namespace content::tutorials {

inline constexpr std::string_view kEnvironmentPrefab = "TutorialEnvironment";
inline constexpr std::string_view kRobotPrefab = "TutorialRobot";
inline constexpr std::string_view kCanvasPrefab = "TutorialSceneCanvas";
inline constexpr std::string_view kControllerPrefab = "TutorialController";
inline constexpr std::string_view kFireBallPrefab = "TutorialFireBall";
// The buildings' layer: the robot's ground probe does not count a roof as ground.
inline constexpr int kBuildingLayer = 9;
inline constexpr int kRobotLayer = 10;

struct TutorialParts {
    engine::GameObject* controller = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* environment = nullptr;
    engine::GameObject* robot = nullptr;
    engine::GameObject* robotCamera = nullptr;
    engine::GameObject* hero = nullptr;
    engine::GameObject* crate = nullptr;
    engine::GameObject* shootingCar = nullptr;
    engine::GameObject* fireShieldCar = nullptr;
    engine::GameObject* lastCar = nullptr;
};

// Binds the lesson buttons, builds the steps from assets/tutorial/steps.json and hands every part its
// references. Call once after placing them all, before the first frame.
void WireTutorial(const TutorialParts& parts);

}  // namespace content::tutorials
