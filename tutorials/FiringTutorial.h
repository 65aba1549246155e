#pragma once
// Firing lesson: "Fire" held without a break for `timeRequiredToQuitShooting` seconds (a release before that
// starts the hold again) ends the step `timeRequiredToExitTutorial` seconds of real time later.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class FiringTutorial : public engine::MonoBehaviour {
public:
    static constexpr const char* kFireButton = "Fire";

    float timeRequiredToQuitShooting = 0.0f;
    float timeRequiredToExitTutorial = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> objToTurnOffAfterCompletetion;
    bool completed = false;
    float localTime = 0.0f;

    void Update() override;

private:
    void ScheduleCompletion();
    void TurnOffObjects();
};
