#pragma once
// A road of ordered waypoints an AI car can follow: when it starts it takes its children in order as the
// waypoints and tags each "Way".
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

class WayRoad : public engine::MonoBehaviour {
public:
    static constexpr const char* kWayTag = "Way";

    engine::Color colorRoad{0.0f, 1.0f, 0.0f, 0.5f};
    bool ShowLabels = true;
    bool ShowLines = true;
    std::vector<engine::Ref<engine::Transform>> waypoints;

    void Start() override;
};
