#pragma once
// Makes its own object the route target whenever it is enabled.
#include "engine/core/MonoBehaviour.h"
#include "quests/mapPathCreator.h"

class PathTarget : public engine::MonoBehaviour {
public:
    void OnEnable() override {
        if (mapPathCreator* route = mapPathCreator::instance.get()) route->SetTarget(&transform());
    }
};
