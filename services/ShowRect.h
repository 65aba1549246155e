#pragma once
// On a gameplay panel: optionally shows the medium rectangle while open and hides it when closed.
#include "engine/core/MonoBehaviour.h"

class ShowRect : public engine::MonoBehaviour {
public:
    bool showRectOnEnable = false;
    bool showBannerOnDisable = false;
    void OnEnable() override;
    void OnDisable() override;
};
