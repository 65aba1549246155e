// The facade's gates for the standard banner and the medium rectangle, and the automatic banner once a network
// is up. The views themselves belong to AdmobBanners and MaxBanners.
#include <exception>
#include <string>

#include "services/AdmobBanners.h"
#include "services/FirebaseManager.h"
#include "services/MaxBanners.h"
#include "services/PlaceholderReader.h"
#include "services/Zorvanta.h"

namespace admob = platform::admob;
using Format = FirebaseManager::AdFormats;

// The entry's network number chooses the manager: 2 means AdmobBanners, and other values mean
// MaxBanners. Both positions are parameters because the caller does not know which network the
// configuration will select.
void Zorvanta::showBigBanner(Placeholders placement, const std::string& subPlaceholder,
                             admob::AdPosition admobPosition, platform::max::AdViewPosition maxPosition) {
    try {
        if (!checkForInternetOnly()) {
            log("No Internet to Show MRect Banner Ads");
            return;
        }
        if (FirebaseManager::Instance().isQualityPoor()) return;
        // Stored before the set-up gate, so a request turned away by RefuseBeforeSetUp still
        // leaves its placement behind, while one stopped by the connectivity or quality check does
        // not.
        Bigbanner_subPlaceholder = subPlaceholder;
        Placeholder_BigBanner = placement;
        if (RefuseBeforeSetUp("showBigBanner", {})) return;
        auto& reader = PlaceholderReader::Instance();
        const auto entry = reader.getPlceHolderObj(reader.MrectPlaceHolder);
        if (!entry) {
            log("MedRect Json Object is Null. Check JSON");
            return;
        }
        if (!entry->MedRect.Enabled) {
            log("MedRect are Disabled from Json");
            return;
        }
        // The starting session itself is allowed. With StartFromSession at 3, sessions 1 and 2 are
        // refused and session 3 passes.
        if (SDKsessionNumber < entry->MedRect.StartFromSession) {
            log("MedRect Cannot be Shown Due to Session Number.");
            return;
        }
        AdmobBanners* admobBanners = AdmobBanners::Instance();
        // AdmobBanners receives the position even when the rectangle is then shown by the other
        // network.
        if (admobBanners) admobBanners->setBigBannerPosition(admobPosition);
        const bool onAdmob = entry->MedRect.Network == 2;
        if (onAdmob) {
            if (admobBanners) admobBanners->showBigBanner(admobPosition);
        } else if (MaxBanners* maxBanners = MaxBanners::Instance()) {
            maxBanners->showBigBanner(maxPosition);
        }
        FirebaseManager::Instance().LogAdShowRequestedData(Format::MedRect, static_cast<int>(placement), subPlaceholder,
                                                           onAdmob ? "Admob" : "Max");
    } catch (const std::exception& e) {
        // Standard exceptions end here, so a failure while showing the rectangle is logged and
        // does not reach the caller.
        log(std::string("Exception While Showing BigBanner ") + e.what());
    }
}

