#include "core/MenuHooks.h"

#include "core/ComponentLinks.h"
#include "core/GlobalGiftManager.h"

void ShowBannerAdOnEnable::Start() { component_links::ShowBannerAd(); }

void ShopPanelHandler::doubleOrNothingButtonPressed() {
    if (GlobalGiftManager* gifts = GlobalGiftManager::Instance()) gifts->initGiftSystemAndGiveGift(0, false, nullptr);
}
