/*
 * Loads and shows app-open ads from MAX or AdMob, starts both SDKs, and decides when the splash
 * scene may give way to the menu. SDK callbacks mostly raise flags, and Update acts on them: show,
 * preload, open the menu, bring banners back. MAX is initialised first when enabled, and AdMob
 * follows from its callback. On the splash scene the startup ad's result leads to
 * shouldSetMainMenu, and MaxWaitToSwitchScenes raises it if no result comes in time.
 */
#include "services/OpenAdsManager.h"

#include <chrono>

#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerRun.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/analytics/AppsFlyer.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/consent/ConsentInformation.h"
#include "services/AdmobRVInter.h"
#include "services/FirebaseManager.h"
#include "services/InterestitialsManager.h"
#include "services/RVManager.h"
#include "services/LayerClock.h"
#include "services/PlaceholderReader.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

namespace {
struct OpenAdsRun {
    engine::Ref<OpenAdsManager> instance;
};
OpenAdsRun& Run() {
    static engine::PerRun<OpenAdsRun> run;
    return run.Get();
}
void Log(const std::string& msg) { Zorvanta::log("OpenAdsManager: " + msg); }
using Status = FirebaseManager::AdStatus;
using Format = FirebaseManager::AdFormats;
int OpenPlacement() {
    const Zorvanta* z = Zorvanta::Instance();
    return static_cast<int>(z ? z->Placeholder_OpenAd : Zorvanta::Placeholders::Default);
}
Zorvanta::Placeholders OpenPlaceholder() {
    const Zorvanta* z = Zorvanta::Instance();
    return z ? z->Placeholder_OpenAd : Zorvanta::Placeholders::Default;
}
}  // namespace

OpenAdsManager* OpenAdsManager::Instance() {
    auto& run = Run();
    if (!run.instance) run.instance = engine::FindObjectOfType<OpenAdsManager>();
    return run.instance.get();
}

