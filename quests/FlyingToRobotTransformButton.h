#pragma once
// On a button that makes the player the hero on foot (flying-to-robot, bike-to-robot, get out of the car):
// after a press it waits until the hero no longer flies, then lets the location prompt finish and hides its
// own button. Choice: with no prompt waiting the button is left as the HUD has it, so the get-out and
// bike-to-robot buttons keep working outside the quests.
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class PromptToGoInRobotModeOnLocationReached;

class FlyingToRobotTransformButton : public engine::MonoBehaviour {
public:
    engine::Ref<PromptToGoInRobotModeOnLocationReached> promptScript;

    void ButtonClicked();

private:
    engine::Coroutine WaitForLanding();
    void Finish();
    engine::CoroutineHandle waiting_;
    bool running_ = false;
};
