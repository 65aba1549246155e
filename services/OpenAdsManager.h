#pragma once
// Starts the two ad networks and decides when the held main menu may appear: at once when offline or when no
// launch app-open ad is due, otherwise when the launch ad closes or fails to load or show, 0.3 s after a
// network is up if no ad is due by then, and at the latest `maxWaitToShowOpenAd` seconds after the logic
// started. Flag-driven: SDK replies and the start-up only set flags; the frame update acts on them.
//
// What this class does not do yet: resume ads, preloading after the launch, banner restore and the revenue
// reports of the open ad. Once a network is up it sends the first interstitial and rewarded loads and switches
// on the rewarded interstitial when its entry is enabled on AdMob.
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace platform::admob {
class AppOpenAd;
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

    void InitMaxSDK();
    void InitAdmobSDK();
    void LoadOpenAds(bool isStartUpOpenAd);
    void showOpenAds();
    void loadIntersAndRVs();
    // The resume app-open ad; until the resume work lands it only logs the request.
    void checkForOpenAdsOnStateChanged(bool resumed);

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
    void OnMaxInitialised();
    void OnAdmobInitialised();
    void SubscribeMax();
    engine::Coroutine MaxWaitToSwitchScenes();
    engine::Coroutine DelayedLoadMenu();

    engine::CoroutineHandle maxWait_;
    engine::CoroutineHandle delayedMenu_;
    engine::Subscription maxInitialised_, maxLoaded_, maxLoadFailed_, maxDisplayed_, maxDisplayFailed_, maxHidden_;
};
