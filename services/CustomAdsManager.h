#pragma once
// The older static ad facade. Its interstitial and video calls go to the ad layer when the layer exists and
// skip the ad when it does not; the remaining calls do nothing.
class CustomAdsManager {
public:
    CustomAdsManager() = delete;

    // An interstitial for `Selection` with the sub-placement "GamePlay" and no close callback.
    static void ShowGPEndAd();
    // Whether a rewarded video is ready for `Selection` (asking for one when none is).
    static bool isRewardedVideoLoaded();
    static void ShowBannerAd() {}
    static void HideBanner() {}
    static void ShowMainMenuAd() {}
    static void ShowLevelSelectionAd() {}
    static void ShowRewardedVideo() {}
    static void loadRewardedVideo() {}
};
