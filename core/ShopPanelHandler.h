#pragma once
// The shop panel's buttons: "double or nothing" opens the gift popup with gift 0.
#include "engine/core/MonoBehaviour.h"

class ShopPanelHandler : public engine::MonoBehaviour {
public:
    void doubleOrNothingButtonPressed();
    // Called by the main menu when it opens the shop panel; nothing to do yet.
    void panelEnabled() {}
};
