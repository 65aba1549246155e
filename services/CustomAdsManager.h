#pragma once
// The older static ad facade that menus, panels and HUDs still call. Its interstitial and video calls go to the
// ad layer when the layer exists and skip the ad when it does not; the other calls are empty on purpose.
// The component (`instance`) only marks itself persistent; a later copy removes itself.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CustomAdsManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<CustomAdsManager> instance;

    // An interstitial for `GamePlay` with "GamePlay".
    static void ShowCharacterSelectionAd();
    // An interstitial for `Selection` with the sub-placement "GamePlay" and no close callback.
    static void ShowGPEndAd();
    // Whether a rewarded video is ready for `Selection` (asking for one when none is).
    static bool isRewardedVideoLoaded();
    static bool IsLevelCompleteAdAvailable() { return true; }
    static void ShowBannerAd() {}
    static void HideBanner() {}
    static void ShowMainMenuAd() {}
    static void ShowLevelSelectionAd() {}
    static void ShowRewardedVideo() {}
    static void loadRewardedVideo() {}
    void ShowBanner() {}

    void Awake() override;
    void OnDestroy() override;
};
