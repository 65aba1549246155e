#pragma once
// Marks a police-car template; the wanted-level manager keeps its spawned cars by this marker.
#include "engine/core/MonoBehaviour.h"

class CopVehicle : public engine::MonoBehaviour {};
