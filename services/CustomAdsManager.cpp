#include "services/CustomAdsManager.h"

#include "services/Zorvanta.h"

void CustomAdsManager::ShowGPEndAd() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->ShowInterestitial(Zorvanta::Placeholders::Selection, "GamePlay");
}

bool CustomAdsManager::isRewardedVideoLoaded() {
    Zorvanta* layer = Zorvanta::Instance();
    return layer && layer->isRewardedVideoAvailable(Zorvanta::Placeholders::Selection, true);
}