void OpenAdsManager::Awake() {
    auto& run = Run();
    // A second copy destroys its whole GameObject and leaves the registered one in place.
    // OnDestroy then finds that it is not the instance and keeps the registration.
    if (run.instance && run.instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    run.instance = this;
}

void OpenAdsManager::OnDestroy() {
    if (Run().instance.get() == this) Run().instance = nullptr;
}

// 1 selects MAX, and other values take the AdMob path, so a missing placeholder entry, read as 0,
// means AdMob.
int OpenAdsManager::OpenNetwork() const {
    const auto entry = PlaceholderReader::Instance().getPlceHolderObj(PlaceholderReader::Instance().OpenAdPlaceHolder);
    return entry ? entry->OpenAd.Network : 0;
}

// A missing layer counts as not on splash, so ad results then do not ask for the menu.
bool OpenAdsManager::InSplash() const {
    const Zorvanta* layer = Zorvanta::Instance();
    return layer && layer->currentActiveSceneName == layer->SplashSceneName;
}

void OpenAdsManager::Update() {
    // Clearing AdmobSDKInitted lets InitAdmobSDK run again. TimerOverForOpenAdToShow makes
    // showOpenAds drop the next show request, so starting the SDKs by hand does not put an ad on
    // screen.
    if (InitSDKManually) {
        InitSDKManually = false;
        AdmobSDKInitted = false;
        InitMaxSDK();
        TimerOverForOpenAdToShow = true;
        return;
    }
    if (StartOpenAdLogic) {
        StartOpenAdLogic = false;
        Zorvanta* layer = Zorvanta::Instance();
        // Without internet no startup ad can arrive, so the menu is requested now; the block below
        // opens it in this same Update.
        if (layer && !layer->checkForInternetOnly()) {
            menuCallingPlace = "FailSafeOpenAds";
            shouldSetMainMenu = true;
        }
        InitMaxSDK();
        if (!FirebaseManager::Instance().shouldShowOpenAdsOnStartUpBasedOnSessionNumber()) shouldSetMainMenu = true;
        StopMaxWait();
        maxWait_ = StartCoroutine(MaxWaitToSwitchScenes());
    }
    // mainMenuSet makes the menu open once, however often the ad handlers and timers ask for it.
    if (shouldSetMainMenu && !mainMenuSet) {
        shouldSetMainMenu = false;
        if (Zorvanta* layer = Zorvanta::Instance()) layer->setMainmenuScene(menuCallingPlace);
        mainMenuSet = true;
        // May run before an SDK is ready; loadIntersAndRVs then loads nothing, and the SDK
        // start-up callbacks call it again.
        if (FirebaseManager::Instance().shouldShowOpenAdsOnStartUpBasedOnSessionNumber()) loadIntersAndRVs();
    }
    if (ShowOpenAd) {
        ShowOpenAd = false;
        showOpenAds();
    }
    if (loadOpenAdsForPreloading) {
        loadOpenAdsForPreloading = false;
        LoadOpenAds(false);
    }
    if (showBanner) {
        showBanner = false;
        if (Zorvanta* z = Zorvanta::Instance())
            z->ShowBanner(z->Placeholder_Banner, z->banner_subPlaceholder, z->DefaultAdmobBannerSize,
                          z->DefaultAdmobBannerPosition, z->DefaultMaxBannerPosition, z->mBannerExpandable);
    }
    if (showBigBanner) {
        showBigBanner = false;
        if (Zorvanta* z = Zorvanta::Instance())
            z->showBigBanner(z->Placeholder_BigBanner, z->Bigbanner_subPlaceholder, z->DefaultAdmobMRECPosition,
                             z->DefaultMaxMRECPosition);
    }
}

void OpenAdsManager::HideBannersForOpenAd() {
    Zorvanta* z = Zorvanta::Instance();
    if (!z) return;
    // The OpenAdCheck flag records that the banner was up, so that a banner the game had already
    // hidden is not brought back after the ad.
    if (z->bannerBeingShown) {
        z->OpenAdCheck_BannerBeingShown = true;
        z->hideBanner();
    }
    if (z->BigbannerBeingShown) {
        z->OpenAdCheck_BigBannerBeingShown = true;
        z->hideBigBanner();
    }
}

void OpenAdsManager::RestoreBannersAfterOpenAd() {
    Zorvanta* z = Zorvanta::Instance();
    if (!z) return;
    // Lowering the check flag makes a second call do nothing. The banner itself is shown from
    // Update.
    if (z->OpenAdCheck_BannerBeingShown) {
        z->OpenAdCheck_BannerBeingShown = false;
        showBanner = true;
    }
    if (z->OpenAdCheck_BigBannerBeingShown) {
        z->OpenAdCheck_BigBannerBeingShown = false;
        showBigBanner = true;
    }
}

void OpenAdsManager::SubscribeMax() {
    // InitMaxSDK can run more than once; an active subscription is kept so that OnMaxInitialised
    // is not hooked up again.
    if (maxInitialised_.active()) return;
    engine::Ref<OpenAdsManager> self(this);
    maxInitialised_ = platform::max::MaxSdkCallbacks::OnSdkInitializedEvent.Subscribe(
        engine::Ref<engine::Object>(this), [self](platform::max::SdkConfiguration) {
            if (OpenAdsManager* m = self.get()) m->OnMaxInitialised();
        });
}

void OpenAdsManager::InitMaxSDK() {
    const auto& reader = PlaceholderReader::Instance();
    Zorvanta* layer = Zorvanta::Instance();
    const auto rvInter = reader.getPlceHolderObj(reader.RVInterPlaceholder);
    if (layer && rvInter && rvInter->RVInter.Enabled && rvInter->RVInter.Network == 2) layer->enabelRVInterAds();
    // With MAX off or already up, AdMob is started from here. Otherwise AdMob waits for
    // OnMaxInitialised, which starts it after the MAX handlers are in place.
    if (!reader.isMaxEnabled || MaxSDKInitted) {
        if (reader.isAdmobEnabled) InitAdmobSDK();
        Log("There is No Ad Enabled for Max therefore not initializing Max SDK.");
        return;
    }
    SubscribeMax();
    using platform::consent::ConsentStatus;
    // Obtained and NotRequired count as consent; other statuses pass false. Consent, user id and
    // key are set before InitializeSdk so that they apply from the SDK's start.
    const ConsentStatus consent = platform::consent::ConsentInformation::consentStatus();
    platform::max::MaxSdk::SetHasUserConsent(consent == ConsentStatus::Obtained || consent == ConsentStatus::NotRequired);
    try {
        platform::max::MaxSdk::SetUserId(platform::appsflyer::AppsFlyer::getAppsFlyerId());
    } catch (const std::exception& e) {
        Log(std::string("Exception while setting MAX User ID ") + e.what());
    }
    if (layer) platform::max::MaxSdk::SetSdkKey(layer->ApplovinSdkKey);
    platform::max::MaxSdk::InitializeSdk();
}

void OpenAdsManager::OnMaxInitialised() {
    using namespace platform::max;
    engine::Ref<OpenAdsManager> self(this);
    const engine::Ref<engine::Object> owner(this);
    maxLoaded_ = MaxSdkCallbacks::AppOpen.OnAdLoadedEvent.Subscribe(owner, [self](std::string, AdInfo) {
        if (OpenAdsManager* m = self.get()) m->OnOpenAdLoaded();
    });
    maxLoadFailed_ = MaxSdkCallbacks::AppOpen.OnAdLoadFailedEvent.Subscribe(owner, [self](std::string, ErrorInfo) {
        OpenAdsManager* m = self.get();
        if (!m) return;
        SetBackdrop(false);
        // On splash a failed load must still lead to the menu, or the player would wait for the
        // timeout.
        if (m->InSplash()) m->MenuFromAd("onOpenAdFailed");
        m->PreloadAfterFailure();
    });
    maxDisplayed_ = MaxSdkCallbacks::AppOpen.OnAdDisplayedEvent.Subscribe(owner, [self](std::string, AdInfo info) {
        OpenAdsManager* m = self.get();
        if (!m) return;
        if (!m->InSplash()) SetBackdrop(false);
        m->isShowingOpenAd = true;
        Log("Open ad shown on " + info.NetworkName);
    });
    maxDisplayFailed_ = MaxSdkCallbacks::AppOpen.OnAdDisplayFailedEvent.Subscribe(owner, [self](std::string, ErrorInfo, AdInfo) {
        OpenAdsManager* m = self.get();
        if (!m) return;
        m->isShowingOpenAd = false;
        // showOpenAds hid the banners before asking for the ad, so a failed display has to bring
        // them back too.
        m->RestoreBannersAfterOpenAd();
        if (m->InSplash()) m->MenuFromAd("HandleAdFailedToPresentFullScreenContent");
        SetBackdrop(false);
    });
    maxHidden_ = MaxSdkCallbacks::AppOpen.OnAdHiddenEvent.Subscribe(owner, [self](std::string, AdInfo) {
        OpenAdsManager* m = self.get();
        if (!m) return;
        Log("Closed app open ad");
        SetBackdrop(false);
        m->isShowingOpenAd = false;
        Zorvanta* layer = Zorvanta::Instance();
        if (m->InSplash()) {
            m->MenuFromAd("HandleAdDidDismissFullScreenContent");
            // After the splash ad the time is set back by adTimerInter. With adTimerInter at 40,
            // say, the last ad looks 40 s old at once, which passes the 30 s rule in
            // shouldShowOpenAdOnAppStateChanged; outside splash the age starts from 0.
            if (layer) layer->lastAdShownTime = LayerClock::Now() - std::chrono::seconds(layer->adTimerInter);
        } else if (layer) {
            layer->lastAdShownTime = LayerClock::Now();
        }
        m->RestoreBannersAfterOpenAd();
        // Also used after a normal close: the shown ad is spent, so the next one is queued when
        // preloading is on.
        m->PreloadAfterFailure();
    });
    maxPaid_ = MaxSdkCallbacks::AppOpen.OnAdRevenuePaidEvent.Subscribe(owner, [self](std::string unit, AdInfo info) {
        if (OpenAdsManager* m = self.get()) m->ReportMaxPaid(unit, info);
    });
    maxClicked_ = MaxSdkCallbacks::AppOpen.OnAdClickedEvent.Subscribe(owner, [](std::string, AdInfo info) {
        FirebaseManager::Instance().logMaxAdData(Status::AdClick, Format::OpenAd, OpenPlacement(), "OpenAd", &info);
    });
    Zorvanta* layer = Zorvanta::Instance();
    if (layer && layer->isTestModeEnabled) MaxSdk::ShowMediationDebugger();
    else MaxSdk::SetCreativeDebuggerEnabled(false);
    // Set before the loads below, because loadIntersAndRVs tests it to decide whether MAX may
    // load.
    MaxSDKInitted = true;
    // The startup ad belongs to one SDK: this branch takes it for MAX, and OnAdmobInitialised
    // takes it for other values of OpenNetwork.
    if (OpenNetwork() == 1) {
        if (!FirebaseManager::Instance().shouldShowOpenAdsOnStartUpBasedOnSessionNumber()) {
            SendStartTime();
            // No startup ad this session, so the menu follows after a short delay; the handle
            // check prevents a second delayed request.
            if (!mainMenuSet && !delayedMenu_) delayedMenu_ = StartCoroutine(DelayedLoadMenu());
        } else {
            LoadOpenAds(true);
        }
    }
    // With AdMob enabled, this path leaves the loads to OnAdmobInitialised, so one pass can cover
    // both SDKs.
    if (PlaceholderReader::Instance().isAdmobEnabled) InitAdmobSDK();
    else loadIntersAndRVs();
    Log("Max SDK Initted.");
}

void OpenAdsManager::InitAdmobSDK() {
    if (AdmobSDKInitted) {
        Log("AdMob is already initialised; nothing to initialise.");
        return;
    }
    // Has to be set before Initialize, since the callbacks touch engine objects and coroutines
    // that belong to the main thread.
    platform::admob::MobileAds::RaiseAdEventsOnMainThread = true;
    engine::Ref<OpenAdsManager> self(this);
    platform::admob::MobileAds::Initialize([self](platform::admob::InitializationStatus) {
        if (OpenAdsManager* m = self.get()) m->OnAdmobInitialised();
    });
}

void OpenAdsManager::OnAdmobInitialised() {
    AdmobSDKInitted = true;
    if (OpenNetwork() != 1) {
        if (!FirebaseManager::Instance().shouldShowOpenAdsOnStartUpBasedOnSessionNumber()) {
            SendStartTime();
            if (!mainMenuSet && !delayedMenu_) delayedMenu_ = StartCoroutine(DelayedLoadMenu());
        } else {
            LoadOpenAds(true);
        }
    }
    loadIntersAndRVs();
}

void OpenAdsManager::loadIntersAndRVs() {
    const auto banner = PlaceholderReader::Instance().getPlceHolderObj(PlaceholderReader::Instance().SimpleBannerPlaceHolder);
    const int bannerNetwork = banner ? banner->SimpleBanner.Network : 0;
    Zorvanta* z = Zorvanta::Instance();
    // Must come before AdLoadCallSentForMax is raised further down, as that flag limits the MAX
    // banner start to the first pass.
    if (MaxSDKInitted && !AdLoadCallSentForMax && z) {
        if (bannerNetwork == 1) z->handleBannersAfterAdSDKsInit();
        else Log("Cannot Show Max Banner Ads on SDK Init Because SimpleBanner.Network is " + std::to_string(bannerNetwork));
    }
    if (AdmobSDKInitted && bannerNetwork == 2 && z) z->handleBannersAfterAdSDKsInit();
    // One pass per SDK that becomes ready: with MAX up first, a call loads and marks MAX; when
    // AdMob follows, the next call loads again and marks AdMob; a third call loads nothing. If
    // both are up on the first call, one load serves both.
    if ((MaxSDKInitted && !AdLoadCallSentForMax) || (AdmobSDKInitted && !AdLoadCallSentForAdmob)) {
        if (MaxSDKInitted) AdLoadCallSentForMax = true;
        if (AdmobSDKInitted) AdLoadCallSentForAdmob = true;
        Log("Call sent to load Inters and RVs");
        if (InterestitialsManager* inters = InterestitialsManager::Instance()) inters->loadInterestitials();
        if (RVManager* rv = RVManager::Instance()) rv->loadRewardedVideoAds();
    }
    const auto entry = PlaceholderReader::Instance().getPlceHolderObj(PlaceholderReader::Instance().RVInterPlaceholder);
    if (AdmobSDKInitted && entry && entry->RVInter.Enabled && entry->RVInter.Network == 2) {
        if (Zorvanta* layer = Zorvanta::Instance()) layer->enabelRVInterAds();
        if (AdmobRVInter* rvInter = AdmobRVInter::Instance()) rvInter->loadAdmobRVInter();
    }
}

bool OpenAdsManager::shouldShowOpenAdOnAppStateChanged() const {
    const Zorvanta* z = Zorvanta::Instance();
    if (!z) return false;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(LayerClock::Now() - z->lastAdShownTime).count();
    Log(std::string("Pause OpenAds Value is:") + (z->pauseOpenAds ? "True" : "False") +
        " & LastAdShow Time: " + std::to_string(seconds));
    const auto entry = PlaceholderReader::Instance().getPlceHolderObj(PlaceholderReader::Instance().OpenAdPlaceHolder);
    // duration_cast cuts off fractions, so 30.9 s counts as 30 and fails `> 30`; the ad is allowed
    // from 31 s on. A missing placeholder entry means no ad on resume.
    return seconds > 30 && !z->pauseOpenAds && entry && z->SDKsessionNumber >= entry->OpenAd.ResumeOpenAdSessionNumber;
}

void OpenAdsManager::checkForOpenAdsOnStateChanged(bool focus) {
    if (FirebaseManager::Instance().isQualityPoor()) return;
    Zorvanta* z = Zorvanta::Instance();
    if (!z) return;
    const bool onResume = z->getShowMultipleOpenAds();
    const bool rule = shouldShowOpenAdOnAppStateChanged();
    if (focus && onResume && rule && !z->AdShowingAtTheMoment) {
        z->Placeholder_OpenAd = Zorvanta::Placeholders::Revive;
        SetBackdrop(true);
        // A startup timeout may have left this raised, and showOpenAds would then drop the resume
        // ad.
        TimerOverForOpenAdToShow = false;
        // With preloading, an ad should already be waiting and Update shows it. Without it, the
        // load starts now and OnOpenAdLoaded raises ShowOpenAd when it completes.
        if (preLoadOpenAd) ShowOpenAd = true;
        else LoadOpenAds(false);
        Log(std::string("Showing OpenAd on State Changed with Preload Value ") + (preLoadOpenAd ? "True" : "False"));
        return;
    }
    SetBackdrop(false);
    Log(std::string("Cannot Show Open Ads on State Changed. ShowOnResume: ") + (onResume ? "True" : "False") +
        " Rule: " + (rule ? "True" : "False") + " AdShowing: " + (z->AdShowingAtTheMoment ? "True" : "False"));
}

void OpenAdsManager::LoadOpenAds(bool isStartUpOpenAd) {
    isStartOpenAd = isStartUpOpenAd;
    if (FirebaseManager::Instance().isQualityPoor()) {
        Log("Device Quality Poor : SDK Working Stopped.");
        // A startup request still has to reach the menu although no ad will be loaded.
        if (isStartUpOpenAd) {
            StopMaxWait();
            menuCallingPlace = "QualityPoor";
            shouldSetMainMenu = true;
        }
        return;
    }
    Zorvanta* layer = Zorvanta::Instance();
    if (OpenNetwork() == 1) {
        Log("Max OpenAd Logic Started.");
        // The result comes back through the AppOpen handlers set up in OnMaxInitialised, not
        // through a callback given here.
        platform::max::MaxSdk::LoadAppOpenAd(layer ? layer->ApplovinOpenAdID : std::string());
        return;
    }
    Log("Loading Admob OpenAds!");
    engine::Ref<OpenAdsManager> self(this);
    platform::admob::AppOpenAd::Load(
        layer ? layer->AdmobOpenAdID : std::string(), platform::admob::AdRequest{},
        [self](std::shared_ptr<platform::admob::AppOpenAd> ad, std::optional<platform::admob::LoadAdError> error) {
            OpenAdsManager* m = self.get();
            if (!m) return;
            if (!ad || error) {
                SetBackdrop(false);
                if (m->InSplash()) m->MenuFromAd("openAdLoadCallbackFailed");
                return;
            }
            Log("Admob open ad loaded.");
            // The manager holds the ad until it closes or a newer load replaces it. The listeners
            // capture `self` and not the ad, so the ad does not keep itself alive.
            m->appOpenAd = ad;
            ad->OnAdFullScreenContentOpened.AddListener([self] {
                if (OpenAdsManager* mm = self.get()) mm->isShowingOpenAd = true;
            });
            ad->OnAdFullScreenContentFailed.AddListener([self](platform::admob::AdError) {
                OpenAdsManager* mm = self.get();
                if (!mm) return;
                SetBackdrop(false);
                if (mm->InSplash()) mm->MenuFromAd("OnAdFullScreenContentFailed");
                mm->isShowingOpenAd = false;
                mm->PreloadAfterFailure();
            });
            ad->OnAdFullScreenContentClosed.AddListener([self] {
                OpenAdsManager* mm = self.get();
                if (!mm) return;
                Log("Closed app open ad");
                SetBackdrop(false);
                mm->isShowingOpenAd = false;
                Zorvanta* z = Zorvanta::Instance();
                if (z) z->lastAdShownTime = LayerClock::Now();
                mm->RestoreBannersAfterOpenAd();
                if (mm->InSplash()) {
                    mm->MenuFromAd("OnAdFullScreenContentClosed");
                    if (z) z->lastAdShownTime = LayerClock::Now() - std::chrono::seconds(z->adTimerInter);
                }
                mm->appOpenAd.reset();
                if (mm->preLoadOpenAd) mm->loadOpenAdsForPreloading = true;
            });
            ad->OnAdClicked.AddListener([] {
                Log("App open ad was clicked.");
                FirebaseManager::Instance().logAdmobData(Status::AdClick, Format::OpenAd, OpenPlacement(), "OpenAd",
                                                         nullptr);
            });
            ad->OnAdImpressionRecorded.AddListener([] { Log("App open ad recorded an impression."); });
            ad->OnAdPaid.AddListener([self](platform::admob::AdValue value) {
                if (OpenAdsManager* mm = self.get()) mm->ReportAdmobPaid(value);
            });
            // Last, so the listeners are attached before Update can show the ad.
            m->OnOpenAdLoaded();
        });
}

void OpenAdsManager::showOpenAds() {
    SendStartTime();
    // The timeout already moved on to the menu, so an ad that arrives late is not shown. The flag
    // is used up here and blocks one request.
    if (TimerOverForOpenAdToShow) {
        TimerOverForOpenAdToShow = false;
        Log("Timer Over For OpenAd To Show");
        return;
    }
    if (FirebaseManager::Instance().isQualityPoor()) return;
    Zorvanta* layer = Zorvanta::Instance();
    if (OpenNetwork() == 1) {
        const std::string unit = layer ? layer->ApplovinOpenAdID : std::string();
        // A MAX ad that is not ready is not waited for: on splash the menu is requested, and with
        // preloading a fresh load starts.
        if (!platform::max::MaxSdk::IsAppOpenAdReady(unit)) {
            Log("Cannot Show OpenAd, Either its Null of Its Not Loaded.");
            SetBackdrop(false);
            if (InSplash()) MenuFromAd("ShowOpenAd-MaxNotReady");
            if (preLoadOpenAd) LoadOpenAds(false);
            return;
        }
        if (isShowingOpenAd) {
            Log("Open Ad Not Available, Already Showing. Returning.");
            return;
        }
        FirebaseManager::Instance().logMaxAdData(Status::AdRequest, Format::OpenAd, OpenPlacement(), "OpenAd", nullptr);
        // Banners go down before the ad is shown, so that the handlers for its end find the check
        // flags set.
        HideBannersForOpenAd();
        platform::max::MaxSdk::ShowAppOpenAd(unit);
        SetBackdrop(true);
        ReportShowRequest("Max");
        return;
    }
    FirebaseManager::Instance().logAdmobData(Status::AdRequest, Format::OpenAd, OpenPlacement(), "OpenAd", nullptr);
    if (!appOpenAd || !appOpenAd->CanShowAd()) {
        SetBackdrop(false);
        Log("App open ad is not ready yet.");
        if (preLoadOpenAd) LoadOpenAds(false);
        return;
    }
    SetBackdrop(true);
    HideBannersForOpenAd();
    appOpenAd->Show();
    ReportShowRequest("Admob");
}

void OpenAdsManager::OnOpenAdLoaded() {
    // A startup ad is shown as soon as it loads, even with preloading on. Other loads show at once
    // when preloading is off, and with it on they wait for checkForOpenAdsOnStateChanged.
    if (isStartOpenAd) {
        ShowOpenAd = true;
        isStartOpenAd = false;
    } else if (!preLoadOpenAd) {
        ShowOpenAd = true;
    }
    OpenAdFailedCounter = 0;
}

void OpenAdsManager::PreloadAfterFailure() {
    // Three tries in a row: the counter goes 0, 1, 2, and at 3 the method returns. OnOpenAdLoaded
    // sets it back to 0, which allows three more.
    if (!preLoadOpenAd || OpenAdFailedCounter > 2) return;
    loadOpenAdsForPreloading = true;
    Log("OpenAd Pre Loading is Enabled, Loading OpenAd");
    ++OpenAdFailedCounter;
}

void OpenAdsManager::SetBackdrop(bool shown) {
    Zorvanta* z = Zorvanta::Instance();
    if (z && z->OpenAdBG) z->OpenAdBG->SetActive(shown);
}

void OpenAdsManager::ReportShowRequest(const char* platform) {
    Zorvanta* z = Zorvanta::Instance();
    if (!z) return;
    // Until the services are ready the event is buffered on the layer; with no layer it is
    // dropped.
    if (z->ServicesReady())
        FirebaseManager::Instance().LogAdShowRequestedData(Format::OpenAd, OpenPlacement(), "OpenAds", platform);
    else
        z->setBufferDataObjs(AdData(Status::ShowAdRequested, Format::OpenAd, OpenPlaceholder(), "OpenAds", platform));
}

void OpenAdsManager::ReportMaxPaid(const std::string& unitId, const platform::max::AdInfo& info) {
    Zorvanta* z = Zorvanta::Instance();
    // Without a layer, or with sampling off, the impression is sent; with sampling on,
    // ShouldSendToDefault decides by ad format. FirebaseOkToUse is required in both cases.
    if (FirebaseManager::Instance().FirebaseOkToUse && (!z || !z->SamplingEnabled || z->ShouldSendToDefault(info.AdFormat)))
        platform::firebase::FirebaseAnalytics::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                                          {"ad_source", info.NetworkName},
                                                                          {"ad_unit_name", unitId},
                                                                          {"ad_format", info.AdFormat},
                                                                          {"value", info.Revenue},
                                                                          {"currency", "USD"}});
    // Separate from the impression above: revenue goes to AppsFlyer and Firebase now, or into the
    // buffer with the AdMob value left empty.
    if (z && z->ServicesReady()) {
        Zorvanta_AppsFlyer::trackMaxRevenue(info, Format::OpenAd);
        FirebaseManager::Instance().logMaxAdData(Status::AdPaid, Format::OpenAd, OpenPlacement(), "OpenAd", &info);
    } else if (z) {
        z->setBufferDataObjs(AdData(Status::AdPaid, Format::OpenAd, OpenPlaceholder(), "OpenAd", std::nullopt, info));
    }
}

