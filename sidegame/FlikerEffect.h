#pragma once
// Removes its object 4 s after `StartFlicker` (bound in the scene).
#include "engine/core/MonoBehaviour.h"

class FlikerEffect : public engine::MonoBehaviour {
public:
    void StartFlicker();
};
