#pragma once
// One step of the sniper missions' action sequencer: a shared data object, so one action may serve several
// characters. `canCallInUpdate` makes the sequencer run it again every frame while it is the current step.
namespace SniperController {
class StateController;
}

class PlugableAction {
public:
    virtual ~PlugableAction() = default;
    bool canCallInUpdate = false;
    virtual void DoAction(SniperController::StateController& controller) = 0;
};
