#pragma once
// Ends the sprint lesson on the roof: once the sprint button has reported a press and the climb-over at the
// top has cleared the robot's climbing, it stops the sprint and completes the step 2 s later (once).
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Climbing1;
class RopeTutorial;

class TutorialSprintEnd : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> tutorialRobotAnimator;
    engine::Ref<Climbing1> m_Climbing;
    engine::Ref<RopeTutorial> m_RopeTutorial;
    engine::Ref<engine::GameObject> sprintButton;
    bool sprintEnd = false;
    bool sprintPressed = false;

    void Update() override;
    void EndSprintIfOnBuildingTop(bool isSprintBtnPressed);
};
