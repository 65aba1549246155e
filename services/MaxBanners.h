#pragma once
// The MAX standard banner and medium rectangle by unit id. A banner that fails to load falls over to the
// AdMob banner on the next frame (with `ShowAdmobOnMaxFailOver`); a medium rectangle falls over at once.
// Lives on the layer's object.
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "platform/ads/MaxSdk.h"

class MaxBanners : public engine::MonoBehaviour {
public:
    static MaxBanners* Instance();

    bool showAdmobBannerOnMaxFailed = false;

    void ShowBanner(platform::max::BannerPosition bannerPosition, bool canBannerBeAdaptive);
    void hideBanner();
    void showBigBanner(platform::max::AdViewPosition bigBannerPosition);
    void hideBigBanner();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Subscription bannerLoaded_, bannerFailed_, bannerPaid_, bannerClicked_;
    engine::Subscription mrecLoaded_, mrecFailed_, mrecPaid_, mrecClicked_;
};
