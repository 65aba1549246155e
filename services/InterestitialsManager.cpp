/*
 * Loads, shows and reloads interstitials on two networks, MAX and AdMob. Start subscribes to the
 * MAX events, while each loaded AdMob ad gets its own listeners. ShowInterestitial checks the
 * placement's rules, pauses open ads and shows an ad. The close event then marks the ad as used,
 * asks for a new one, resumes open ads and sets a flag, and the next Update runs the caller's
 * callback. Availability flags steer loading only; showing asks the ad or the SDK itself.
 */
#include "services/InterestitialsManager.h"

#include "engine/core/ObjectApi.h"
#include "engine/core/PerRun.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "services/AdRetry.h"
#include "services/FirebaseManager.h"
#include "services/LayerClock.h"
#include "services/PlaceholderReader.h"
#include "services/RVManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

namespace {
struct InterRun {
    engine::Ref<InterestitialsManager> instance;
};
InterRun& Run() {
    static engine::PerRun<InterRun> run;
    return run.Get();
}
using Status = FirebaseManager::AdStatus;
constexpr auto kFormat = FirebaseManager::AdFormats::Interestitial;
std::string MaxUnit() {
    const Zorvanta* layer = Zorvanta::Instance();
    return layer ? layer->ApplovoinInterestitialUnitID : std::string();
}
// Routes by the exact text "Max"; any other name goes to the AdMob report, which gets no revenue
// value here. Without a layer the event is still sent, with placement 0 and sub-placement
// "Default".
void Report(Status status, const char* network, const platform::max::AdInfo* info = nullptr) {
    const Zorvanta* layer = Zorvanta::Instance();
    const int placement = layer ? static_cast<int>(layer->Placeholder_Inter) : 0;
    const std::string sub = layer ? layer->Inter_subPlaceholder : std::string("Default");
    if (std::string(network) == "Max") FirebaseManager::Instance().logMaxAdData(status, kFormat, placement, sub, info);
    else FirebaseManager::Instance().logAdmobData(status, kFormat, placement, sub, nullptr);
}
void ResumeOpenAdsLater() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->enableOpenAdsWhichWereTemporarilyPaused();
}
void PauseOpenAds() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->pauseOpenAdsTemporarily();
}
// Unlike Report, sends nothing when there is no layer.
void ReportShowRequest(const char* network) {
    if (Zorvanta* layer = Zorvanta::Instance())
        FirebaseManager::Instance().LogAdShowRequestedData(kFormat, static_cast<int>(layer->Placeholder_Inter),
                                                           layer->Inter_subPlaceholder, network);
}
}  // namespace

// Searches the scene again whenever the stored reference is empty, so it works before Awake has
// run and after the held manager is destroyed. Can return null when no manager exists.
InterestitialsManager* InterestitialsManager::Instance() {
    auto& run = Run();
    if (!run.instance) run.instance = engine::FindObjectOfType<InterestitialsManager>();
    return run.instance.get();
}

void InterestitialsManager::Awake() {
    if (!Run().instance) Run().instance = engine::FindObjectOfType<InterestitialsManager>();
}

void InterestitialsManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying a duplicate leaves the
    // current one in place.
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void InterestitialsManager::Start() {
    using namespace platform::max;
    auto& events = MaxSdkCallbacks::Interstitial;
    // The callbacks that touch this object go through the reference and check it first, since an
    // SDK event may arrive after the object is gone.
    engine::Ref<InterestitialsManager> self(this);
    const engine::Ref<engine::Object> owner(this);
    loaded_ = events.OnAdLoadedEvent.Subscribe(owner, [self](std::string, AdInfo info) {
        if (InterestitialsManager* m = self.get()) m->MaxAdAvailable = true;
        Zorvanta::log("Max Inter Ad Loaded 1 with Network:" + info.NetworkName);
    });
    loadFailed_ = events.OnAdLoadFailedEvent.Subscribe(owner, [self](std::string, ErrorInfo) {
        InterestitialsManager* m = self.get();
        if (!m) return;
        m->MaxAdAvailable = false;
        Zorvanta::log("Max Inter Ad Load Failed 1");
        // Waits before asking again, so a run of failures doesn't turn into an immediate load
        // loop.
        m->RetryMaxLoad();
    });
    displayed_ = events.OnAdDisplayedEvent.Subscribe(owner, [self](std::string, AdInfo) {
        if (InterestitialsManager* m = self.get()) m->MaxAdAvailable = false;
    });
    displayFailed_ = events.OnAdDisplayFailedEvent.Subscribe(owner, [self](std::string, ErrorInfo, AdInfo) {
        InterestitialsManager* m = self.get();
        if (!m) return;
        // ShowInterestitial paused open ads before the show; without this a failed display would
        // leave them waiting for a close event.
        ResumeOpenAdsLater();
        m->MaxAdAvailable = false;
        m->RetryMaxLoad();
    });
    clicked_ = events.OnAdClickedEvent.Subscribe(owner, [](std::string, AdInfo info) { Report(Status::AdClick, "Max", &info); });
    // Revenue goes to three places: the impression event, the analytics report and the attribution
    // tracker. The first and last are sent even without a layer, which is needed only for the
    // placement and the show time.
    paid_ = events.OnAdRevenuePaidEvent.Subscribe(owner, [self](std::string, AdInfo info) {
        InterestitialsManager* m = self.get();
        if (!m) return;
        m->MaxAdAvailable = false;
        RVManager::SendAdImpression(info, "Interestitial");
        if (Zorvanta* layer = Zorvanta::Instance()) {
            layer->lastAdShownTime = LayerClock::Now();
            layer->AdShowingAtTheMoment = true;
            FirebaseManager::Instance().logMaxAdData(Status::AdPaid, kFormat, static_cast<int>(layer->Placeholder_Inter),
                                                     layer->Inter_subPlaceholder, &info);
        }
        Zorvanta_AppsFlyer::trackMaxRevenue(info, kFormat);
    });
    hidden_ = events.OnAdHiddenEvent.Subscribe(owner, [self](std::string, AdInfo) {
        InterestitialsManager* m = self.get();
        if (!m) return;
        // Must be false before loadInterestitials below, which skips the MAX request while the
        // flag is true.
        m->MaxAdAvailable = false;
        Zorvanta::log("InterHandleAdClosed event received");
        if (Zorvanta* layer = Zorvanta::Instance()) {
            layer->lastAdShownTime = LayerClock::Now();
            layer->AdShowingAtTheMoment = false;
        }
        // Only a flag is set here; Update runs the callback, outside the SDK's event.
        m->interAdClosed = true;
        ResumeOpenAdsLater();
        m->loadInterestitials();
    });
    Zorvanta::log("Max Callbacks Added.");
}

// NextRetryDelay works out the wait from retryAttempt; the timer then goes through
// loadInterestitials, so the quality gate and both networks' flags are checked afresh at that
// moment.
void InterestitialsManager::RetryMaxLoad() {
    retryDelay = NextRetryDelay(retryAttempt);
    Invoke("loadInterestitials", static_cast<float>(retryDelay), [this] { loadInterestitials(); });
}

// Requests an ad from each network the placement configuration uses, unless that network's flag
// says one is available. Both can be requested in one call. Poor quality stops all requests,
// including reloads after a close.
void InterestitialsManager::loadInterestitials() {
    if (FirebaseManager::Instance().isQualityPoor()) return;
    const auto& reader = PlaceholderReader::Instance();
    if (reader.areInterAdmob && !AdmobAdAvailable) {
        Report(Status::AdRequest, "Admob");
        LoadAdmob();
    }
    if (reader.areInterMax && !MaxAdAvailable) {
        platform::max::MaxSdk::LoadInterstitial(MaxUnit());
        Report(Status::AdRequest, "Max");
    }
    auto b = [](bool v) { return v ? std::string("True") : std::string("False"); };
    Zorvanta::log(" Load Inters: Are InterAdmob = " + b(reader.areInterAdmob) + " Admob Available  = " +
                  b(AdmobAdAvailable) + " Are InterMax = " + b(reader.areInterMax) + " Max Available  = " +
                  b(MaxAdAvailable) + " ");
}

