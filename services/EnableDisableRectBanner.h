#pragma once
// On a gameplay panel: while it is open the medium rectangle (placement GamePlay) shows at the top right.
#include "engine/core/MonoBehaviour.h"

class EnableDisableRectBanner : public engine::MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};
