#pragma once
// Flight lesson: the fly button shows the flight controls and starts the flight steps, a timed sequence in
// scaled time: 0.1 s, the fly button goes; 1 s, the auto fade image; 2 s, the flight prompts; four prompts of
// 3 s each (up, rotate left, rotate right, down), advanced by time alone; then the controls go, the hero's
// flight ends at once and the step completes: 15.1 s in all, frozen at time scale 0.
// Choice: a second start while the steps run does nothing (the fly button and the step's start event can
// both be bound).
#include <array>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class FlyPlayer : public engine::MonoBehaviour {
public:
    static constexpr float kFlightHeight = 30.0f;
    static constexpr float kPromptSeconds = 3.0f;
    static inline const std::array<std::string, 4> kPrompts = {"TAP TO MOVE UP", "TAP TO ROTATE LEFT",
                                                              "TAP TO ROTATE RIGHT", "TAP TO MOVE DOWN"};

    float speed = 0.0f;
    float FlyingForward = 0.0f;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> dPad;
    engine::Ref<engine::ui::Button> FlyBtn;
    engine::Ref<engine::GameObject> Player_;
    engine::Ref<engine::GameObject> FireParticles;
    engine::Ref<engine::GameObject> FlyControls;
    engine::Ref<engine::GameObject> FlyCam;
    std::array<engine::Ref<engine::GameObject>, 4> FlyMovebtns;
    bool isTutorial = false;
    bool ShowFlyAnimation = false;
    bool StartFly = false;
    engine::Ref<engine::GameObject> TutorialFlyUi;
    engine::Ref<engine::ui::Text> movetxt;

    void Update() override;
    void TransformtoFly();
    void StartShowingUI();

    bool stepsRunning() const { return stepsRunning_; }

private:
    void StartFlightSteps();
    engine::Coroutine FlightSteps();
    engine::Coroutine TakeOff();

    bool stepsRunning_ = false;
};
