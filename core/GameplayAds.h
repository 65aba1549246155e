#pragma once
// The ad calls the city scene makes, in one place. The ad layer installs its functions here when it comes up;
// until it does (or in a scene without it) every call is a miss: no ad shows, "available" answers false and a
// close or reward callback never runs. Keeping the seam here lets the scene code and its tests run without the
// monetization layer, and lets tests stand in for it.
#include <functional>
#include <string>

#include "services/ZorvantaPlaceholders.h"

class GameplayAds {
public:
    GameplayAds() = delete;

    using Placement = ZorvantaPlaceholders;

    // Installed by the ad layer (or a test); empty means no ad layer.
    struct Hooks {
        std::function<bool(Placement, const std::string&, std::function<void()>)> showInterstitial;
        std::function<bool(Placement, bool)> isRewardedVideoAvailable;
        std::function<void(Placement, const std::string&, std::function<void()>, std::function<void()>)>
            showRewardedVideo;
        // The remote value "isShopTutorial"; empty answers true, as before remote configuration is ready.
        std::function<bool()> isShopTutorial;
    };
    static inline Hooks hooks;

    static bool ShowInterestitial(Placement placement, const std::string& subPlaceholder,
                                  std::function<void()> onClose = {}) {
        return hooks.showInterstitial ? hooks.showInterstitial(placement, subPlaceholder, std::move(onClose))
                                      : false;
    }
    static bool isRewardedVideoAvailable(Placement placement, bool load) {
        return hooks.isRewardedVideoAvailable ? hooks.isRewardedVideoAvailable(placement, load) : false;
    }
    static void showRewardedVideoAds(Placement placement, const std::string& subPlaceholder,
                                     std::function<void()> completed, std::function<void()> failed = {}) {
        if (hooks.showRewardedVideo)
            hooks.showRewardedVideo(placement, subPlaceholder, std::move(completed), std::move(failed));
    }
    static bool isShopTutorial() { return hooks.isShopTutorial ? hooks.isShopTutorial() : true; }

    // The older static facade's calls.
    static void ShowGPEndAd() { ShowInterestitial(Placement::Selection, "GamePlay"); }
    static bool isRewardedVideoLoaded() { return isRewardedVideoAvailable(Placement::Selection, true); }
    static void ShowBannerAd() {}
    static void ShowRewardedVideo() {}
    static void loadRewardedVideo() {}
};
