#pragma once
// The route line of the city scene, reached through the static `instance` (set when it wakes). Until the route
// line lands it keeps what the quests ask of it: the target, whether its lines are on, the route's end and its
// reset, the event of a route's first drawing and whether its target asks for a turn after the dialogue;
// nothing is drawn yet.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class LineRenderer;
}

class mapPathCreator : public engine::MonoBehaviour {
public:
    static inline engine::Ref<mapPathCreator> instance;
    // A route's first drawing: whether it was calculated, and its line.
    static inline engine::Event<bool, engine::LineRenderer*> pathCalculationStartedEvent;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> EndTransform;
    bool pathLineEnabled = true;
    bool calculating = false;
    // Set by a route target that wants the hero turned toward the route once the dialogue is continued.
    bool rotateAfterContinue = false;

    void Awake() override { instance = this; }
    void SetTarget(engine::Transform* newTarget) {
        target = newTarget;
        EndTransform = newTarget;
    }
    bool RotateAfterContinue() const { return rotateAfterContinue; }
    void EnablePathLine(bool enable) { pathLineEnabled = enable; }
    void DisablePathCalculation() { calculating = false; }
    void ResetPath() {
        target = nullptr;
        EndTransform = nullptr;
        calculating = false;
    }
};
