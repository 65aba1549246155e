#pragma once
// On a menu panel: while it is open the medium rectangle (placement Menu) shows at the top right.
#include "engine/core/MonoBehaviour.h"

class EnableDisableBanner : public engine::MonoBehaviour {
public:
    bool isPanel = false;
    bool isExit = false;
    void OnEnable() override;
    void OnDisable() override;
};
