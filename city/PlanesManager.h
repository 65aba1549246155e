#pragma once
// The scene's list of boardable planes; nothing reads it yet.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class FlightSystem;

class PlanesManager : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<FlightSystem>> planesList;
};
