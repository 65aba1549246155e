#pragma once
// The wanted level and its police. Until the police chase lands it holds what the active-player manager calls:
// the static `instance` (set when it wakes) and the retargeting of the spawned cop cars, which keeps the player
// they chase for the cars to come.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class WantedLevelManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<WantedLevelManager> instance;

    // The player the police chase.
    engine::Ref<engine::Transform> copTarget;

    void Awake() override { instance = this; }
    void UpdateCopVehicleTargets(engine::Transform* newTarget) { copTarget = newTarget; }
};
