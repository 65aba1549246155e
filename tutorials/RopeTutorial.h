#pragma once
// The tutorial robot's rope lesson: the rope button shoots the rope at the marked point on the wall and, after
// 0.3 s, carries the robot there over 5 s; arrived, it starts climbing with the joystick and the climbing
// hint, which goes once "Vertical" passes 0.8. A drop button can instead carry the robot down to
// `dropPosition` over 2.5 s.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "hero/Rope.h"

class Climbing1;

class RopeTutorial : public engine::MonoBehaviour {
public:
    static constexpr float kClimbHintAxis = 0.8f;
    static constexpr float kFlightSeconds = 5.0f;
    static constexpr float kFlightDelay = 0.3f;

    bool donotRunUpdate = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<Rope> rope;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> player;
    bool isClimbing = false;
    bool climbingUPComplete = false;
    engine::Ref<Climbing1> climbing;
    engine::Ref<engine::GameObject> crossHair;
    engine::Ref<engine::GameObject> camera;
    engine::Ref<engine::GameObject> cameraPrevious;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> dropButton;
    engine::Ref<engine::Transform> dropPosition;

    void Update() override;
    void RopeInput(engine::GameObject* button);
    void ClimbingExit();

private:
    void Arrived();
    void HideJoystick();
};
