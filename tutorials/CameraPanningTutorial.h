#pragma once
// Camera lesson: one frame of a positive swipe ("Mouse X" or "Mouse Y" above 0.2, from the touch controls or
// the engine's own axes) starts the count; the step ends `timeAfterPanning` seconds later, input or not.
// A swipe left or down alone never starts it.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class TutorialController;

class CameraPanningTutorial : public engine::MonoBehaviour {
public:
    static constexpr float kThreshold = 0.2f;

    bool isMainTutorial = true;
    bool donotRunUpdate = false;
    float timeAfterPanning = 0.0f;
    float t = 0.0f;
    bool pannned = false;
    engine::Action<> eventOnSwipeComplete;
    engine::Ref<TutorialController> tutorialController;

    void Update() override;
};
