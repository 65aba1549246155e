#pragma once
// A path marker: its renderer is switched off when play starts, so markers are invisible in the game.
#include "engine/core/MonoBehaviour.h"

class Waypoint : public engine::MonoBehaviour {
public:
    void Start() override;
};
