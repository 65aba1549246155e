#pragma once
// Marks a car and holds its parts. Until the vehicle Parts land it holds the door trigger others read.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class VehicleComponents : public engine::MonoBehaviour {
public:
    // The door trigger of the car.
    engine::Ref<engine::Transform> handleTrigger;
};
