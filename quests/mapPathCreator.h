#pragma once
// The route line of the city scene, reached through the static `instance` (set when it wakes). Until the route
// line lands it keeps what the quests ask of it: the target, whether its lines are on, the route's end and its
// reset; nothing is drawn yet.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class mapPathCreator : public engine::MonoBehaviour {
public:
    static inline engine::Ref<mapPathCreator> instance;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> EndTransform;
    bool pathLineEnabled = true;
    bool calculating = false;

    void Awake() override { instance = this; }
    void SetTarget(engine::Transform* newTarget) {
        target = newTarget;
        EndTransform = newTarget;
    }
    void EnablePathLine(bool enable) { pathLineEnabled = enable; }
    void DisablePathCalculation() { calculating = false; }
    void ResetPath() {
        target = nullptr;
        EndTransform = nullptr;
        calculating = false;
    }
};
