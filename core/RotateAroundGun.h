#pragma once
// The store's turntable: spins its object about the up axis while enabled. Only what the gun screens use.
#include "engine/core/MonoBehaviour.h"

class RotateAroundGun : public engine::MonoBehaviour {
public:
    float speed = 20.0f;  // degrees per second, unscaled so it turns in a paused menu too

    void Update() override;
};
