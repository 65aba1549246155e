/*
 * Shows and hides two independent AdMob views, a banner and a medium rectangle, whose shared event
 * handling is told apart by the `big` flag. A show drops the old view, builds a new one,
 * subscribes to it and starts its load; the load event then decides between marking it as shown
 * and hiding it. The hide and shown flags, default sizes, positions and placements live on the
 * `Zorvanta` layer, so without a layer a show does nothing. Status events go through `Report`.
 */
#include "services/AdmobBanners.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/device/Screen.h"
#include "services/FirebaseManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

namespace admob = platform::admob;
using Status = FirebaseManager::AdStatus;
using Format = FirebaseManager::AdFormats;

namespace {
struct BannersRun {
    engine::Ref<AdmobBanners> instance;
};
BannersRun& Run() {
    static engine::PerRun<BannersRun> run;
    return run.Get();
}
void Log(const std::string& msg) { Zorvanta::log("AdmobBanners: " + msg); }

// Sends nothing without a layer, since the placement and its sub-name come from there. `value`
// stays null except for paid events.
void Report(Status status, bool big, const admob::AdValue* value = nullptr) {
    const Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    const auto placement = big ? layer->Placeholder_BigBanner : layer->Placeholder_Banner;
    const auto& sub = big ? layer->Bigbanner_subPlaceholder : layer->banner_subPlaceholder;
    FirebaseManager::Instance().logAdmobData(status, big ? Format::MedRect : Format::Banner, static_cast<int>(placement),
                                             sub, value);
}

// Positions that are neither top nor bottom fail both this test and the next, and so get no
// collapsible extra.
bool IsTop(admob::AdPosition p) {
    return p == admob::AdPosition::Top || p == admob::AdPosition::TopLeft || p == admob::AdPosition::TopRight;
}
bool IsBottom(admob::AdPosition p) {
    return p == admob::AdPosition::Bottom || p == admob::AdPosition::BottomLeft || p == admob::AdPosition::BottomRight;
}
}  // namespace

// The cached component is returned when there is one; otherwise the scene is searched, which
// covers calls made before `Awake`. The result can still be null, so callers must test it.
AdmobBanners* AdmobBanners::Instance() {
    auto& run = Run();
    if (!run.instance) run.instance = engine::FindObjectOfType<AdmobBanners>();
    return run.instance.get();
}

// The first component to register keeps the place; a later duplicate does not replace it.
void AdmobBanners::Awake() {
    if (!Run().instance) Run().instance = this;
}

void AdmobBanners::OnDestroy() {
    Drop(SimplebannerView);
    Drop(BigBannerView);
    // Only the registered component clears the entry, so destroying a duplicate leaves the real
    // one reachable.
    if (Run().instance.get() == this) Run().instance = nullptr;
}

// Listeners go first, so that nothing raised while the view is destroyed reaches this class. The
// caller's pointer is emptied at the end, which makes a second call on the same view harmless.
void AdmobBanners::Drop(std::shared_ptr<admob::BannerView>& view) {
    if (!view) return;
    view->OnBannerAdLoaded.RemoveAllListeners();
    view->OnBannerAdLoadFailed.RemoveAllListeners();
    view->OnAdFullScreenContentOpened.RemoveAllListeners();
    view->OnAdFullScreenContentClosed.RemoveAllListeners();
    view->OnAdPaid.RemoveAllListeners();
    view->Destroy();
    view.reset();
}

// Only records the values on the layer; a view already created keeps its size and position.
void AdmobBanners::setAdmobSizeAndPositionForBanners(admob::AdSize adSize, admob::AdPosition bannerPosition) {
    if (Zorvanta* layer = Zorvanta::Instance()) {
        layer->DefaultAdmobBannerSize = adSize;
        layer->DefaultAdmobBannerPosition = bannerPosition;
    }
}

void AdmobBanners::setBigBannerPosition(admob::AdPosition bigBannerPosition) {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->DefaultAdmobMRECPosition = bigBannerPosition;
}

void AdmobBanners::ShowBanner(admob::AdSize adSize, admob::AdPosition bannerPosition, bool CanBannerBeCollapseAble,
                              bool CanBannerBeAdaptive) {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    // Cleared before the load begins, otherwise a hide meant for an earlier banner would hide this
    // one as soon as it loads.
    layer->bannerHideCallSent = false;
    // The adaptive size replaces the caller's `adSize` before it is recorded, so the layer
    // remembers the size really used.
    if (CanBannerBeAdaptive) {
        adSize = admob::AdSize::AnchoredAdaptive(engine::Screen::width());
        Log("Showing Adaptive Banner");
    } else {
        Log("Showing Custom Size Banner");
    }
    setAdmobSizeAndPositionForBanners(adSize, bannerPosition);
    Drop(SimplebannerView);
    SimplebannerView = std::make_shared<admob::BannerView>(layer->AdmobBannerID, adSize, bannerPosition);
    SimpleBannerRequest = admob::AdRequest{};
    // The caller's wish and the configured switch must both be on. The extra names the edge the
    // banner sits at: `TopLeft` gives "top", `BottomRight` gives "bottom".
    if (CanBannerBeCollapseAble && AreExpandableBanner()) {
        Log("Banners are Collapseable");
        if (IsTop(bannerPosition)) SimpleBannerRequest.Extras["collapsible"] = "top";
        else if (IsBottom(bannerPosition)) SimpleBannerRequest.Extras["collapsible"] = "bottom";
    }
    // Subscribing comes before `LoadAd` so that no load result can arrive unheard.
    Subscribe(*SimplebannerView, false);
    SimplebannerView->LoadAd(SimpleBannerRequest);
    Report(Status::AdRequest, false);
}

