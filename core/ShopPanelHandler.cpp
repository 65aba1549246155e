/*
 * Forwards a shop button press to the global gift manager, if there is one.
 */
#include "core/ShopPanelHandler.h"

#include "core/GlobalGiftManager.h"
#include "services/CustomAdsManager.h"

void ShopPanelHandler::doubleOrNothingButtonPressed() {
    if (GlobalGiftManager* gifts = GlobalGiftManager::Instance()) gifts->initGiftSystemAndGiveGift(0, false, nullptr);
}
