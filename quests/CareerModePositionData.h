#pragma once
// A career giver and where it stands in the open world.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct CareerModePositionData {
    engine::Ref<engine::Transform> careerModeMission;
    engine::Ref<engine::Transform> careerModeMissionsTargetPosition;

    void UpdatePosition() const {
        engine::Transform* giver = careerModeMission.get();
        const engine::Transform* target = careerModeMissionsTargetPosition.get();
        if (giver && target) giver->SetPositionAndRotation(target->position(), target->rotation());
    }
};
