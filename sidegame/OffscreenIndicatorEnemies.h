#pragma once
// Registers its enemy with the level's off-screen indicators when shown; the shot resolution removes it at death.
#include "engine/core/MonoBehaviour.h"

class OffscreenIndicatorEnemies : public engine::MonoBehaviour {
public:
    int indicatorRef = 0;

    void OnEnable() override;
};
