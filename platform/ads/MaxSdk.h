#pragma once
// Stand-in of the AppLovin MAX SDK surface: initialisation with its initialised event, app-open,
// interstitial, rewarded ads by unit id, and banner and medium-rectangle views by unit id. Events are static
// multicast events per format, raised on the main thread a frame after the SDK event, with the unit id and
// the ad info. The behaviour behind them is AdNetworkSim's. Keys and unit ids are passed in, never logged.
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "platform/ads/AdFormat.h"

namespace platform::max {

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName = "LocalTestNetwork";
    std::string NetworkPlacement = "local";
    std::string Placement;
    double Revenue = 0.0;
    std::string RevenuePrecision = "exact";
};

struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

struct Reward {
    std::string Label = "coins";
    int Amount = 1;
};

struct SdkConfiguration {
    bool IsSuccessfullyInitialized = true;
};

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };
using AdViewPosition = BannerPosition;

struct FormatEvents {
    engine::Event<std::string, AdInfo> OnAdLoadedEvent;
    engine::Event<std::string, ErrorInfo> OnAdLoadFailedEvent;
    engine::Event<std::string, AdInfo> OnAdDisplayedEvent;
    engine::Event<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
    engine::Event<std::string, AdInfo> OnAdHiddenEvent;
    engine::Event<std::string, AdInfo> OnAdRevenuePaidEvent;
    engine::Event<std::string, AdInfo> OnAdClickedEvent;
    engine::Event<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;
};

struct MaxSdkCallbacks {
    static inline engine::Event<SdkConfiguration> OnSdkInitializedEvent;
    static inline FormatEvents AppOpen;
    static inline FormatEvents Interstitial;
    static inline FormatEvents Rewarded;
    static inline FormatEvents Banner;
    static inline FormatEvents MRec;
};

class MaxSdk {
public:
    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();
    static bool IsInitialized();
    static void SetHasUserConsent(bool consent);
    static void SetUserId(const std::string& userId);
    // What the game last told the stand-in (tests read them).
    static bool HasUserConsent();
    static std::string UserId();
    static void ShowMediationDebugger();
    static void SetCreativeDebuggerEnabled(bool enabled);

    static void LoadAppOpenAd(const std::string& unitId);
    static bool IsAppOpenAdReady(const std::string& unitId);
    static void ShowAppOpenAd(const std::string& unitId, const std::string& placement = "");
    static void LoadInterstitial(const std::string& unitId);
    static bool IsInterstitialReady(const std::string& unitId);
    static void ShowInterstitial(const std::string& unitId, const std::string& placement = "");
    static void LoadRewardedAd(const std::string& unitId);
    static bool IsRewardedAdReady(const std::string& unitId);
    static void ShowRewardedAd(const std::string& unitId, const std::string& placement = "");

    static void CreateBanner(const std::string& unitId, BannerPosition position);
    static void SetBannerExtraParameter(const std::string& unitId, const std::string& key, const std::string& value);
    static void SetBannerBackgroundColor(const std::string& unitId, const engine::Color& color);
    static void ShowBanner(const std::string& unitId);
    static void HideBanner(const std::string& unitId);
    static void DestroyBanner(const std::string& unitId);
    static void CreateMRec(const std::string& unitId, AdViewPosition position);
    static void ShowMRec(const std::string& unitId);
    static void HideMRec(const std::string& unitId);
    static void DestroyMRec(const std::string& unitId);

    // State of the stand-in, for tests.
    static bool hasUserConsent();
    static bool mediationDebuggerShown();
    static std::string bannerExtra(const std::string& unitId, const std::string& key);
    static bool viewCreated(const std::string& unitId);
    // The background colour set on the banner (opaque black until one is set).
    static engine::Color bannerBackground(const std::string& unitId);
};

}  // namespace platform::max
