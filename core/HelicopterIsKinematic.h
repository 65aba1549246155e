#pragma once
// Kept for the helicopters that carry it; it has no behaviour.
#include "engine/core/MonoBehaviour.h"

class HelicopterIsKinematic : public engine::MonoBehaviour {};
