#pragma once
// A waypoint's place in the tornado's spiral.
#include "engine/core/MonoBehaviour.h"

class wypointIndex : public engine::MonoBehaviour {
public:
    int index = 0;
};
