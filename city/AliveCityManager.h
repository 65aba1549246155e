#pragma once
// Scatters barrels and street props along the city's street points when the scene starts: about three points
// in ten get a barrel (template 0) ten units to their right; every fourth other point gets one of the other
// templates on the point itself. Each copy keeps its template's own rotation and is placed under the manager.
// Choices: with fewer than two templates no random prop is placed (there is none to draw); without templates
// nothing is placed at all.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class AliveCityManager : public engine::MonoBehaviour {
public:
    static constexpr float kBarrelOffset = 10.0f;

    std::vector<engine::Prefab> propTemplates;
    std::vector<engine::Ref<engine::Transform>> pointsToTransformAt;
    std::vector<engine::Ref<engine::Transform>> pointsToTransformAt1;  // not read
    int j = 0;

    void Start() override;
};
