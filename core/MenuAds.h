#pragma once
// The one ad call of the menus that the shared ad seam (`GameplayAds`) does not carry: the medium-rectangle
// banner shown while a scene loads. The ad layer installs the hook when it comes up; while it is empty the
// call shows nothing.
#include <functional>
#include <string>

#include "core/GameplayAds.h"

enum class BannerPosition { TopRight };

class MenuAds {
public:
    MenuAds() = delete;

    static inline std::function<void(GameplayAds::Placement, const std::string&, BannerPosition)> showBigBannerHook;

    static void showBigBanner(GameplayAds::Placement placement, const std::string& subPlaceholder,
                              BannerPosition position) {
        if (showBigBannerHook) showBigBannerHook(placement, subPlaceholder, position);
    }
};
