#pragma once
// The strip kept under the banner; it survives scene loads once started.
#include "engine/core/MonoBehaviour.h"

class BannerDummyBar : public engine::MonoBehaviour {
public:
    void Start() override;
};
