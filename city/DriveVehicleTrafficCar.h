#pragma once
// Marks a traffic car the hero can drive; no fields, no behaviour.
#include "engine/core/MonoBehaviour.h"

class DriveVehicleTrafficCar : public engine::MonoBehaviour {};
