#pragma once
// The HUD's camera touch area, as the kit-based set reads it: dragged while a finger turns the camera.
#include "engine/core/MonoBehaviour.h"

class TouchPad : public engine::MonoBehaviour {
public:
    bool dragged = false;
};
