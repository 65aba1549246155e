#pragma once
// AdMob banner switches set from the configuration, for one engine run; the banner views come with the banner
// work.
#include "engine/core/PerRun.h"

class AdmobBanners {
public:
    static bool& AreExpandableBanner() {
        static engine::PerRun<bool> expandable;
        return expandable.Get();
    }
};
