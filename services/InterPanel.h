#pragma once
// Asks for the gameplay interstitial each time its panel opens; without the ad layer it logs an error.
#include "engine/core/MonoBehaviour.h"

class InterPanel : public engine::MonoBehaviour {
public:
    void OnEnable() override;
};
