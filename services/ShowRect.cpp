/*
 * Shows the top-right rectangle on enable and, under a separate flag, swaps it for the custom
 * banner on disable; a missing layer skips only the layer's call.
 */
#include "services/ShowRect.h"

#include "services/CustomAdsManager.h"
#include "services/Zorvanta.h"

void ShowRect::OnEnable() {
    if (!showRectOnEnable) return;
    if (Zorvanta* layer = Zorvanta::Instance())
        layer->showBigBanner(ZorvantaPlaceholders::GamePlay, "GamePlay", platform::admob::AdPosition::TopRight,
                             platform::max::BannerPosition::TopRight);
}

void ShowRect::OnDisable() {
    if (!showBannerOnDisable) return;
    if (Zorvanta* layer = Zorvanta::Instance()) layer->hideBigBanner();
    CustomAdsManager::ShowBannerAd();
}
