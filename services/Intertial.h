#pragma once
// Asks for the gameplay interstitial each time its object opens.
#include "engine/core/MonoBehaviour.h"

class Intertial : public engine::MonoBehaviour {
public:
    void OnEnable() override;
};
