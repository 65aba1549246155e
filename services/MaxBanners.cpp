/*
 * Creates, shows and destroys the two MAX banner formats and keeps the layer's flags in step with
 * what the SDK reports. Start subscribes one set of handlers per format; show and hide calls go
 * out to the SDK, and the load callbacks later decide whether the ad counts as shown or must be
 * taken down. The shared state is the pair of hide flags on the layer, which carry a hide request
 * over to a load that finishes after it.
 */
#include "services/MaxBanners.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/PerRun.h"
#include "services/AdmobBanners.h"
#include "services/FirebaseManager.h"
#include "services/PlaceholderReader.h"
#include "services/RVManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

namespace max = platform::max;
using Status = FirebaseManager::AdStatus;
using Format = FirebaseManager::AdFormats;

namespace {
struct BannersRun {
    engine::Ref<MaxBanners> instance;
};
BannersRun& Run() {
    static engine::PerRun<BannersRun> run;
    return run.Get();
}
void Log(const std::string& msg) { Zorvanta::log("MaxBanners: " + msg); }

// Sends one Firebase ad event under the layer's placement for the format. `info` stays null where
// no ad was filled, as for requests and load failures.
void Report(Status status, bool big, const max::AdInfo* info = nullptr) {
    const Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    const auto placement = big ? layer->Placeholder_BigBanner : layer->Placeholder_Banner;
    const auto& sub = big ? layer->Bigbanner_subPlaceholder : layer->banner_subPlaceholder;
    FirebaseManager::Instance().logMaxAdData(status, big ? Format::MedRect : Format::Banner, static_cast<int>(placement),
                                             sub, info);
}

std::string BannerUnit() {
    const Zorvanta* layer = Zorvanta::Instance();
    return layer ? layer->ApplovinBannerUnitID : std::string();
}
std::string MrecUnit() {
    const Zorvanta* layer = Zorvanta::Instance();
    return layer ? layer->ApplovinBigBannerUnitID : std::string();
}
}  // namespace

MaxBanners* MaxBanners::Instance() {
    auto& run = Run();
    // The search covers callers that arrive before Awake has registered the object.
    if (!run.instance) run.instance = engine::FindObjectOfType<MaxBanners>();
    return run.instance.get();
}

void MaxBanners::Awake() {
    // The first object registered stays the instance; a later one remains alive but is not
    // registered.
    if (!Run().instance) Run().instance = this;
}

