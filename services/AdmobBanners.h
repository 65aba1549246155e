#pragma once
// The AdMob standard banner and medium rectangle: each show recreates its view (size, position, the
// collapsible extra by position), a hide destroys it, and a load that completes after a hide hides it again.
// Every ad-status event carries the layer's banner or medium-rectangle placement. Lives on the layer's object.
//
// Choice recorded here: the expandable switch copied from the configuration is per-run state reached through
// `AreExpandableBanner()`, so the configuration can set it before this component wakes.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/PerRun.h"
#include "platform/ads/MobileAds.h"

class AdmobBanners : public engine::MonoBehaviour {
public:
    static AdmobBanners* Instance();
    static bool& AreExpandableBanner() {
        static engine::PerRun<bool> expandable;
        return expandable.Get();
    }

    std::shared_ptr<platform::admob::BannerView> SimplebannerView;
    std::shared_ptr<platform::admob::BannerView> BigBannerView;
    platform::admob::AdRequest SimpleBannerRequest;
    platform::admob::AdRequest BigBannerRequest;

    void ShowBanner(platform::admob::AdSize adSize, platform::admob::AdPosition bannerPosition,
                    bool CanBannerBeCollapseAble, bool CanBannerBeAdaptive);
    void hideBanner();
    void showBigBanner(platform::admob::AdPosition bigBannerPosition);
    void hideBigBanner();
    void setAdmobSizeAndPositionForBanners(platform::admob::AdSize adSize, platform::admob::AdPosition bannerPosition);
    void setBigBannerPosition(platform::admob::AdPosition bigBannerPosition);

    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe(platform::admob::BannerView& view, bool big);
    static void Drop(std::shared_ptr<platform::admob::BannerView>& view);
};
