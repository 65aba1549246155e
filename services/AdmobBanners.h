#pragma once
// AdMob banner switches set from the configuration; the banner views come with the banner work.
class AdmobBanners {
public:
    static inline bool AreExpandableBanner = false;
};
