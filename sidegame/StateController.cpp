/*
 * Runs a list of actions in order. Start or Update runs the current one, and OnActionComplete
 * advances and runs the next at once, so an action that completes inside DoAction starts its
 * successor within the same call.
 */
#include "sidegame/StateController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace SniperController {

void StateController::Start() {
    totalLengthOfTheActions = static_cast<int>(action.size());
    if (!splineMove) splineMove = GetComponent<spline::splineMove>();
    if (currentTask < 0) currentTask = 0;
    // An action marked for every frame is left to Update, which would otherwise run it on top of
    // this call.
    if (currentTask < totalLengthOfTheActions && action[currentTask] && !action[currentTask]->canCallInUpdate)
        RunCurrent();
}

void StateController::Update() {
    if (currentTask < 0 || currentTask >= static_cast<int>(action.size())) return;
    if (action[currentTask] && action[currentTask]->canCallInUpdate) RunCurrent();
}

void StateController::OnActionComplete() {
    if (done_) return;
    if (currentTask + 1 >= totalLengthOfTheActions) {
        // currentTask stays on the last action, so it remains a valid index: with 3 actions it
        // ends at 2.
        done_ = true;
        engine::Debug::Log("All Task Complete");
        return;
    }
    ++currentTask;
    RunCurrent();
}

void StateController::RunCurrent() {
    if (currentTask < 0 || currentTask >= static_cast<int>(action.size()) || !action[currentTask]) return;
    // Keep the action alive while it runs: a step may replace the list.
    std::shared_ptr<PlugableAction> step = action[currentTask];
    step->DoAction(*this);
}

}  // namespace SniperController
