#pragma once
// The menu scene's side of the shop: the menu camera is off while the shop shows; closing goes on to the mode
// selection, BACK returns to the main menu.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class HandleMainMenuEventsOnShopOpened : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> camToDisable;

    void OnEnable() override;
    void OnDisable() override;
    void ShopEnabled(bool enabled);
    void ShopBackPressed();

private:
    engine::Subscription enabled_, back_;
};
