#pragma once
// Marks an enterable vehicle; no fields, no behaviour.
#include "engine/core/MonoBehaviour.h"

class EnterVehicle : public engine::MonoBehaviour {};
