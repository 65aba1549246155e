#pragma once
// When its object opens: `type` 1 asks for the gameplay interstitial, `type` 0 shows the medium rectangle at
// the top right (hidden again when the object closes).
#include "engine/core/MonoBehaviour.h"

class OnEventAd : public engine::MonoBehaviour {
public:
    int type = 1;

    void OnEnable() override;
    void OnDisable() override;
};