// A request that arrives before its network has started is remembered instead of dropped: the flag
// set here makes handleBannersAfterAdSDKsInit call this method again with the stored placement.
// Configuration and session checks are therefore run afresh on that second pass.
void Zorvanta::ShowBanner(Placeholders placement, const std::string& subPlaceholder, admob::AdSize admobSize,
                          admob::AdPosition admobPosition, platform::max::BannerPosition maxPosition,
                          bool isBannerExpandable) {
    try {
        if (!checkForInternetOnly()) {
            log("No Internet to Show Banner Ads");
            return;
        }
        if (FirebaseManager::Instance().isQualityPoor()) return;
        // These three fields are what the later replay passes back in, so they must be stored
        // before the network check below can return.
        banner_subPlaceholder = subPlaceholder;
        Placeholder_Banner = placement;
        mBannerExpandable = isBannerExpandable;
        auto& reader = PlaceholderReader::Instance();
        const auto entry = reader.getPlceHolderObj(reader.SimpleBannerPlaceHolder);
        if (!entry) {
            log("Banners Json Object is Null. Check JSON");
            return;
        }
        if (!entry->SimpleBanner.Enabled) {
            log("Banners are Disabled from Json");
            return;
        }
        if (SDKsessionNumber < entry->SimpleBanner.StartFromSession) {
            log("Banners Cannot be Shown Due to Session Number." + std::to_string(entry->SimpleBanner.StartFromSession) +
                "/" + std::to_string(SDKsessionNumber));
            return;
        }
        AdmobBanners* admobBanners = AdmobBanners::Instance();
        if (admobBanners) admobBanners->setAdmobSizeAndPositionForBanners(admobSize, admobPosition);
        const bool onAdmob = entry->SimpleBanner.Network == 2;
        // Only the network that will serve the banner is asked. With Network at 2, a Max SDK that
        // has not started does not hold the banner back, and the other way round.
        if (onAdmob ? !admob::MobileAds::IsInitialized() : !platform::max::MaxSdk::IsInitialized()) {
            // The network's start hands the banner over (handleBannersAfterAdSDKsInit).
            bannerCalledBeforeInit = true;
            // The replay passes DefaultMaxBannerPosition, so the requested position has to be
            // saved there or the banner would appear at the former default.
            if (!onAdmob) DefaultMaxBannerPosition = maxPosition;
            log("Banner asked for before its network is up; it is shown once the network is.");
            return;
        }
        if (onAdmob) {
            if (admobBanners)
                admobBanners->ShowBanner(admobSize, admobPosition, isBannerExpandable, entry->SimpleBanner.Adaptive);
        } else if (MaxBanners* maxBanners = MaxBanners::Instance()) {
            maxBanners->ShowBanner(maxPosition, entry->SimpleBanner.Adaptive);
        }
        const char* network = onAdmob ? "Admob" : "Max";
        // Until the analytics services are ready, the request goes into the event buffer with the
        // same format, placement and network name, and pushBufferData logs it later.
        if (ServicesReady())
            FirebaseManager::Instance().LogAdShowRequestedData(Format::Banner, static_cast<int>(placement), subPlaceholder,
                                                               network);
        else
            setBufferDataObjs(AdData(FirebaseManager::AdStatus::ShowAdRequested, Format::Banner, placement,
                                     subPlaceholder, network));
    } catch (const std::exception& e) {
        log(std::string("Exception While Showing Banner ") + e.what());
    }
}

// Both managers are told, since nothing here checks which network put the banner up. A manager
// that does not exist is skipped.
void Zorvanta::hideBanner() {
    if (AdmobBanners* a = AdmobBanners::Instance()) a->hideBanner();
    if (MaxBanners* m = MaxBanners::Instance()) m->hideBanner();
}

// Works as hideBanner does, but for the medium rectangle; the standard banner has its own call.
void Zorvanta::hideBigBanner() {
    if (AdmobBanners* a = AdmobBanners::Instance()) a->hideBigBanner();
    if (MaxBanners* m = MaxBanners::Instance()) m->hideBigBanner();
}

// Shows a banner if one is wanted on start or was asked for too early, unless one is already up.
// If the start belongs to the network that does not serve banners, ShowBanner finds its own
// network still down and sets bannerCalledBeforeInit again, so a later call can retry.
void Zorvanta::handleBannersAfterAdSDKsInit() {
    if ((EnableBannerOnInit || bannerCalledBeforeInit) && !bannerBeingShown) {
        log("Show Banner Called Before Init.");
        ShowBanner(Placeholder_Banner, banner_subPlaceholder, DefaultAdmobBannerSize, DefaultAdmobBannerPosition,
                   DefaultMaxBannerPosition, mBannerExpandable);
        if (SDKInitSuccessCallback) SDKInitSuccessCallback();
        return;
    }
    log("No Call sent to Show Auto Banners After SDK Inits.");
}
