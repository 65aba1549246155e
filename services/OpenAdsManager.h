#pragma once
// Starts the two ad networks and decides when the held main menu may appear: at once when offline or when no
// launch app-open ad is due, otherwise when the launch ad closes or fails to load or show, 0.3 s after a
// network is up if no ad is due by then, and at the latest `maxWaitToShowOpenAd` seconds after the logic
// started. Flag-driven: SDK replies and the start-up only set flags; the frame update acts on them.
//
// Once a network is up it sends the first interstitial and rewarded loads, hands the automatic banner over and
// switches on the rewarded interstitial when its entry is enabled on AdMob. When the app returns to the
// foreground it shows the resume open ad (placement Revive) more than 30 s after the last full-screen ad. An
// open ad hides the banners that are up and they come back the frame after it closes.
//
// Choices recorded here:
// - Network 1 is told the consent outcome (true only when the consent status is Obtained or NotRequired), and
//   its user id is the attribution service's per-install id, never the attribution developer key.
// - The MAX advance loads after failures and closes stop after three in a row; a successful load resets the
//   count. The AdMob open ad preloads again after each close, as its own rule says.
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace platform::admob {
class AppOpenAd;
struct AdValue;
}
namespace platform::max {
struct AdInfo;
}

class OpenAdsManager : public engine::MonoBehaviour {
public:
    static OpenAdsManager* Instance();

    bool AdmobSDKInitted = false;
    bool MaxSDKInitted = false;
    bool isShowingOpenAd = false;
    bool shouldSetMainMenu = false;
    bool ShowOpenAd = false;
    std::string menuCallingPlace = "Default";
    bool StartOpenAdLogic = false;
    std::shared_ptr<platform::admob::AppOpenAd> appOpenAd;
    bool TimerOverForOpenAdToShow = false;
    bool mainMenuSet = false;
    bool preLoadOpenAd = false;
    bool ShowInterestitialOnResume = false;
    bool InitSDKManually = false;
    bool isStartOpenAd = false;
    bool logOnce = false;
    bool AdLoadCallSentForMax = false;
    bool AdLoadCallSentForAdmob = false;
    bool showBanner = false;
    bool showBigBanner = false;
    bool loadOpenAdsForPreloading = false;
    int OpenAdFailedCounter = 0;

    void InitMaxSDK();
    void InitAdmobSDK();
    void LoadOpenAds(bool isStartUpOpenAd);
    void showOpenAds();
    void loadIntersAndRVs();
    // The resume app-open ad, asked for by the layer when the app regains focus.
    void checkForOpenAdsOnStateChanged(bool focus);
    // More than 30 s since the last full-screen ad, resume ads not paused, the session high enough.
    bool shouldShowOpenAdOnAppStateChanged() const;

    bool maxWaitRunning() const { return static_cast<bool>(maxWait_); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int OpenNetwork() const;
    bool InSplash() const;
    void SendStartTime();
    void MenuFromAd(const char* place);
    void StopMaxWait();
    void HideBannersForOpenAd();
    void RestoreBannersAfterOpenAd();
    void OnMaxInitialised();
    void OnAdmobInitialised();
    void SubscribeMax();
    void OnOpenAdLoaded();
    void PreloadAfterFailure();
    void ReportShowRequest(const char* platform);
    void ReportMaxPaid(const std::string& unitId, const platform::max::AdInfo& info);
    void ReportAdmobPaid(const platform::admob::AdValue& value);
    static void SetBackdrop(bool shown);
    engine::Coroutine MaxWaitToSwitchScenes();
    engine::Coroutine DelayedLoadMenu();

    engine::CoroutineHandle maxWait_;
    engine::CoroutineHandle delayedMenu_;
    engine::Subscription maxInitialised_, maxLoaded_, maxLoadFailed_, maxDisplayed_, maxDisplayFailed_, maxHidden_, maxPaid_,
        maxClicked_;
};
