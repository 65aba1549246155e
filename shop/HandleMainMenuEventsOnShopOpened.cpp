/*
 * Listens to the shop's two static events while enabled and answers by switching the menu camera,
 * the open panel and, on BACK, the time scale.
 */
#include "shop/HandleMainMenuEventsOnShopOpened.h"

#include "core/MainMenuUIHandler.h"
#include "engine/core/Time.h"
#include "shop/TaviroShop.h"

void HandleMainMenuEventsOnShopOpened::OnEnable() {
    enabled_ = TaviroShop::shopEnabledEvent.Subscribe([this](bool on) { ShopEnabled(on); });
    back_ = TaviroShop::shopBackPressedEvent.Subscribe([this] { ShopBackPressed(); });
}

void HandleMainMenuEventsOnShopOpened::OnDisable() {
    enabled_.Reset();
    back_.Reset();
}

void HandleMainMenuEventsOnShopOpened::ShopEnabled(bool enabled) {
    // The camera is the inverse of the shop's state; a panel is opened only on closing.
    if (camToDisable) camToDisable->SetEnabled(!enabled);
    if (!enabled)
        if (MainMenuUIHandler* menu = MainMenuUIHandler::instance.get()) menu->openPanel(PanelType::ModeSelection);
}

void HandleMainMenuEventsOnShopOpened::ShopBackPressed() {
    if (camToDisable) camToDisable->SetEnabled(true);
    // BACK sets normal speed itself, so the main menu does not stay paused.
    engine::Time::SetTimeScale(1.0f);
    if (MainMenuUIHandler* menu = MainMenuUIHandler::instance.get()) menu->openPanel(PanelType::MainMenu);
}