void MaxBanners::OnDestroy() {
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void MaxBanners::Start() {
    // The load handlers hold a Ref and not `this`, and return when it no longer resolves, so a
    // late SDK callback does not reach a destroyed object.
    engine::Ref<MaxBanners> self(this);
    const engine::Ref<engine::Object> owner(this);
    for (const bool big : {false, true}) {
        auto& events = big ? max::MaxSdkCallbacks::MRec : max::MaxSdkCallbacks::Banner;
        (big ? mrecLoaded_ : bannerLoaded_) = events.OnAdLoadedEvent.Subscribe(owner, [self, big](std::string, max::AdInfo info) {
            MaxBanners* banners = self.get();
            Zorvanta* layer = Zorvanta::Instance();
            if (!banners || !layer) return;
            if (big) {
                Log("BigBannerHandleAdLoaded event received Network: " + info.NetworkName);
                // A hide that came while the ad was loading is carried out now. hideBigBanner
                // raises bigBannerHideCallSent itself, so the flag is lowered after the call and
                // not before.
                if (layer->bigBannerHideCallSent) {
                    banners->hideBigBanner();
                    layer->bigBannerHideCallSent = false;
                } else {
                    layer->BigbannerBeingShown = true;
                }
                return;
            }
            layer->bannerCalledBeforeInit = false;
            Log("BannerHandleAdLoaded event received Network: " + info.NetworkName);
            // Same order as for the rectangle: hideBanner raises the flag, then it is lowered, so
            // one hide request takes down one load.
            if (layer->bannerHideCallSent) {
                banners->hideBanner();
                layer->bannerHideCallSent = false;
            } else {
                layer->bannerBeingShown = true;
            }
        });
        (big ? mrecFailed_ : bannerFailed_) = events.OnAdLoadFailedEvent.Subscribe(owner, [self, big](std::string, max::ErrorInfo error) {
            MaxBanners* banners = self.get();
            Zorvanta* layer = Zorvanta::Instance();
            if (!banners || !layer) return;
            Log(std::string(big ? "BigBanner" : "Banner") + " failed to load: " + error.Message);
            Report(Status::AdFailedToShow, big);
            if (!big) {
                // The flag defers the AdMob call to Update; bannerBeingShown is left as it was,
                // since AdMob is about to take the slot.
                if (layer->ShowAdmobOnMaxFailOver) banners->showAdmobBannerOnMaxFailed = true;
                else layer->bannerBeingShown = false;
                return;
            }
            if (layer->ShowAdmobOnMaxFailOver) {
                Log("Big Banner Ads Failed to Show for Max Trying Admob.");
                if (AdmobBanners* admob = AdmobBanners::Instance()) admob->showBigBanner(layer->DefaultAdmobMRECPosition);
            } else {
                layer->BigbannerBeingShown = false;
            }
        });
        (big ? mrecClicked_ : bannerClicked_) = events.OnAdClickedEvent.Subscribe(owner, [big](std::string, max::AdInfo info) {
            Log("BannerAd Clicked");
            if (Zorvanta* layer = Zorvanta::Instance()) {
                layer->pauseOpenAdsTemporarily();
                layer->isBannerClicked = true;
            }
            Report(Status::AdClick, big, &info);
        });
        (big ? mrecPaid_ : bannerPaid_) = events.OnAdRevenuePaidEvent.Subscribe(owner, [big](std::string, max::AdInfo info) {
            // FirebaseOkToUse gates the impression and AdPaid reports, while AppsFlyer gets the
            // revenue either way.
            if (FirebaseManager::Instance().FirebaseOkToUse) {
                RVManager::SendAdImpression(info, big ? "MedRect" : "Banner");
                Report(Status::AdPaid, big, &info);
            }
            Zorvanta_AppsFlyer::trackMaxRevenue(info, big ? Format::MedRect : Format::Banner);
        });
    }
}

void MaxBanners::Update() {
    if (!showAdmobBannerOnMaxFailed) return;
    // Lowered before the checks below, so a failure leads to one AdMob attempt; without a layer or
    // AdmobBanners the attempt is dropped, not repeated in later frames.
    showAdmobBannerOnMaxFailed = false;
    Log("Banner Ads Failed to Show for Max Trying Admob.");
    const Zorvanta* layer = Zorvanta::Instance();
    AdmobBanners* admob = AdmobBanners::Instance();
    if (!layer || !admob) return;
    auto& reader = PlaceholderReader::Instance();
    // With no placeholder entry the banner is requested as not adaptive.
    const auto entry = reader.getPlceHolderObj(reader.SimpleBannerPlaceHolder);
    admob->ShowBanner(layer->DefaultAdmobBannerSize, layer->DefaultAdmobBannerPosition, layer->mBannerExpandable,
                      entry && entry->SimpleBanner.Adaptive);
}

void MaxBanners::ShowBanner(max::BannerPosition bannerPosition, bool canBannerBeAdaptive) {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    // A new show cancels a hide still pending from before; otherwise the load handler would
    // destroy this banner as soon as it arrived.
    layer->bannerHideCallSent = false;
    layer->DefaultMaxBannerPosition = bannerPosition;
    const std::string unit = BannerUnit();
    max::MaxSdk::CreateBanner(unit, bannerPosition);
    if (canBannerBeAdaptive) {
        max::MaxSdk::SetBannerExtraParameter(unit, "adaptive_banner", "true");
        Log("Showing Adaptive Banner");
    } else {
        Log("Showing Banner: Size Banner");
    }
    max::MaxSdk::SetBannerBackgroundColor(unit, engine::Color(0, 0, 0, 0));
    max::MaxSdk::ShowBanner(unit);
    Report(Status::AdRequest, false);
}

void MaxBanners::showBigBanner(max::AdViewPosition bigBannerPosition) {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    // Cleared and stored before the SDK check, so the position asked for is kept even when the
    // call returns early.
    layer->bigBannerHideCallSent = false;
    layer->DefaultMaxMRECPosition = bigBannerPosition;
    if (!layer->AdsSDKInitialized) {
        Log("SDK is not Initialized. Make sure you have called init function.");
        return;
    }
    Report(Status::AdRequest, true);
    max::MaxSdk::CreateMRec(MrecUnit(), bigBannerPosition);
    max::MaxSdk::ShowMRec(MrecUnit());
}

void MaxBanners::hideBanner() {
    if (Zorvanta* layer = Zorvanta::Instance()) {
        // Raised even when nothing is loading; if a load is under way, its handler sees the flag
        // and destroys the banner then.
        layer->bannerHideCallSent = true;
        layer->bannerBeingShown = false;
    }
    Log("Hiding BannerAds");
    // A failing destroy is logged and goes no further; the layer's flags are already updated by
    // then.
    try {
        max::MaxSdk::DestroyBanner(BannerUnit());
    } catch (const std::exception& e) {
        Log(std::string("Exception while Hiding Max Banner: ") + e.what());
    }
}

void MaxBanners::hideBigBanner() {
    if (Zorvanta* layer = Zorvanta::Instance()) {
        layer->bigBannerHideCallSent = true;
        layer->BigbannerBeingShown = false;
    }
    Log("Hiding BigBannerAds: ");
    max::MaxSdk::DestroyMRec(MrecUnit());
}
