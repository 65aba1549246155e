/*
 * Shows the medium rectangle through the ad layer when either flag is set. The facade's two banner
 * calls have empty bodies, so only the layer calls have an effect.
 */
#include "services/EnableDisableBanner.h"

#include "services/CustomAdsManager.h"
#include "services/Zorvanta.h"

void EnableDisableBanner::OnEnable() {
    CustomAdsManager::HideBanner();
    if (!isExit && !isPanel) return;
    if (Zorvanta* layer = Zorvanta::Instance())
        layer->showBigBanner(ZorvantaPlaceholders::Menu, "Menu", platform::admob::AdPosition::TopRight,
                             platform::max::BannerPosition::TopRight);
}

void EnableDisableBanner::OnDisable() {
    if (isPanel)
        if (Zorvanta* layer = Zorvanta::Instance()) layer->hideBigBanner();
    CustomAdsManager::ShowBannerAd();
}
