/*
 * Polls four swipe axes, latches the first reading above the threshold, then counts frame time and
 * reports the end of the step to the controller or through its own event.
 */
#include "tutorials/CameraPanningTutorial.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "tutorials/TutorialController.h"

void CameraPanningTutorial::Update() {
    if (donotRunUpdate) return;
    const float values[] = {engine::VirtualInput::GetAxis("Mouse X"), engine::VirtualInput::GetAxis("Mouse Y"),
                            engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")};
    for (float v : values)
        if (v > kThreshold) pannned = true;
    if (pannned) t += engine::Time::deltaTime();
    // With timeAfterPanning at 0 the lesson ends in the same frame as the swipe.
    if (t < timeAfterPanning || !pannned) return;
    donotRunUpdate = true;
    if (isMainTutorial) {
        if (TutorialController* controller = TutorialController::Find(tutorialController))
            controller->CurrentIndexCompleted();
    } else {
        eventOnSwipeComplete.Invoke();
    }
}
