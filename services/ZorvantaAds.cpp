// The layer's in-play ad calls, served by the AdMob stand-in.
#include <chrono>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "services/FirebaseManager.h"
#include "services/LayerClock.h"
#include "services/PlaceholderReader.h"
#include "services/Zorvanta.h"

namespace admob = platform::admob;

namespace {
constexpr const char* kNoVideoOnline = "Rewarded Videos are Not Available. Check your internet connection.";
constexpr const char* kNoVideoOffline = "Rewarded Videos are Not Available. Check your Internet Connection.";
}  // namespace

bool Zorvanta::CanServeAds() const {
    return checkForInternetOnly() && !FirebaseManager::Instance().isQualityPoor();
}

void Zorvanta::LoadRewardedVideo() {
    if (rewardedLoading_ || (rewardedAd_ && rewardedAd_->CanShowAd()) || !admob::MobileAds::IsInitialized()) return;
    rewardedLoading_ = true;
    engine::Ref<Zorvanta> self(this);
    admob::RewardedAd::Load(AdmobRVideoID, admob::AdRequest{},
                            [self](std::shared_ptr<admob::RewardedAd> ad, std::optional<admob::LoadAdError> error) {
                                Zorvanta* layer = self.get();
                                if (!layer) return;
                                layer->rewardedLoading_ = false;
                                if (error || !ad) {
                                    log("Rewarded video failed to load: " + (error ? error->message : std::string()));
                                    return;
                                }
                                layer->rewardedAd_ = std::move(ad);
                                log("Rewarded video loaded.");
                            });
}

void Zorvanta::LoadInterstitial() {
    if (interstitialLoading_ || (interstitialAd_ && interstitialAd_->CanShowAd()) ||
        !admob::MobileAds::IsInitialized())
        return;
    interstitialLoading_ = true;
    engine::Ref<Zorvanta> self(this);
    admob::InterstitialAd::Load(AdmobInterID, admob::AdRequest{},
                                [self](std::shared_ptr<admob::InterstitialAd> ad, std::optional<admob::LoadAdError> error) {
                                    Zorvanta* layer = self.get();
                                    if (!layer) return;
                                    layer->interstitialLoading_ = false;
                                    if (!error && ad) layer->interstitialAd_ = std::move(ad);
                                });
}

bool Zorvanta::canShowInterBecauseOfTimeCheck() const {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(LayerClock::Now() - lastAdShownTime).count();
    const bool answer = seconds > adTimerInter;
    log("LastAdShow Time: " + std::to_string(seconds) + "/" + std::to_string(adTimerInter) + " So Returning: " +
        (answer ? "True" : "False"));
    return answer;
}

bool Zorvanta::ShowInterestitial(Placeholders placement, const std::string& subPlaceholder,
                                 std::function<void()> onClose) {
    if (!checkForInternetOnly()) {
        log("No Internet to Show Inter Ads");
        return false;
    }
    if (FirebaseManager::Instance().isQualityPoor()) return false;
    interSubPlaceholder = subPlaceholder;
    interPlaceholder = placement;
    log(std::string("Trying to show ad for ") + ToString(placement));
    if (RefuseBeforeSetUp("ShowInterestitial", {})) return false;
    // The placement's switch, its first session and the gap since the last full-screen ad.
    const auto entry = PlaceholderReader::Instance().getPlceHolderObj(placement);
    if (!entry || !entry->Inter.Enabled || SDKsessionNumber < entry->Inter.StartFromSession ||
        !canShowInterBecauseOfTimeCheck())
        return false;
    if (!interstitialAd_ || !interstitialAd_->CanShowAd() || AdShowingAtTheMoment) {
        LoadInterstitial();
        return false;
    }
    interstitialClose_ = std::move(onClose);
    engine::Ref<Zorvanta> self(this);
    auto ad = interstitialAd_;
    ad->OnAdFullScreenContentClosed.RemoveAllListeners();
    ad->OnAdFullScreenContentFailed.RemoveAllListeners();
    ad->OnAdFullScreenContentClosed.AddListener([self] {
        if (Zorvanta* layer = self.get()) layer->interstitialClosed_ = true;
    });
    ad->OnAdFullScreenContentFailed.AddListener([self](admob::AdError) {
        if (Zorvanta* layer = self.get()) layer->interstitialClosed_ = true;
    });
    AdShowingAtTheMoment = true;
    lastAdShownTime = LayerClock::Now();
    ad->Show();
    log(std::string("Interstitial shown at ") + ToString(placement) + " " + subPlaceholder);
    return true;
}

