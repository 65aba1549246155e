#pragma once
// When it wakes, destroys the objects of the mode not being played (career mode destroys the open-world ones,
// anything else the career ones). Acts once.
#include <vector>

#include "core/GameModes.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class DestroyModeRelatedObjectsIfNotSelected : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> careerModeObjects;
    std::vector<engine::Ref<engine::GameObject>> openWorldModeObjects;

    void Awake() override;
};