void InterestitialsManager::LoadAdmob() {
    // The old ad is destroyed while the pointer still reaches it; after the reset this manager
    // could no longer do so.
    if (AdmobInterestitialAd) AdmobInterestitialAd->Destroy();
    AdmobInterestitialAd.reset();
    AdmobAdAvailable = true;  // a load in flight counts, so no second one starts
    const Zorvanta* layer = Zorvanta::Instance();
    engine::Ref<InterestitialsManager> self(this);
    platform::admob::InterstitialAd::Load(
        layer ? layer->AdmobInterID : std::string(), platform::admob::AdRequest{},
        [self](std::shared_ptr<platform::admob::InterstitialAd> ad, std::optional<platform::admob::LoadAdError> error) {
            InterestitialsManager* m = self.get();
            if (!m) return;
            // An error or a missing ad both count as failure. Clearing the flag lets the next
            // loadInterestitials call request again; no retry is timed here, unlike for MAX.
            if (error || !ad) {
                Zorvanta::log("Admob Inter failed to load: " + (error ? error->message : std::string()));
                m->AdmobAdAvailable = false;
                return;
            }
            m->AdmobInterestitialAd = std::move(ad);
            Zorvanta::log("AdmobInterHandleAdLoaded event received");
            m->SubscribeAdmob();
        });
}

// Expects AdmobInterestitialAd to be set. Listeners belong to that one ad object, so this runs
// once for each successful load.
void InterestitialsManager::SubscribeAdmob() {
    auto& ad = *AdmobInterestitialAd;
    engine::Ref<InterestitialsManager> self(this);
    ad.OnAdFullScreenContentOpened.AddListener([] { Zorvanta::log("Admob Inter opened."); });
    ad.OnAdImpressionRecorded.AddListener([] { Zorvanta::log("Admob Inter impression."); });
    ad.OnAdClicked.AddListener([] { Report(Status::AdClick, "Admob"); });
    ad.OnAdFullScreenContentFailed.AddListener([](platform::admob::AdError) { ResumeOpenAdsLater(); });
    ad.OnAdPaid.AddListener([](platform::admob::AdValue value) {
        if (Zorvanta* layer = Zorvanta::Instance()) {
            layer->lastAdShownTime = LayerClock::Now();
            layer->AdShowingAtTheMoment = true;
            FirebaseManager::Instance().logAdmobData(Status::AdPaid, kFormat, static_cast<int>(layer->Placeholder_Inter),
                                                     layer->Inter_subPlaceholder, &value);
        }
        Zorvanta_AppsFlyer::trackAdmobRevenue(value, kFormat);
    });
    ad.OnAdFullScreenContentClosed.AddListener([self] {
        InterestitialsManager* m = self.get();
        if (!m) return;
        // Cleared before the reload below, as loadInterestitials would otherwise skip AdMob and
        // leave the spent ad in place.
        m->AdmobAdAvailable = false;
        Zorvanta::log("AdmobInterHandleAdClosed event received");
        Zorvanta* layer = Zorvanta::Instance();
        if (layer) layer->lastAdShownTime = LayerClock::Now();
        m->loadInterestitials();
        if (layer) layer->AdShowingAtTheMoment = false;
        m->interAdClosed = true;
        ResumeOpenAdsLater();
    });
}

bool InterestitialsManager::AdmobReady() const { return AdmobInterestitialAd && AdmobInterestitialAd->CanShowAd(); }

