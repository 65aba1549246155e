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
// - The in-play ad calls (interstitial, rewarded video, medium-rectangle banner) go to the AdMob stand-in until
//   the full facade with its per-placement networks lands; an interstitial follows its placement's switch, first
//   session and the gap since the last full-screen ad (rewarded videos reset that gap too); a rewarded video is one loaded `RewardedAd`, asked
//   for when `isRewardedVideoAvailable(.., true)` finds none. Its reward and close only set flags; the next
//   frame update runs `completed` (rewarded) and then reloads. `failed` runs when no video could be shown or
//   the shown one failed; a video closed early runs neither.
#include <chrono>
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
    std::string SplashSceneName = "Splash";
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
    Placeholders Placeholder_OpenAd = Placeholders::Default;
    int bufferedAdEvents = 0;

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
    void setByteFuntionsForGameLogic(std::function<void()> callback);
    // Refuses an ad request made before the set-up step: logs it and runs `failurePath` (may be empty).
    bool RefuseBeforeSetUp(const std::string& request, const std::function<void()>& failurePath);

    // --- ads asked for in play ---
    // Offline or on a poor-quality device: nothing, false. Otherwise shows a loaded interstitial (the close
    // callback runs when it closes) and answers whether one was shown.
    bool ShowInterestitial(Placeholders placement, const std::string& subPlaceholder,
                           std::function<void()> onClose = {});
    bool isRewardedVideoAvailable(Placeholders placement, bool load);
    void showRewardedVideoAds(Placeholders placement, const std::string& subPlaceholder,
                              std::function<void()> completed, std::function<void()> failed = {});
    void showBigBanner(Placeholders placement, const std::string& subPlaceholder,
                       platform::admob::AdPosition admobPosition, platform::max::BannerPosition maxPosition);
    // Ask the AdMob stand-in for the next interstitial or rewarded video (nothing while one is loaded or loading).
    void LoadInterstitial();
    void LoadRewardedVideo();
    // What the last requests named.
    Placeholders interPlaceholder = Placeholders::Default;
    std::string interSubPlaceholder;
    Placeholders rewardedPlaceholder = Placeholders::Default;
    std::string rewardedSubPlaceholder;
    Placeholders bigBannerPlaceholder = Placeholders::Default;
    std::string bigBannerSubPlaceholder;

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

    bool CanServeAds() const;
    // More than `adTimerInter` seconds since the last full-screen ad.
    bool canShowInterBecauseOfTimeCheck() const;
    void UpdateAds();

    std::shared_ptr<platform::admob::RewardedAd> rewardedAd_;
    bool rewardedLoading_ = false;
    bool rewardedGranted_ = false;
    bool rewardedClosed_ = false;
    bool rewardedFailed_ = false;
    std::function<void()> rewardedCompleted_;
    std::function<void()> rewardedFailure_;
    std::shared_ptr<platform::admob::InterstitialAd> interstitialAd_;
    bool interstitialLoading_ = false;
    bool interstitialClosed_ = false;
    std::function<void()> interstitialClose_;
    std::shared_ptr<platform::admob::BannerView> bigBanner_;

    engine::CoroutineHandle consentFailSafe_;
    engine::CoroutineHandle remoteFailSafe_;
    engine::CoroutineHandle reEnableOpenAds_;
    engine::Subscription sceneLoadedSubscription_;
};
