#pragma once
// Hides the medium rectangle when its object is enabled.
#include "engine/core/MonoBehaviour.h"

class hiderect : public engine::MonoBehaviour {
public:
    void OnEnable() override;
};