// Follows the same order as `ShowBanner`, but with a fixed medium-rectangle size and no
// collapsible extra.
void AdmobBanners::showBigBanner(admob::AdPosition bigBannerPosition) {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    layer->bigBannerHideCallSent = false;
    layer->DefaultAdmobMRECPosition = bigBannerPosition;
    Drop(BigBannerView);
    BigBannerView = std::make_shared<admob::BannerView>(layer->AdmobBigBannerID, admob::AdSize::MediumRectangle(),
                                                        bigBannerPosition);
    BigBannerRequest = admob::AdRequest{};
    Subscribe(*BigBannerView, true);
    BigBannerView->LoadAd(BigBannerRequest);
    Report(Status::AdRequest, true);
}

// The layer's flags change even when there is no view to drop, so the state reads as hidden either
// way.
void AdmobBanners::hideBanner() {
    if (Zorvanta* layer = Zorvanta::Instance()) {
        layer->bannerHideCallSent = true;
        layer->bannerBeingShown = false;
    }
    if (!SimplebannerView) return;
    Drop(SimplebannerView);
    Log("Hiding BannerAds");
}

void AdmobBanners::hideBigBanner() {
    if (Zorvanta* layer = Zorvanta::Instance()) {
        layer->bigBannerHideCallSent = true;
        layer->BigbannerBeingShown = false;
    }
    if (!BigBannerView) return;
    Drop(BigBannerView);
    Log("Hiding BigBannerAds: ");
}

// The handlers outlive this call, so they hold a `Ref` or only the `big` flag, never a bare
// `this`, and look the layer up again each time, as either may be gone by then.
void AdmobBanners::Subscribe(admob::BannerView& view, bool big) {
    engine::Ref<AdmobBanners> self(this);
    view.OnBannerAdLoaded.AddListener([self, big] {
        AdmobBanners* banners = self.get();
        Zorvanta* layer = Zorvanta::Instance();
        if (!banners || !layer) return;
        if (big) {
            Log("BigBannerHandleAdLoaded event received Network: AB");
            if (layer->bigBannerHideCallSent) {
                // The order matters: `hideBigBanner` sets the hide flag itself, so it has to be
                // reset after the call. The simple banner below does the same.
                banners->hideBigBanner();
                layer->bigBannerHideCallSent = false;
            } else {
                layer->BigbannerBeingShown = true;
            }
            return;
        }
        layer->bannerCalledBeforeInit = false;
        if (layer->bannerHideCallSent) {
            banners->hideBanner();
            layer->bannerHideCallSent = false;
        } else {
            // A banner counts as shown only once its load has succeeded, not when the show was
            // asked for.
            layer->bannerBeingShown = true;
        }
    });
    view.OnBannerAdLoadFailed.AddListener([big](admob::LoadAdError error) {
        Log(std::string(big ? "BigBanner" : "Banner") + "HandleFailedToReceiveAd event received with message: " +
            error.GetMessage());
        if (big)
            if (Zorvanta* layer = Zorvanta::Instance()) layer->BigbannerBeingShown = false;
        Report(Status::AdFailedToShow, big);
    });
    view.OnAdFullScreenContentOpened.AddListener([big] {
        if (big) Log("BigBannerHandleAdOpened event received");
        Log("BannerAd Clicked");
        if (Zorvanta* layer = Zorvanta::Instance()) {
            layer->pauseOpenAdsTemporarily();
            layer->isBannerClicked = true;
        }
        Report(Status::AdClick, big);
    });
    view.OnAdFullScreenContentClosed.AddListener([] { Log("BannerHandleAdClosed event received"); });
    view.OnAdPaid.AddListener([big](admob::AdValue value) {
        // The value arrives in millionths of the currency unit: 2500 becomes 0.0025 and is logged
        // as 0.002500. Only the log uses the converted figure; the trackers receive the raw value.
        const double units = static_cast<double>(value.Value) / 1000000.0;
        Zorvanta_AppsFlyer::trackAdmobRevenue(value, big ? Format::MedRect : Format::Banner);
        Log(std::string(big ? "onBigBannerAdPaid " : "onBannerAdPaid ") + std::to_string(units) + " " + value.CurrencyCode);
        Report(Status::AdPaid, big, &value);
    });
}
