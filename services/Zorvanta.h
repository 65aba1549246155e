#pragma once
// The persistent monetization layer on the splash scene's layer object: the start-up from the splash scene to
// the main menu (consent with its fail-safe, the remote step with its fail-safe, the hand-over to the app-open
// ad logic, the held main-menu load), the no-internet check and dialog, the in-app update check and the
// time-of-day event, plus the facade state those steps set.
//
// Choices recorded here:
// - "FirstSessionDate" is written as ISO-8601 local time ("2024-06-11T15:04:05"); it is read as ISO-8601 first
//   and then in the old "M/d/yyyy h:mm:ss AM" form. A value neither form reads gives day 0 with one log line
//   and is replaced by the current time, so later runs count from this session instead of failing again.
// - An ad request that reaches the layer before its set-up step is logged and refused through
//   `RefuseBeforeSetUp`, which runs the caller's failure path; the game never quits because of it.
// - Keys and unit ids are settings (`platform::SdkSettings`), copied onto the layer by the splash scene; they
//   are never written to the log.
// - Interstitials and rewarded videos are served by `InterestitialsManager` and `RVManager` on the layer's
//   object; the facade applies the set-up, quality and internet gates and records the placement.
// - Revenue values reported within one frame are queued and each is added in order by the next frame update,
//   with its own threshold check, so no value is lost.
// - The ad event buffer holds at most 500 entries (the oldest is dropped with a log line). It is flushed
//   10 s after the main menu was allowed and again whenever the attribution and second analytics services
//   become ready (the conversion reply and the second service's start each call `OnAnalyticsServiceReady`);
//   flushed paid entries keep their placement.
// - Standard banners and medium rectangles are served by `AdmobBanners` and `MaxBanners` on the layer's object;
//   the automatic banner sits at the bottom (AdMob) and bottom centre (MAX), medium rectangles bottom left.
//   A banner asked for before its network is up sets `bannerCalledBeforeInit` and is shown by the network's
//   start (`handleBannersAfterAdSDKsInit`) instead of failing at the network.
// - The sampling roll's random source is `samplingRandom` (uniform in [0, 1]); tests replace it.
// - An offline rewarded request shows its toast and runs the caller's failure callback, as an unserved one does.
// - The first focus event after start is ignored; focus is delivered by the engine from the window.
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "services/AdData.h"
#include "services/ZorvantaPlaceholders.h"

namespace engine {
class GameObject;
}
namespace platform::admob {
class InterstitialAd;
class RewardedAd;
class BannerView;
enum class AdPosition;
}  // namespace platform::admob
namespace platform::max {
enum class BannerPosition;
}
namespace platform::update {
struct AppUpdateInfo;
struct AppUpdateOperation;
}  // namespace platform::update

class Zorvanta : public engine::MonoBehaviour {
public:
    using Placeholders = ZorvantaPlaceholders;
    using Clock = std::chrono::system_clock;

    // The registered layer; while none is registered, the first one in the loaded scenes is registered and
    // made persistent. Never creates one.
    static Zorvanta* Instance();

    // --- scene data ---
    std::string SplashSceneName = "UserConsent";
    std::string MainMenuSceneName = "MainMenu";
    bool EnableByteBrew = false;
    bool EnableAppsflyer = true;
    std::string AppsFlyerID;
    std::string ItunesID;
    bool isChildDirected = false;
    engine::Ref<engine::GameObject> ByteBrewHelperObj;
    engine::Ref<engine::GameObject> AppsFlyerObj;
    engine::Ref<engine::GameObject> NoInternetDialog_;
    std::string AdmobOpenAdID, AdmobBannerID, AdmobBigBannerID, AdmobInterID, AdmobRVideoID, AdmobRVInterID;
    std::string ApplovinOpenAdID, ApplovinBannerUnitID, ApplovinBigBannerUnitID, ApplovoinInterestitialUnitID,
        ApplovoinRewardedVideoUnitID;
    std::string ApplovinSdkKey;
    bool EnableBannerOnInit = false;

    // --- start-up state ---
    const std::string sdkVersion = "Zorvanta_5.2.6";
    std::shared_ptr<engine::AsyncOperation> SceneSwitchasyncOperation;
    Clock::time_point SDKStartTime{};
    int SDKsessionNumber = 0;
    int UserDayPlayingTheGame = 0;
    bool runOnce = false;
    bool SDKInitCallSent = false;
    bool AdsSDKInitialized = false;
    std::function<void()> SDKInitSuccessCallback;
    bool StartFirebaseInitialization = false;
    bool ConsentFailSafeApplied = false;
    std::string currentActiveSceneName;
    bool logNoInternetOnceOnly = true;