// Mirrors the second half of ReportMaxPaid; when buffered, the AdMob value is filled and the MAX
// info left empty.
void OpenAdsManager::ReportAdmobPaid(const platform::admob::AdValue& value) {
    Zorvanta* z = Zorvanta::Instance();
    if (!z) return;
    if (z->ServicesReady()) {
        Zorvanta_AppsFlyer::trackAdmobRevenue(value, Format::OpenAd);
        FirebaseManager::Instance().logAdmobData(Status::AdPaid, Format::OpenAd, OpenPlacement(), "OpenAd", &value);
    } else {
        z->setBufferDataObjs(AdData(Status::AdPaid, Format::OpenAd, OpenPlaceholder(), "OpenAd", value, std::nullopt));
    }
}

void OpenAdsManager::MenuFromAd(const char* place) {
    // The ad has given its result, so the timeout is stopped; left running on splash, it would
    // overwrite menuCallingPlace and arm TimerOverForOpenAdToShow.
    StopMaxWait();
    menuCallingPlace = place;
    shouldSetMainMenu = true;
}

void OpenAdsManager::StopMaxWait() {
    if (maxWait_) StopCoroutine(maxWait_);
    maxWait_ = {};
}

void OpenAdsManager::SendStartTime() {
    // The first caller fixes the measured time, be it the ad show, a session without a startup ad,
    // or the timeout. logOnce is raised before the layer check, so a call without a layer uses up
    // the single report.
    if (logOnce) return;
    logOnce = true;
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(LayerClock::Now() - layer->SDKStartTime).count();
    FirebaseManager::Instance().logEventWithIntValueParameter("SDKStartTime", "Seconds", static_cast<int>(seconds));
    Log("SDK Start Time is " + std::to_string(seconds));
}

engine::Coroutine OpenAdsManager::MaxWaitToSwitchScenes() {
    const Zorvanta* layer = Zorvanta::Instance();
    const float wait = layer ? layer->maxWaitToShowOpenAd : 10.0f;
    co_await engine::WaitForSeconds(wait);
    // Leaving splash in the meantime makes the timeout pointless. If still there, the menu is
    // requested and TimerOverForOpenAdToShow is armed, so an ad that loads afterwards does not
    // cover it.
    if (InSplash()) {
        Log("Scene Switched after Waiting for Ad. " + std::to_string(static_cast<int>(wait)) + "S");
        menuCallingPlace = "MaxWaitToSwitchScenes";
        shouldSetMainMenu = true;
        TimerOverForOpenAdToShow = true;
        SendStartTime();
    }
    maxWait_ = {};
}

engine::Coroutine OpenAdsManager::DelayedLoadMenu() {
    co_await engine::WaitForSeconds(0.3f);
    // If the menu has opened during the delay, mainMenuSet makes Update ignore this request.
    menuCallingPlace = "DelayedLoadMenu";
    shouldSetMainMenu = true;
    delayedMenu_ = {};
}
