/*
 * Turns the ad configuration text into `root`, from the local resource or from a remote string,
 * and replaces it only after a successful parse. Each new document goes through TraverseRoot,
 * which rebuilds the network flags, and the look-ups then hand out copies of its entries.
 * CopySwitches reads through those look-ups, so it needs `root` to be set first. The local path
 * calls it itself, while an accepted remote text leaves that call to the caller.
 */
#include "services/PlaceholderReader.h"

#include "engine/core/PerRun.h"
#include "engine/storage/Resources.h"
#include "services/AdmobBanners.h"
#include "services/FirebaseManager.h"
#include "services/GooglePlayReviewManager.h"
#include "services/OpenAdsManager.h"
#include "services/QualityAdjuster.h"
#include "services/Zorvanta.h"

PlaceholderReader& PlaceholderReader::Instance() {
    static engine::PerRun<PlaceholderReader> reader;
    return reader.Get();
}

std::optional<Root> PlaceholderReader::Parse(std::string_view text, std::string* error) {
    return ParseRoot(text, error);
}

// A missing resource or a failed parse returns early, which leaves the previous document, flags
// and switches in force.
void PlaceholderReader::getfromFile() {
    const auto text = engine::Resources::LoadText(jsonFileName);
    if (!text) return;
    auto parsed = Parse(*text);
    if (!parsed) return;
    root = std::move(parsed);
    TraverseRoot(root);
    CopySwitches(false);
}

void PlaceholderReader::setRemoteJson(const std::string& text) {
    // A text under 50 characters is refused before parsing and does not trigger the local read;
    // whatever was loaded before stays in use.
    if (text.size() < 50) {
        Zorvanta::log("Failed to Read Placeholder Json from Remote");
        return;
    }
    std::string error;
    auto parsed = Parse(text, &error);
    if (parsed) {
        root = std::move(parsed);
        TraverseRoot(root);
        Zorvanta::log("Placeholder Json Read from Remote Successfully");
        return;
    }
    Zorvanta::log("Remote Placeholder Json rejected: " + error);
    Zorvanta::log("Unable to Read Remote Json for Placeholders. Trying Local Now.");
    getfromFile();
}

void PlaceholderReader::TraverseRoot(const std::optional<Root>& document) {
    if (!document) {
        Zorvanta::log("Root is null");
        return;
    }
    // The flags are cleared first because the loop only ever sets them; otherwise a network used
    // by the previous document would stay marked. A missing document returns above and keeps the
    // old flags.
    isMaxEnabled = isAdmobEnabled = areRewardedAdmob = areRewardedMax = areInterAdmob = areInterMax = false;
    for (const auto* member : document->Members()) {
        if (!*member) continue;
        const Placeholder& e = **member;
        // Network 1 is MAX and 2 is AdMob. The rewarded interstitial is looked at only in the
        // AdMob list below.
        for (const AdType* kind : {&e.OpenAd, &e.Inter, &e.RV, &e.SimpleBanner, &e.MedRect})
            if (kind->Network == 1) isMaxEnabled = true;
        for (const AdType* kind : {&e.OpenAd, &e.RVInter, &e.Inter, &e.RV, &e.SimpleBanner, &e.MedRect})
            if (kind->Network == 2) isAdmobEnabled = true;
        if (e.Inter.Network == 2) areInterAdmob = true;
        if (e.Inter.Network == 1) {
            areInterMax = true;
            // The failover switch is read from this entry's own Config. An entry with Inter on
            // network 1 and the switch on marks both networks and both interstitial flags, so
            // AdMob counts as needed even if no entry names network 2.
            if (e.Config.ShowAdmobOnMaxFailOver) isAdmobEnabled = areInterAdmob = true;
        }
        // Unlike the interstitial flags, the rewarded flags also require the ad kind to be
        // enabled.
        if (e.RV.Network == 2 && e.RV.Enabled) areRewardedAdmob = true;
        if (e.RV.Network == 1 && e.RV.Enabled) {
            areRewardedMax = true;
            if (e.Config.ShowAdmobOnMaxFailOver) isAdmobEnabled = areRewardedAdmob = true;
        }
    }
}

