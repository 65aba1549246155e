/*
 * Sends the controller's mover along its first path and reports back through the mover's
 * pathCompleted event, which is what completes the step.
 */
#include "sidegame/MoveSplineAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/StateController.h"

void MoveSplineAction::DoAction(SniperController::StateController& controller) {
    spline::splineMove* move = controller.splineMove.get();
    // An empty list and an empty first entry both yield null, so one test below covers them.
    spline::PathManager* path = controller.wayPointsReference.empty() ? nullptr : controller.wayPointsReference.front().get();
    if (!move || !path) {
        engine::Debug::LogWarning("[sidegame] '" + controller.gameObject().name() +
                                  "': a path step needs a mover and a path; skipped");
        return;
    }
    // A listener of an earlier step on the same mover stays subscribed; it only completes its own step.
    move->pathCompleted.AddListener(
        [self = engine::Ref<SniperController::StateController>(&controller), task = controller.currentTask] {
            if (self && self->currentTask == task) self->OnActionComplete();
        });
    // Started only after the listener is in place, so a path that ends at once is still noticed.
    move->moveToPath(path);
}
