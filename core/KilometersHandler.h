#pragma once
// Scene bindings mark movement on and off; nothing reads the flag yet.
#include <functional>

#include "engine/core/MonoBehaviour.h"

class KilometersHandler : public engine::MonoBehaviour {
public:
    bool ISinMovement = false;

    void onEnter() { ISinMovement = true; }
    void onExit() { ISinMovement = false; }
};