// Network 2 means AdMob; any other value, or a placement with no record, asks MAX. The answer
// describes the present moment: a load started here because of LoadNewInter doesn't change the
// returned false.
bool InterestitialsManager::isInterestitialReadyToShow(ZorvantaPlaceholders placeholer, bool LoadNewInter) {
    interTemp = PlaceholderReader::Instance().getPlceHolderObj(placeholer);
    const bool ready = interTemp && interTemp->Inter.Network == 2
                           ? AdmobReady()
                           : platform::max::MaxSdk::IsInterstitialReady(MaxUnit());
    if (!ready && LoadNewInter) loadInterestitials();
    return ready;
}

// Call only after AdmobReady returned true, since the ad pointer is dereferenced unchecked. Open
// ads are paused first, so they are already held back when the interstitial opens.
void InterestitialsManager::ShowAdmob() {
    PauseOpenAds();
    AdmobInterestitialAd->Show();
}

// Returns true once a show call was made, not when the ad closes. Refusals come in order: no
// layer, no placement record, disabled, session too low, too soon, no ad ready.
bool InterestitialsManager::ShowInterestitial(std::function<void()> InterestitialAdClosedEvent) {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return false;
    interTemp = PlaceholderReader::Instance().getPlceHolderObj(layer->Placeholder_Inter);
    if (!interTemp) return false;
    if (!interTemp->Inter.Enabled) {
        Zorvanta::log(std::string("Inter are Disabled from Json for Placeholder: ") + ToString(layer->Placeholder_Inter));
        return false;
    }
    // The starting session itself is allowed: with StartFromSession 3, session 2 is refused and
    // session 3 passes.
    if (layer->SDKsessionNumber < interTemp->Inter.StartFromSession) {
        Zorvanta::log("Inters Cannot be Shown Due to Session Number. " + std::to_string(interTemp->Inter.StartFromSession) +
                      "/" + std::to_string(layer->SDKsessionNumber));
        return false;
    }
    // The earlier refusals return before this line and drop the new callback; the time check and a
    // missing ad come after it and keep it stored. An empty callback leaves an older stored one in
    // place.
    if (InterestitialAdClosedEvent) InterAdClosedCallBack = std::move(InterestitialAdClosedEvent);
    if (!layer->canShowInterBecauseOfTimeCheck()) {
        Zorvanta::log("Cannot Show Ads because of time.");
        return false;
    }
    if (interTemp->Inter.Network == 2) {
        if (AdmobReady()) {
            ReportShowRequest("Admob");
            ShowAdmob();
            return true;
        }
        Zorvanta::log("Admob Inter Ad Failed to Show.");
        Report(Status::AdFailedToShowIsNull, "Admob");
        // Starts a load for a later request; this one still answers false.
        loadInterestitials();
        return false;
    }
    const std::string unit = MaxUnit();
    if (platform::max::MaxSdk::IsInterstitialReady(unit)) {
        PauseOpenAds();
        ReportShowRequest("Max");
        platform::max::MaxSdk::ShowInterstitial(unit);
        return true;
    }
    Zorvanta::log("Max Inter Ad Failed to Show.");
    Report(Status::AdFailedToShowIsNull, "Max");
    loadInterestitials();
    // The fallback works one way only: a placement set to AdMob never tries MAX. It needs an AdMob
    // ad already loaded, so it can succeed only if something requested one earlier.
    if (!layer->ShowAdmobOnMaxFailOver) return false;
    Zorvanta::log("Trying to Show Admob on Max FailOver.");
    if (AdmobReady()) {
        ShowAdmob();
        return true;
    }
    Zorvanta::log("Admob Inter Ad Failed to Show.");
    Report(Status::AdFailedToShow, "Admob");
    loadInterestitials();
    return false;
}

void InterestitialsManager::Update() {
    if (!interAdClosed) return;
    // Cleared before the callback runs, so one close leads to one call.
    interAdClosed = false;
    // The stored callback is emptied before it is called, so one that requests another
    // interstitial can store a new callback without having it wiped afterwards.
    if (auto callback = std::exchange(InterAdClosedCallBack, nullptr)) callback();
}
