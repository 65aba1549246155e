#pragma once
// A sequencer step that walks the character onto the controller's first path and along it, completing the step
// when the path ends. Run every frame (`canCallInUpdate`) it restarts the path and adds a listener each time.
#include "sidegame/PlugableAction.h"

class MoveSplineAction : public PlugableAction {
public:
    void DoAction(SniperController::StateController& controller) override;
};
