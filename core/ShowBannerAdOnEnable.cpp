/*
 * Requests a banner ad from the component's start step, not on later enables.
 */
#include "core/ShowBannerAdOnEnable.h"

#include "core/GlobalGiftManager.h"
#include "services/CustomAdsManager.h"

void ShowBannerAdOnEnable::Start() { CustomAdsManager::ShowBannerAd(); }
