/*
 * Adds up the time a button is held and, once that is long enough, schedules the end of the step.
 * The completed flag stops Update from then on, so the delayed call alone finishes the lesson.
 */
#include "tutorials/FiringTutorial.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "tutorials/TutorialController.h"

void FiringTutorial::Update() {
    if (completed) return;
    if (engine::Input::GetButton(kFireButton)) {
        localTime += engine::Time::deltaTime();
        // With 2 s required and frames of 0.5 s, the fourth held frame gets here.
        if (localTime >= timeRequiredToQuitShooting) {
            completed = true;
            ScheduleCompletion();
            TurnOffObjects();
            return;
        }
    }
    if (engine::Input::GetButtonUp(kFireButton)) {
        if (localTime < timeRequiredToQuitShooting) {
            localTime = 0.0f;
        } else if (!completed) {
            completed = true;
            ScheduleCompletion();
        }
    }
}

void FiringTutorial::ScheduleCompletion() {
    engine::Tweens::DelayedCall(timeRequiredToExitTutorial,
                                [this] {
                                    // Repeats the switch-off in case something turned an object
                                    // back on during the delay.
                                    TurnOffObjects();
                                    if (TutorialController* c = TutorialController::Find({})) c->CurrentIndexCompleted();
                                },
                                true)
        .SetTarget(this);
}

void FiringTutorial::TurnOffObjects() {
    for (const auto& go : objToTurnOffAfterCompletetion)
        if (go) go->SetActive(false);
}
