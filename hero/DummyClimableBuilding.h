#pragma once
// Marks a building for level designers; nothing reads it.
#include "engine/core/MonoBehaviour.h"

namespace QRV {

class DummyClimableBuilding : public engine::MonoBehaviour {};

}  // namespace QRV