bool Zorvanta::isRewardedVideoAvailable(Placeholders /*placement*/, bool load) {
    const bool ready = rewardedAd_ && rewardedAd_->CanShowAd();
    if (!ready && load) LoadRewardedVideo();
    return ready;
}

void Zorvanta::showRewardedVideoAds(Placeholders placement, const std::string& subPlaceholder,
                                    std::function<void()> completed, std::function<void()> failed) {
    rewardedPlaceholder = placement;
    rewardedSubPlaceholder = subPlaceholder;
    const bool online = checkForInternetOnly();
    const bool ready = rewardedAd_ && rewardedAd_->CanShowAd();
    if (!AdsSDKInitialized || !online || FirebaseManager::Instance().isQualityPoor() || !ready ||
        AdShowingAtTheMoment) {
        _ShowAndroidToastMessage(online ? kNoVideoOnline : kNoVideoOffline);
        if (online) LoadRewardedVideo();
        if (failed) failed();
        return;
    }
    rewardedCompleted_ = std::move(completed);
    rewardedFailure_ = std::move(failed);
    rewardedGranted_ = rewardedClosed_ = rewardedFailed_ = false;
    engine::Ref<Zorvanta> self(this);
    auto ad = rewardedAd_;
    ad->OnAdFullScreenContentClosed.RemoveAllListeners();
    ad->OnAdFullScreenContentFailed.RemoveAllListeners();
    ad->OnAdFullScreenContentClosed.AddListener([self] {
        if (Zorvanta* layer = self.get()) layer->rewardedClosed_ = true;
    });
    ad->OnAdFullScreenContentFailed.AddListener([self](admob::AdError) {
        if (Zorvanta* layer = self.get()) layer->rewardedFailed_ = true;
    });
    AdShowingAtTheMoment = true;
    lastAdShownTime = LayerClock::Now();
    ad->Show([self](admob::Reward) {
        if (Zorvanta* layer = self.get()) layer->rewardedGranted_ = true;
    });
    log(std::string("Rewarded video shown at ") + ToString(placement) + " " + subPlaceholder);
}

void Zorvanta::showBigBanner(Placeholders placement, const std::string& subPlaceholder,
                             admob::AdPosition admobPosition, platform::max::BannerPosition /*maxPosition*/) {
    if (!checkForInternetOnly()) {
        log("No Internet to Show MRect Banner Ads");
        return;
    }
    if (FirebaseManager::Instance().isQualityPoor()) return;
    bigBannerPlaceholder = placement;
    bigBannerSubPlaceholder = subPlaceholder;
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
    if (SDKsessionNumber < entry->MedRect.StartFromSession) {
        log("MedRect Cannot be Shown Due to Session Number.");
        return;
    }
    if (!admob::MobileAds::IsInitialized()) return;
    if (!bigBanner_) bigBanner_ = std::make_shared<admob::BannerView>(AdmobBigBannerID, admob::AdSize::MediumRectangle(),
                                                                      admobPosition);
    bigBanner_->SetPosition(admobPosition);
    bigBanner_->LoadAd(admob::AdRequest{});
    BigbannerBeingShown = true;
    log(std::string("Big banner shown at ") + ToString(placement) + " " + subPlaceholder);
}

void Zorvanta::UpdateAds() {
    if (rewardedGranted_) {
        rewardedGranted_ = false;
        if (auto completed = std::exchange(rewardedCompleted_, nullptr)) completed();
        rewardedFailure_ = nullptr;
    }
    if (rewardedFailed_) {
        rewardedFailed_ = false;
        AdShowingAtTheMoment = false;
        rewardedAd_.reset();
        rewardedCompleted_ = nullptr;
        if (auto failed = std::exchange(rewardedFailure_, nullptr)) failed();
        LoadRewardedVideo();
    }
    if (rewardedClosed_) {
        rewardedClosed_ = false;
        AdShowingAtTheMoment = false;
        rewardedAd_.reset();
        rewardedCompleted_ = nullptr;
        rewardedFailure_ = nullptr;
        LoadRewardedVideo();
    }
    if (interstitialClosed_) {
        interstitialClosed_ = false;
        AdShowingAtTheMoment = false;
        interstitialAd_.reset();
        if (auto close = std::exchange(interstitialClose_, nullptr)) close();
        LoadInterstitial();
    }
}
