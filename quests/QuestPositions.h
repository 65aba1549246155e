#pragma once
// A set of places for a quest's content: its cut-scene, two tasks and its target.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class QuestPositions : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> cutsceneTransform, task1Transform, task2Transform, targetLocationPos;

    // Moves each given object that is set to the matching place (position and rotation).
    void UpdatePositions(engine::Transform* cutscene, engine::Transform* task1, engine::Transform* task2,
                         engine::Transform* target) const {
        const auto move = [](engine::Transform* what, const engine::Transform* to) {
            if (what && to) what->SetPositionAndRotation(to->position(), to->rotation());
        };
        move(cutscene, cutsceneTransform.get());
        move(task1, task1Transform.get());
        move(task2, task2Transform.get());
        move(target, targetLocationPos.get());
    }
};
