#pragma once
// Components the menus and ads are bound to. Grouped here because each is a few lines.
#include "engine/core/MonoBehaviour.h"

// Asks the ads manager for a banner when it starts.
class ShowBannerAdOnEnable : public engine::MonoBehaviour {
public:
    void Start() override;
};

// Scene data only: the scene whose medium banner it stands for.
class ShowHideMediumRectBanner : public engine::MonoBehaviour {
public:
    int sceneIndex = 0;
};

// The shop panel's buttons: "double or nothing" opens the gift popup with gift 0.
class ShopPanelHandler : public engine::MonoBehaviour {
public:
    void doubleOrNothingButtonPressed();
    // Called by the main menu when it opens the shop panel; nothing to do yet.
    void panelEnabled() {}
};