std::optional<Placeholder> PlaceholderReader::getPlceHolderObj(std::string_view name) const {
    if (!root) return std::nullopt;
    // Simple banners and medium rectangles share one entry, so both names lead to the same
    // configuration. An unknown name gives none.
    if (name == SimpleBannerPlaceHolder || name == MrectPlaceHolder) return root->BannerAds;
    if (name == OpenAdPlaceHolder) return root->OpenAds;
    if (name == RVInterPlaceholder) return root->RVInters;
    if (name == ConfigName) return root->Configs;
    return std::nullopt;
}

std::optional<Placeholder> PlaceholderReader::getPlceHolderObj(ZorvantaPlaceholders placement) const {
    if (!root) return std::nullopt;
    // The enum value is used as an index into Members(), so the two orders must match up to Shop.
    // A value outside that range gets Default, but an entry absent from the document comes back
    // empty.
    const int index = static_cast<int>(placement);
    if (index < 0 || index > static_cast<int>(ZorvantaPlaceholders::Shop)) return root->Default;
    return *root->Members()[static_cast<std::size_t>(index)];
}

void PlaceholderReader::CopySwitches(bool includeNoInternetCheck) const {
    const auto configs = getPlceHolderObj(ConfigName);
    const auto openAds = getPlceHolderObj(OpenAdPlaceHolder);
    if (configs) {
        const AdType& c = configs->Config;
        // Without a layer these values are passed over and not kept for later, so the layer must
        // exist before this call. The receivers further down are still set.
        if (Zorvanta* layer = Zorvanta::Instance()) {
            layer->EnableLogs = c.SDKEnableLogs;
            layer->DoubleBannerAds = c.SDKDoubleBannerAds;
            layer->EnableQualityControl = c.SDKEnableQualityControl;
            layer->adTimerInter = c.SDK_adTimerInter;
            layer->enableFirebaseLogs = c.SDKEnableFirebaseLogs;
            layer->maxWaitToShowOpenAd = static_cast<float>(c.SDKmaxWaitToShowOpenAd);
            layer->UserReviewLevelNo = c.UserReviewLevelNo;
            layer->isTestModeEnabled = c.SDKTestMode;
            layer->SamplingEnabled = c.SamplingEnabled;
            layer->ShowAdmobOnMaxFailOver = c.ShowAdmobOnMaxFailOver;
            layer->LogAFExtraEvents = c.LogAFExtraEvents;
            layer->EnableAdBreak = c.SDKEnableAdBreak;
            layer->AdBreakTimer = c.SDKAdBreakTimer;
            layer->byPassCutomRateUsDialog = c.byPassCutomRateUsDialog;
            layer->EnableForceUpdate = c.SDKEnableForceUpdate;
            if (includeNoInternetCheck) layer->setEnableNoInternetCheck(c.SDKEnableNoInternetCheck);
        }
        GooglePlayReviewManager::EnableInAppReview() = c.SDKEnableInAppReview;
        GooglePlayReviewManager::ReviewDialogType() = c.ReviewDialogType;
        auto& firebase = FirebaseManager::Instance();
        firebase.EnableNativeAds = c.EnableNativeAds;
        firebase.DisableSDKOnLowMemory = c.DisableSDKOnLowMemory;
        firebase.SendRevDataToBB = c.SendRevDataToBB;
        firebase.EnableNativeAdsRevenuePostBack = c.EnableNativeAdsRevenuePostBack;
        firebase.logAdRequests = c.LogAdRequests;
        firebase.logBannerAdData = c.LogBannerAdData;
        QualityAdjuster::EnableQualityAdjuster() = c.EnableQualityAdjuster;
        QualityAdjuster::KeepCheckingQuality() = c.KeepCheckingQuality;
        QualityAdjuster::ChangeResolution() = c.ChangeResolution;
        // This switch comes from the SimpleBanner part of the `Configs` entry, not from
        // `BannerAds`.
        AdmobBanners::AreExpandableBanner() = configs->SimpleBanner.ExpandableBanner;
    }
    if (openAds) {
        if (OpenAdsManager* manager = OpenAdsManager::Instance()) {
            manager->preLoadOpenAd = openAds->OpenAd.PreLoadOpenAd;
            manager->ShowInterestitialOnResume = openAds->OpenAd.ShowInterestitialOnResume;
        }
    }
}