    // --- facade state the start-up sets ---
    bool EnableLogs = true;
    bool logOnce = true;
    bool DoubleBannerAds = true;
    bool AdShowingAtTheMoment = false;
    bool EnableQualityControl = false;
    int adTimerInter = 20;
    int UserReviewLevelNo = 3;
    Clock::time_point lastAdShownTime{};
    bool enableFirebaseLogs = true;
    bool bannerCalledBeforeInit = false, bannerHideCallSent = false, bigBannerHideCallSent = false,
         bannerBeingShown = false, BigbannerBeingShown = false;
    float maxWaitToShowOpenAd = 10.0f;
    bool isTestModeEnabled = false;
    bool OpenAdCheck_BannerBeingShown = false, OpenAdCheck_BigBannerBeingShown = false;
    bool EnableForceUpdate = true;
    bool SamplingEnabled = false;
    bool ShowAdmobOnMaxFailOver = false;
    bool LogAFExtraEvents = false;
    bool EnableAdBreak = false;
    int AdBreakTimer = 60;
    bool byPassCutomRateUsDialog = true;
    bool pauseOpenAds = false;
    double userLevelLTV = 0.0;
    double previousOnedayAdRevenueCache = 0.0;
    std::function<void()> byteBrewRemoteCallback;
    bool byteBrewRemoteHandedOver = false;
    Placeholders Placeholder_Banner = Placeholders::Default, Placeholder_BigBanner = Placeholders::Default,
                 Placeholder_Inter = Placeholders::Default, Placeholder_RV = Placeholders::Default,
                 Placeholder_RVInter = Placeholders::Default, Placeholder_OpenAd = Placeholders::Default;
    std::string banner_subPlaceholder = "Default", Bigbanner_subPlaceholder = "Default",
                Inter_subPlaceholder = "Default", RV_subPlaceholder = "Default", RVInter_subPlaceholder = "Default";
    bool isBannerClicked = false;
    bool mBannerExpandable = false;
    platform::admob::AdSize DefaultAdmobBannerSize = platform::admob::AdSize::Banner();
    platform::admob::AdPosition DefaultAdmobBannerPosition = platform::admob::AdPosition::Bottom;
    platform::admob::AdPosition DefaultAdmobMRECPosition = platform::admob::AdPosition::BottomLeft;
    platform::max::BannerPosition DefaultMaxBannerPosition = platform::max::BannerPosition::TopCenter;
    platform::max::AdViewPosition DefaultMaxMRECPosition = platform::max::AdViewPosition::BottomLeft;
    int FocusCounter = 0;
    bool flg_openGoogleReviewDialog = false;
    double AdRevenueByFormat = 0.0;
    std::string AdFormat;
    bool logLTV = false;
    std::string thresholdEventName;
    std::deque<AdData> adDataList;
    static constexpr std::size_t kMaxBufferedAdEvents = 500;
    engine::Ref<engine::GameObject> RateUsDialog;
    engine::Ref<engine::GameObject> RVInterObj;
    // The full-screen backdrop while an open ad is asked for or shown (optional).
    engine::Ref<engine::GameObject> OpenAdBG;
    std::function<double()> samplingRandom;

    // --- operations ---
    void setMainmenuScene(const std::string& place);
    void StartOpenAdLogic(const std::string& msg);
    void StartFirebaseInitializations() { StartFirebaseInitialization = true; }
    bool checkForInternetOnly() const;
    bool checkForNoInternetDialog();
    void disableNoInternetDialog();
    bool getEnableNoInternetCheck();
    void setEnableNoInternetCheck(bool enabled);
    void setSDKInitCallback(std::function<void()> callback) { SDKInitSuccessCallback = std::move(callback); }
    bool isSDKInitialized() const { return AdsSDKInitialized; }
    Clock::time_point getSDKStartTime() const { return SDKStartTime; }
    void setSDKStartTime(Clock::time_point t) { SDKStartTime = t; }
    int getSessionNumber() const { return SDKsessionNumber; }
    void ATTStatusRecieved(int status);
    void LogGameStartTimeOfTheDay();
    // The remote step's fail-safe (started by the Firebase manager while the open-ad logic has not started).
    void StartRemoteFailSafe();
    void StopRemoteFailSafe();
    bool remoteFailSafeRunning() const { return static_cast<bool>(remoteFailSafe_); }
    bool consentFailSafeRunning() const { return static_cast<bool>(consentFailSafe_); }
    void pauseOpenAdsTemporarily();
    void enableOpenAdsWhichWereTemporarilyPaused();
    void pushBufferData();
    void setBufferDataObjs(AdData data);
    // The attribution service has its conversion data and the second service (when enabled) has started.
    bool ServicesReady() const;
    // Called when the attribution reply or the second service's start arrives: releases what was buffered
    // after the menu's flush once both are ready.
    void OnAnalyticsServiceReady();
    bool ShouldSendToDefault(const std::string& adFormat);
    void updateUserLevelLTV(double value, const std::string& format);
    bool getIfOpenAdsArePaused() const { return pauseOpenAds; }
    bool isOpenAdsPaused() const { return pauseOpenAds; }
    bool getShowMultipleOpenAds();
    void setAdBreakCallBack(std::function<void()> callback, bool runOnlyOnce);
    void stopAdBreakLogic();
    bool adBreakRunning() const { return static_cast<bool>(adBreak_); }
    bool ShowRateUsDialog(int currentGameLevel);
    void openReviewDialogByGoogle() { flg_openGoogleReviewDialog = true; }
    static void setUserReviewValue(int value);
    static int getUserReviewValue();
    void setByteFuntionsForGameLogic(std::function<void()> callback);
    // Refuses an ad request made before the set-up step: logs it and runs `failurePath` (may be empty).
    bool RefuseBeforeSetUp(const std::string& request, const std::function<void()>& failurePath);

