#pragma once
// A trigger on the intro quest's way. The one named "GetOutCarTrigger" takes the player's car (step 0); the
// others take the player on foot and run the step of the intro counter (0, 1, 2 -> steps 1, 2, 4), staying
// put at any other count. A trigger that ran its step hides itself. None of them acts before the call is
// answered (nor on later plays): the cop's area stands in the street from the start.
// Choices: the player on foot is the object named `playerObjectName` (the scene names its hero); with
// `tpsCameraController` unset, "on foot" is the hero not sitting in a car.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class IntroQuestCheckpoint : public engine::MonoBehaviour {
public:
    static constexpr const char* kGetOutCarTrigger = "GetOutCarTrigger";
    static constexpr const char* kDefaultPlayerName = "TPS Character (2)";

    engine::Ref<engine::GameObject> tpsCameraController;
    engine::Ref<engine::GameObject> carControls;
    std::string playerObjectName = kDefaultPlayerName;

    void OnTriggerEnter(engine::Collider& other) override;
    // The step that the on-foot counter runs, or -1.
    static int StepForCounter(int counter);
};
