#pragma once
// Switches vertical sync off when it starts; the frame rate itself is left to the device.
#include "engine/core/MonoBehaviour.h"

class TargetFrameRateSetter : public engine::MonoBehaviour {
public:
    void Start() override;
};
