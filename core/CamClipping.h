#pragma once
// Kept on camera objects in the scenes; it has no behaviour.
#include "engine/core/MonoBehaviour.h"

class CamClipping : public engine::MonoBehaviour {};
