#pragma once
// The sniper missions' small action sequencer: runs its actions one after another, each one calling
// `OnActionComplete` when it is done.
//
// Choice recorded here: the first action runs when the controller starts (nothing else would begin the list);
// an action marked `canCallInUpdate` is run again every frame while it is current. A path step completes
// only its own step, so two path steps on one mover do not skip the next.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/spline/SplineMove.h"
#include "sidegame/PlugableAction.h"

namespace engine {
class GameObject;
}

namespace SniperController {

class StateController : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<PlugableAction>> action;
    int currentTask = 0;
    int totalLengthOfTheActions = 0;
    std::vector<engine::Ref<spline::PathManager>> wayPointsReference;
    engine::Ref<spline::splineMove> splineMove;
    engine::Ref<engine::GameObject> targetToShoot;

    void Start() override;
    void Update() override;

    void OnActionComplete();
    void SetAttackTargetReference(engine::GameObject* target) { targetToShoot = target; }
    bool IsAlive() const { return true; }
    bool allTasksComplete() const { return done_; }

private:
    void RunCurrent();
    bool done_ = false;
};

}  // namespace SniperController
