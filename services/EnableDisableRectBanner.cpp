/*
 * Ties the layer's medium rectangle to this component being enabled, with no flags to set; without
 * a layer both handlers do nothing.
 */
#include "services/EnableDisableRectBanner.h"

#include "services/Zorvanta.h"

void EnableDisableRectBanner::OnEnable() {
    if (Zorvanta* layer = Zorvanta::Instance())
        layer->showBigBanner(ZorvantaPlaceholders::GamePlay, "GamePlay", platform::admob::AdPosition::TopRight,
                             platform::max::BannerPosition::TopRight);
}

void EnableDisableRectBanner::OnDisable() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->hideBigBanner();
}