    // --- ads asked for in play ---
    // Offline or on a poor-quality device: nothing, false. Otherwise records the placement and asks the
    // interstitial manager; the close callback runs when an interstitial closes.
    bool ShowInterestitial(Placeholders placement, const std::string& subPlaceholder,
                           std::function<void()> onClose = {});
    bool isRewardedVideoAvailable(Placeholders placement, bool load);
    bool isInterestitialAvailable(Placeholders placement, bool load);
    void showRewardedVideoAds(Placeholders placement, const std::string& subPlaceholder,
                              std::function<void()> completed, std::function<void()> failed = {});
    void showBigBanner(Placeholders placement, const std::string& subPlaceholder,
                       platform::admob::AdPosition admobPosition, platform::max::BannerPosition maxPosition);
    void ShowBanner(Placeholders placement, const std::string& subPlaceholder, platform::admob::AdSize admobSize,
                    platform::admob::AdPosition admobPosition, platform::max::BannerPosition maxPosition,
                    bool isBannerExpandable);
    void hideBanner();
    void hideBigBanner();
    // The automatic banner once a network is up, when one was asked for before or the scene wants it.
    void handleBannersAfterAdSDKsInit();
    // The rewarded interstitial (AdMob); other networks fall back to a rewarded video.
    void showRVInter(Placeholders placement, const std::string& subPlaceholder, std::function<void()> completed,
                     std::function<void()> failed = {});
    bool isRewardedInterestitialAvailble() const;
    void enabelRVInterAds();
    // More than `adTimerInter` seconds since the last full-screen ad.
    bool canShowInterBecauseOfTimeCheck() const;

    // Writes "Zorvanta: " + msg while the layer's log switch is on; otherwise one "All Logs are Disabled" line.
    static void log(const std::string& msg);
    static void LogException(const std::string& exception, const std::string& msg);
    static void _ShowAndroidToastMessage(const std::string& message);

    // The time-of-day block name for a local hour: 9 -> "GameStart_07_10_AM".
    static std::string TimeOfDayName(int hour);
    // Whole days from the stored first-session text to `now`; nullopt when the text is unreadable.
    static std::optional<int> DaysSince(const std::string& stored, Clock::time_point now);
    static std::string FormatLocalIso(Clock::time_point t);

    // --- lifecycle ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void initZorvanta();
    void initAdsSDKs();
    engine::Coroutine SessionRoutine();
    void CountSession();
    void CountDays();
    void StartConsent();
    engine::Coroutine ConsentFailSafe();
    engine::Coroutine RemoteFailSafe();
    engine::Coroutine PushBufferDataAfterDelay();
    engine::Coroutine ReEnableOpenAds();
    void EnableByteBrewAndAppsFlyer();
    void CheckForUpdate();
    engine::Coroutine StartFlexibleUpdate(std::shared_ptr<platform::update::AppUpdateInfo> info);
    engine::Coroutine CompleteFlexibleUpdate();

    void UpdateAds();
    void AddRevenue(double value, const std::string& format);
    engine::Coroutine AdBreakRoutine(bool runOnlyOnce);
    engine::Coroutine ResumeOpenAdAfterDelay();

    std::deque<std::pair<double, std::string>> pendingRevenue_;
    std::function<void()> adBreakCallback_;
    engine::CoroutineHandle adBreak_;
    bool menuFlushDone_ = false;

    engine::CoroutineHandle consentFailSafe_;
    engine::CoroutineHandle remoteFailSafe_;
    engine::CoroutineHandle reEnableOpenAds_;
    engine::Subscription sceneLoadedSubscription_;
};
