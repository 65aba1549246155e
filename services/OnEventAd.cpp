/*
 * Maps an object's enabling and disabling to ad calls on the layer, doing nothing for a `type`
 * other than 0 or 1.
 */
#include "services/OnEventAd.h"

#include "services/Zorvanta.h"

void OnEventAd::OnEnable() {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    if (type == 1) layer->ShowInterestitial(Zorvanta::Placeholders::GamePlay, "GamePlay");
    else if (type == 0)
        layer->showBigBanner(Zorvanta::Placeholders::GamePlay, "GamePlay", platform::admob::AdPosition::TopRight,
                             platform::max::BannerPosition::TopRight);
}

void OnEventAd::OnDisable() {
    // An interstitial leaves nothing to hide.
    if (type != 0) return;
    if (Zorvanta* layer = Zorvanta::Instance()) layer->hideBigBanner();
}
