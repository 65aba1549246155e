/*
 * Puts an object-style AdMob surface over the shared ad simulation. A full-screen load hands its
 * callback a new ad object or an error, and showing that object forwards the simulation's reports
 * to the object's own events. A banner view loads itself, shows itself once filled and tracks
 * whether it is loaded, visible or destroyed. Handlers hold ads and views weakly, so the game's
 * shared pointers decide how long they live.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdNetworkSim.h"

namespace platform::admob {

using ads::AdFormat;
using ads::AdNetworkSim;
using ads::Network;

void MobileAds::Initialize(std::function<void(InitializationStatus)> done) {
    AdNetworkSim::Get().Initialize(Network::AdMob, [cb = std::move(done)] {
        if (cb) cb(InitializationStatus{});
    });
}

bool MobileAds::IsInitialized() { return AdNetworkSim::Get().initialized(Network::AdMob); }

// Shared by the four Load functions below, which name the concrete ad type. The template body is
// in this source file, so a new ad type needs its Load here too. Without a callback the load still
// runs, but its result is dropped.
template <class T>
void FullScreenAd::LoadAs(AdFormat format, const std::string& unitId,
                          std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> done) {
    AdNetworkSim::Get().Load(Network::AdMob, format, [unitId, cb = std::move(done)](bool ok, const std::string& error) {
        if (!cb) return;
        if (!ok) return cb(nullptr, LoadAdError{3, error});
        auto ad = std::make_shared<T>(unitId);
        ad->loaded_ = true;
        // Nothing here keeps the ad after the callback returns: the receiver must store the
        // pointer or the ad is destroyed.
        cb(ad, std::nullopt);
    });
}

// When the ad cannot be shown, the failure event fires inside this call and the reward callback is
// dropped uncalled.
void FullScreenAd::ShowWithReward(std::function<void(Reward)> onReward) {
    if (!CanShowAd()) {
        OnAdFullScreenContentFailed.Invoke(AdError{1, "The ad is not ready to show"});
        return;
    }
    shown_ = true;
    // The ad must be owned by a shared_ptr, or shared_from_this throws. The weak copy keeps the
    // simulation from holding the ad alive; once it is released, its events are skipped.
    std::weak_ptr<FullScreenAd> weak = shared_from_this();
    ads::ShowHandlers h;
    h.displayed = [weak] {
        if (auto ad = weak.lock()) {
            ad->OnAdFullScreenContentOpened.Invoke();
            ad->OnAdImpressionRecorded.Invoke();
        }
    };
    h.failedToShow = [weak](const std::string& error) {
        if (auto ad = weak.lock()) ad->OnAdFullScreenContentFailed.Invoke(AdError{2, error});
    };
    h.paid = [weak](long long micros, const std::string& currency) {
        if (auto ad = weak.lock()) ad->OnAdPaid.Invoke(AdValue{micros, currency, 1});
    };
    h.clicked = [weak] {
        if (auto ad = weak.lock()) ad->OnAdClicked.Invoke();
    };
    // The reward callback is held directly, not through the ad, so the player's reward arrives
    // even if the game has already released the ad.
    h.rewarded = [cb = std::move(onReward)] {
        if (cb) cb(Reward{});
    };
    h.closed = [weak] {
        if (auto ad = weak.lock()) ad->OnAdFullScreenContentClosed.Invoke();
    };
    AdNetworkSim::Get().ShowFullScreen(Network::AdMob, format_, std::move(h));
}

void AppOpenAd::Load(const std::string& unitId, const AdRequest&,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)> done) {
    LoadAs<AppOpenAd>(AdFormat::AppOpen, unitId, std::move(done));
}

void InterstitialAd::Load(const std::string& unitId, const AdRequest&,
                          std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)> done) {
    LoadAs<InterstitialAd>(AdFormat::Interstitial, unitId, std::move(done));
}

void RewardedAd::Load(const std::string& unitId, const AdRequest&,
                      std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)> done) {
    LoadAs<RewardedAd>(AdFormat::Rewarded, unitId, std::move(done));
}

void RewardedInterstitialAd::Load(
    const std::string& unitId, const AdRequest&,
    std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<LoadAdError>)> done) {
    LoadAs<RewardedInterstitialAd>(AdFormat::RewardedInterstitial, unitId, std::move(done));
}

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

BannerView::~BannerView() {
    // A view can outlive the engine, and the simulation is reached through the engine, so check
    // that it exists before hiding.
    if (visible_ && engine::Engine::Exists()) AdNetworkSim::Get().HideView(Network::AdMob, format());
}

AdFormat BannerView::format() const {
    // The size picks the simulation's format: the medium rectangle is its own, and every other
    // size counts as a banner.
    return size_ == AdSize::MediumRectangle() ? AdFormat::MediumRectangle : AdFormat::Banner;
}

void BannerView::LoadAd(const AdRequest& request) {
    request_ = request;
    // Only the presence of the key matters; its value is not read.
    collapsible_ = request.Extras.count("collapsible") > 0;
    // Unlike shared_from_this this does not throw for a view no shared_ptr owns, but the weak
    // pointer is then empty and the load reply is ignored.
    std::weak_ptr<BannerView> weak = weak_from_this();
    AdNetworkSim::Get().Load(Network::AdMob, format(), [weak](bool ok, const std::string& error) {
        auto view = weak.lock();
        if (!view || view->destroyed_) return;
        if (!ok) return view->OnBannerAdLoadFailed.Invoke(LoadAdError{3, error});
        view->loaded_ = true;
        view->OnBannerAdLoaded.Invoke();
        // Runs after the loaded handlers. Hiding a view not yet visible does nothing, so a Hide in
        // such a handler does not prevent this show, whereas Destroy does. On a reload of a
        // visible view it returns early and the existing handlers stay.
        view->Show();
    });
}

void BannerView::Show() {
    if (!loaded_ || destroyed_ || visible_) return;
    visible_ = true;
    std::weak_ptr<BannerView> weak = weak_from_this();
    ads::ShowHandlers h;
    h.displayed = [weak] {
        if (auto v = weak.lock()) v->OnAdImpressionRecorded.Invoke();
    };
    h.paid = [weak](long long micros, const std::string& currency) {
        if (auto v = weak.lock()) v->OnAdPaid.Invoke(AdValue{micros, currency, 1});
    };
    // A tap opens the advertiser's page, which the SDK reports as "opened" after the click.
    h.clicked = [weak] {
        if (auto v = weak.lock()) {
            v->OnAdClicked.Invoke();
            v->OnAdFullScreenContentOpened.Invoke();
        }
    };
    AdNetworkSim::Get().ShowView(Network::AdMob, format(), std::move(h));
}

void BannerView::Hide() {
    if (!visible_) return;
    // The loaded flag is kept, so Show can bring the view back without another load.
    visible_ = false;
    AdNetworkSim::Get().HideView(Network::AdMob, format());
}

void BannerView::Destroy() {
    Hide();
    // From here on Show does nothing and load replies are discarded, including one already under
    // way.
    destroyed_ = true;
}

}  // namespace platform::admob
