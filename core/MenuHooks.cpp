/*
 * Passes a start event and a shop button press on to the ads and gift managers.
 */
#include "core/MenuHooks.h"

#include "core/GlobalGiftManager.h"
#include "services/CustomAdsManager.h"

void ShowBannerAdOnEnable::Start() { CustomAdsManager::ShowBannerAd(); }

void ShopPanelHandler::doubleOrNothingButtonPressed() {
    if (GlobalGiftManager* gifts = GlobalGiftManager::Instance()) gifts->initGiftSystemAndGiveGift(0, false, nullptr);
}
