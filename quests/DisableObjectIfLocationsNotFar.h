#pragma once
#include "engine/core/MonoBehaviour.h"

// Hides its object when enabled while the tuning keeps quest locations near.
class DisableObjectIfLocationsNotFar : public engine::MonoBehaviour {
public:
    void OnEnable() override;
};
