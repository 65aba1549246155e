#pragma once
// Asks the ads manager for a banner when it starts.
#include "engine/core/MonoBehaviour.h"

class ShowBannerAdOnEnable : public engine::MonoBehaviour {
public:
    void Start() override;
};
