/*
 * Declares the value types, full-screen ad classes and banner view through which the program uses
 * AdMob. For a full-screen ad, a static Load takes a unit id and a request and answers through its
 * callback with a shared ad or an error; the caller then subscribes to that ad's events and calls
 * Show. The four full-screen types share the state flags and the show path of FullScreenAd and
 * differ in their format and in whether Show takes a reward callback. A BannerView is constructed
 * by the caller, and its own LoadAd is called on it.
 */
#pragma once
// Stand-in of the AdMob SDK surface: initialisation, app-open, interstitial, rewarded and rewarded-interstitial
// ads loaded through static Load calls, and banner views (standard and medium rectangle). Ad events are
// per-ad callback lists, raised on the main thread (the SDK's main-thread option is on by design here). The
// behaviour behind them is AdNetworkSim's. Unit ids are passed in and never logged.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "platform/ads/AdFormat.h"
#include "platform/sdk/SdkSettings.h"

namespace platform::admob {

struct AdError {
    int code = 0;
    std::string message;
    const std::string& GetMessage() const { return message; }
};
using LoadAdError = AdError;

struct AdValue {
    // A million micros make one unit of the currency, so 2500 with "USD" is 0.0025 dollars. Divide
    // by 1,000,000 before handing it to code that expects whole units.
    long long Value = 0;  // micros
    std::string CurrencyCode;
    int Precision = 0;
};

struct Reward {
    std::string Type = "coins";
    double Amount = 1;
};

struct InitializationStatus {};
struct AdRequest {
    // Holds one value per key, so assigning an existing key again replaces its value.
    std::map<std::string, std::string> Extras;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    int width = 320;
    int height = 50;
    bool adaptive = false;
    static AdSize Banner() { return {320, 50, false}; }
    static AdSize MediumRectangle() { return {300, 250, false}; }
    // The height is a nominal 50, and the flag is what sets this size apart: AnchoredAdaptive(320)
    // has the same width and height as Banner() but compares unequal to it.
    static AdSize AnchoredAdaptive(int width) { return {width, 50, true}; }
    bool operator==(const AdSize&) const = default;
};

// The stand-in network's published test unit ids (what test mode swaps in).
inline AdUnitIds TestUnitIds() {
    // The strings fill the fields of AdUnitIds by position, so this order has to follow the order
    // of the fields in that struct.
    return {"admob-test/open",         "admob-test/banner", "admob-test/mrec",  "admob-test/inter",
            "admob-test/rewarded",     "admob-test/rewarded-inter", "admob-test/native"};
}

class MobileAds {
public:
    static void Initialize(std::function<void(InitializationStatus)> done);
    static bool IsInitialized();
    // One flag for the whole process; inline lets the header define it without a duplicate symbol
    // in each source file that includes it.
    static inline bool RaiseAdEventsOnMainThread = true;
};

// Shared by every full-screen AdMob ad.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    // An ad is good for one showing. Once shown_ or destroyed_ is set nothing in this class clears
    // it, so another showing needs another Load.
    bool CanShowAd() const { return loaded_ && !shown_ && !destroyed_; }
    // Marks the ad and no more: the object lives on until its last shared_ptr goes, and its event
    // lists keep their subscribers.
    void Destroy() { destroyed_ = true; }
    const std::string& unitId() const { return unitId_; }

    engine::Action<> OnAdFullScreenContentOpened;
    engine::Action<> OnAdFullScreenContentClosed;
    engine::Action<AdError> OnAdFullScreenContentFailed;
    engine::Action<AdValue> OnAdPaid;
    engine::Action<> OnAdClicked;
    engine::Action<> OnAdImpressionRecorded;

protected:
    FullScreenAd(ads::AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
    // The common show path of all four ad types. Formats without a reward pass an empty function,
    // so it has to be tested before it is called; invoking an empty std::function throws.
    void ShowWithReward(std::function<void(Reward)> onReward);
    // T is the concrete ad type, which lets the callback receive it without a cast.
    template <class T>
    static void LoadAs(ads::AdFormat format, const std::string& unitId,
                       std::function<void(std::shared_ptr<T>, std::optional<LoadAdError>)> done);

    ads::AdFormat format_;
    std::string unitId_;
    // Starts false, so an ad that was merely constructed reports CanShowAd() as false.
    bool loaded_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
};

class AppOpenAd : public FullScreenAd {
public:
    explicit AppOpenAd(std::string unitId) : FullScreenAd(ads::AdFormat::AppOpen, std::move(unitId)) {}
    static void Load(const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<AppOpenAd>, std::optional<LoadAdError>)> done);
    void Show() { ShowWithReward({}); }
};

class InterstitialAd : public FullScreenAd {
public:
    explicit InterstitialAd(std::string unitId) : FullScreenAd(ads::AdFormat::Interstitial, std::move(unitId)) {}
    static void Load(const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)> done);
    void Show() { ShowWithReward({}); }
};

class RewardedAd : public FullScreenAd {
public:
    explicit RewardedAd(std::string unitId) : FullScreenAd(ads::AdFormat::Rewarded, std::move(unitId)) {}
    static void Load(const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)> done);
    // The reward comes through this callback and not through one of the event lists, so each
    // showing supplies its own.
    void Show(std::function<void(Reward)> onReward) { ShowWithReward(std::move(onReward)); }
};

class RewardedInterstitialAd : public FullScreenAd {
public:
    explicit RewardedInterstitialAd(std::string unitId)
        : FullScreenAd(ads::AdFormat::RewardedInterstitial, std::move(unitId)) {}
    static void Load(const std::string& unitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<LoadAdError>)> done);
    void Show(std::function<void(Reward)> onReward) { ShowWithReward(std::move(onReward)); }
};

// A banner or medium-rectangle view: LoadAd loads and shows it; Hide/Show toggle it; Destroy removes it.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    void SetPosition(AdPosition position) { position_ = position; }
    AdPosition position() const { return position_; }
    AdSize size() const { return size_; }
    bool IsCollapsible() const { return collapsible_; }
    void SetCollapsible(bool value) { collapsible_ = value; }
    bool visible() const { return visible_; }
    // Returns a reference into the view, valid only as long as the view itself; copy it to keep it
    // longer.
    const AdRequest& lastRequest() const { return request_; }

    engine::Action<> OnBannerAdLoaded;
    engine::Action<LoadAdError> OnBannerAdLoadFailed;
    engine::Action<AdValue> OnAdPaid;
    engine::Action<> OnAdClicked;
    engine::Action<> OnAdImpressionRecorded;
    engine::Action<> OnAdFullScreenContentOpened;
    engine::Action<> OnAdFullScreenContentClosed;

private:
    ads::AdFormat format() const;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    AdRequest request_;
    bool collapsible_ = false;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
};

}  // namespace platform::admob
