/*
 * Runs rewarded videos on AppLovin MAX and AdMob through one request, show and settle cycle. MAX
 * events reach this code only after Start has subscribed to them, while AdMob listeners are
 * attached to each ad as LoadAdmob receives it. A show stores the caller's two callbacks and
 * clears the outcome flags, the network events then set those flags, and Update consumes them to
 * run at most one of the callbacks. A close also requests the next video, so loading does not wait
 * for the caller.
 */
#include "services/RVManager.h"

#include <utility>

#include "engine/core/ObjectApi.h"
#include "engine/core/PerRun.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "services/AdRetry.h"
#include "services/FirebaseManager.h"
#include "services/LayerClock.h"
#include "services/PlaceholderReader.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

namespace {
// Keeps the shared instance in per-run state, which Instance, Awake and OnDestroy all go through.
struct RVRun {
    engine::Ref<RVManager> instance;
};
RVRun& Run() {
    static engine::PerRun<RVRun> run;
    return run.Get();
}
using Status = FirebaseManager::AdStatus;
constexpr auto kFormat = FirebaseManager::AdFormats::RewardedVideo;
std::string MaxUnit() {
    const Zorvanta* layer = Zorvanta::Instance();
    return layer ? layer->ApplovoinRewardedVideoUnitID : std::string();
}
// Without a layer the report still goes out, with placement 0 and sub-placement "Default". Any
// network text other than "Max" takes the AdMob branch, where info is dropped.
void Report(Status status, const char* network, const platform::max::AdInfo* info = nullptr) {
    const Zorvanta* layer = Zorvanta::Instance();
    const int placement = layer ? static_cast<int>(layer->Placeholder_RV) : 0;
    const std::string sub = layer ? layer->RV_subPlaceholder : std::string("Default");
    if (std::string(network) == "Max") FirebaseManager::Instance().logMaxAdData(status, kFormat, placement, sub, info);
    else FirebaseManager::Instance().logAdmobData(status, kFormat, placement, sub, nullptr);
}
void ReportShowRequest(const char* network) {
    if (Zorvanta* layer = Zorvanta::Instance())
        FirebaseManager::Instance().LogAdShowRequestedData(kFormat, static_cast<int>(layer->Placeholder_RV),
                                                           layer->RV_subPlaceholder, network);
}
void ResumeOpenAdsLater() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->enableOpenAdsWhichWereTemporarilyPaused();
}
void PauseOpenAds() {
    if (Zorvanta* layer = Zorvanta::Instance()) layer->pauseOpenAdsTemporarily();
}
// Shared ending for both networks. It runs neither caller callback: it raises
// rewardedVideoAdClosed and leaves the decision to the next Update, where the reward flag is read.
void Closed(RVManager& m) {
    Zorvanta::log("HandleRewardedVideoAdClosed event received");
    Zorvanta* layer = Zorvanta::Instance();
    if (layer) layer->lastAdShownTime = LayerClock::Now();
    m.loadRewardedVideoAds();
    if (layer) layer->AdShowingAtTheMoment = false;
    m.rewardedVideoAdClosed = true;
    ResumeOpenAdsLater();
}
}  // namespace

// Looks the component up on first use, so callers may arrive before Awake. The result can still be
// null when the scene has none.
RVManager* RVManager::Instance() {
    auto& run = Run();
    if (!run.instance) run.instance = engine::FindObjectOfType<RVManager>();
    return run.instance.get();
}

void RVManager::Awake() {
    if (!Run().instance) Run().instance = engine::FindObjectOfType<RVManager>();
}

void RVManager::OnDestroy() {
    // Only the registered instance clears the entry, so destroying a duplicate leaves the live one
    // reachable.
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void RVManager::SendAdImpression(const platform::max::AdInfo& info, const std::string& adFormat) {
    if (!FirebaseManager::Instance().FirebaseOkToUse) return;
    Zorvanta* layer = Zorvanta::Instance();
    // With sampling off every format passes. With it on, the layer decides per format whether the
    // event is sent.
    if (layer && layer->SamplingEnabled && !layer->ShouldSendToDefault(adFormat)) return;
    platform::firebase::FirebaseAnalytics::LogEvent(
        "ad_impression", {{"ad_platform", "AppLovin"},
                          {"ad_source", info.NetworkName},
                          {"ad_unit_name", info.AdUnitIdentifier},
                          {"ad_format", adFormat},
                          {"value", info.Revenue},
                          {"currency", "USD"}});
}

// Each handler that touches the component goes through self and tests it for null, because an
// event can arrive after the component is gone. Handlers that need only the layer or the reporters
// capture nothing.
void RVManager::Start() {
    using namespace platform::max;
    auto& events = MaxSdkCallbacks::Rewarded;
    engine::Ref<RVManager> self(this);
    const engine::Ref<engine::Object> owner(this);
    loaded_ = events.OnAdLoadedEvent.Subscribe(owner, [](std::string, AdInfo info) {
        Zorvanta::log("HandleRewardedVideoAdLoaded event received with Network:" + info.NetworkName);
    });
    loadFailed_ = events.OnAdLoadFailedEvent.Subscribe(owner, [self](std::string, ErrorInfo) {
        RVManager* m = self.get();
        if (!m) return;
        Zorvanta::log("HandleRewardedAdFailedToLoad event received");
        // The wait comes from NextRetryDelay, and the retry re-enters loadRewardedVideoAds, so it
        // passes the quality gate again and may also request an AdMob video if none is marked.
        m->retryDelay = NextRetryDelay(m->retryAttempt);
        m->Invoke("loadRewardedVideoAds", static_cast<float>(m->retryDelay), [m] { m->loadRewardedVideoAds(); });
    });
    // Open ads resume at once, but the failure callback waits for Update, which sees
    // displayFailed_.
    displayFailedSub_ = events.OnAdDisplayFailedEvent.Subscribe(owner, [self](std::string, ErrorInfo, AdInfo) {
        ResumeOpenAdsLater();
        Zorvanta::log("OnRewardedAdFailedToDisplayEvent");
        if (RVManager* m = self.get()) m->displayFailed_ = true;
    });
    reward_ = events.OnAdReceivedRewardEvent.Subscribe(owner, [self](std::string, Reward, AdInfo) {
        if (RVManager* m = self.get()) m->rewardedVideoAdisCompleted = true;
    });
    clicked_ = events.OnAdClickedEvent.Subscribe(owner, [](std::string, AdInfo info) { Report(Status::AdClick, "Max", &info); });
    // Revenue marks an ad as showing and refreshes the last-shown time; Closed or a display
    // failure handled in Update lowers the mark again. The two trackers are called even without a
    // layer, while the Firebase paid report needs its placement.
    paid_ = events.OnAdRevenuePaidEvent.Subscribe(owner, [](std::string, AdInfo info) {
        Zorvanta* layer = Zorvanta::Instance();
        if (layer) {
            layer->lastAdShownTime = LayerClock::Now();
            layer->AdShowingAtTheMoment = true;
        }
        SendAdImpression(info, "RewardedVideo");
        Zorvanta_AppsFlyer::trackMaxRevenue(info, kFormat);
        if (layer)
            FirebaseManager::Instance().logMaxAdData(Status::AdPaid, kFormat, static_cast<int>(layer->Placeholder_RV),
                                                     layer->RV_subPlaceholder, &info);
    });
    hidden_ = events.OnAdHiddenEvent.Subscribe(owner, [self](std::string, AdInfo) {
        if (RVManager* m = self.get()) Closed(*m);
    });
}

// Safe to call repeatedly: a network is asked only if the configuration enables it and it holds no
// video. At poor quality it returns before either request, which also stops the reloads made after
// a close or a failure.
void RVManager::loadRewardedVideoAds() {
    if (FirebaseManager::Instance().isQualityPoor()) return;
    Zorvanta::log("Loading Rewarded Ads.");
    const auto& reader = PlaceholderReader::Instance();
    if (reader.areRewardedAdmob && !isAdmobRVAvailable) {
        Report(Status::AdRequest, "Admob");
        LoadAdmob();
    }
    if (reader.areRewardedMax && !platform::max::MaxSdk::IsRewardedAdReady(MaxUnit())) {
        Report(Status::AdRequest, "Max");
        platform::max::MaxSdk::LoadRewardedAd(MaxUnit());
    }
    if (!reader.areRewardedAdmob && !reader.areRewardedMax)
        Zorvanta::log("Rewarded Ads are Disabled: No Rewarded Ads will be Loaded or Displayed.");
}

// Replaces the held ad. The old one is destroyed explicitly before its pointer is dropped, so from
// here until the load succeeds AdmobReady returns false even though isAdmobRVAvailable is true.
void RVManager::LoadAdmob() {
    if (rewardedVideoAd) rewardedVideoAd->Destroy();
    rewardedVideoAd.reset();
    // Marked while the load runs, so repeated readiness checks do not stack loads.
    isAdmobRVAvailable = true;
    const Zorvanta* layer = Zorvanta::Instance();
    engine::Ref<RVManager> self(this);
    platform::admob::RewardedAd::Load(
        layer ? layer->AdmobRVideoID : std::string(), platform::admob::AdRequest{},
        [self](std::shared_ptr<platform::admob::RewardedAd> ad, std::optional<platform::admob::LoadAdError> error) {
            RVManager* m = self.get();
            if (!m) return;
            if (error || !ad) {
                // Lowering the mark lets the next loadRewardedVideoAds call try again; unlike the
                // MAX failure handler, this one schedules no retry itself.
                m->isAdmobRVAvailable = false;
                Zorvanta::log("Admob RV failed to load: " + (error ? error->message : std::string()));
                return;
            }
            m->rewardedVideoAd = ad;
            auto& a = *ad;
            // Opening spends the ad. The mark goes from true at load to false here, so when Closed
            // calls loadRewardedVideoAds the AdMob branch runs; were it still true, no replacement
            // would be requested.
            a.OnAdFullScreenContentOpened.AddListener([self] {
                Zorvanta::log("Admob RV opened.");
                if (RVManager* mm = self.get()) mm->isAdmobRVAvailable = false;
            });
            a.OnAdFullScreenContentFailed.AddListener([self](platform::admob::AdError e) {
                Zorvanta::log("Admob RV failed to show: " + e.message);
                if (RVManager* mm = self.get()) {
                    mm->isAdmobRVAvailable = false;
                    mm->displayFailed_ = true;
                }
            });
            a.OnAdClicked.AddListener([] {
                Zorvanta::log("Admob RV clicked.");
                Report(Status::AdClick, "Admob");
            });
            a.OnAdPaid.AddListener([self](platform::admob::AdValue value) {
                if (RVManager* mm = self.get()) mm->isAdmobRVAvailable = false;
                Zorvanta::log("Admob Ad Paid.");
                if (Zorvanta* z = Zorvanta::Instance()) {
                    z->lastAdShownTime = LayerClock::Now();
                    z->AdShowingAtTheMoment = true;
                    FirebaseManager::Instance().logAdmobData(Status::AdPaid, kFormat,
                                                             static_cast<int>(z->Placeholder_RV), z->RV_subPlaceholder,
                                                             &value);
                }
                Zorvanta_AppsFlyer::trackAdmobRevenue(value, kFormat);
            });
            a.OnAdFullScreenContentClosed.AddListener([self] {
                if (RVManager* mm = self.get()) Closed(*mm);
            });
        });
}

// Asks the ad object itself, since isAdmobRVAvailable is also true while a load is still running.
bool RVManager::AdmobReady() const { return rewardedVideoAd && rewardedVideoAd->CanShowAd(); }

// Answers for the given placement, not the layer's current one. With loadNewRV a miss starts a
// load but still returns false, so the caller has to ask again later.
bool RVManager::isRewardedVideoAdAvailable(ZorvantaPlaceholders placeholer, bool loadNewRV) {
    const auto entry = PlaceholderReader::Instance().getPlceHolderObj(placeholer);
    if (!entry) {
        Zorvanta::log("RV Json Object is Null. Check JSON");
        return false;
    }
    if (!entry->RV.Enabled) {
        Zorvanta::log(std::string("RV are Disabled from Json for Placeholder: ") + ToString(placeholer));
        return false;
    }
    // Network 2 selects AdMob; every other value, such as 1 or 0, falls through to MAX.
    if (entry->RV.Network == 2) {
        if (AdmobReady()) return true;
        if (loadNewRV) loadRewardedVideoAds();
        Zorvanta::log("Admob RewardedAd is Null");
        return false;
    }
    const bool ready = platform::max::MaxSdk::IsRewardedAdReady(MaxUnit());
    if (!ready && loadNewRV) loadRewardedVideoAds();
    return ready;
}

// Must run before the network's show call. Clearing the flags afterwards could erase a reward or
// failure already reported for the new video.
void RVManager::Store(std::function<void()> completed, std::function<void()> failed, bool max) {
    rewardedVideoAdCallbackAction = std::move(completed);
    failedCallback_ = std::move(failed);
    shownOnMax_ = max;
    rewardedVideoAdisCompleted = false;
    rewardedVideoAdClosed = false;
    displayFailed_ = false;
}

// Requires AdmobReady to be true, because rewardedVideoAd is dereferenced without a check.
void RVManager::ShowAdmob(std::function<void()> completed, std::function<void()> failed) {
    PauseOpenAds();
    Store(std::move(completed), std::move(failed), false);
    engine::Ref<RVManager> self(this);
    rewardedVideoAd->Show([self](platform::admob::Reward) {
        if (RVManager* m = self.get()) m->rewardedVideoAdisCompleted = true;
    });
}

// True means a show was started, not that it was watched. The early exits for a missing layer,
// uninitialised SDK or missing or disabled entry return false without running the failure
// callback; the later false returns run it if set.
bool RVManager::showRewardedVideoAds(std::function<void()> rewardedAdCompleted,
                                     std::function<void()> rewardedFailedCallback) {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer || !layer->AdsSDKInitialized) {
        Zorvanta::log("SDK is not Initialized. Make sure you have called init function.");
        return false;
    }
    const auto entry = PlaceholderReader::Instance().getPlceHolderObj(layer->Placeholder_RV);
    if (!entry) {
        Zorvanta::log("RV Json Object is Null. Check JSON");
        return false;
    }
    if (!entry->RV.Enabled) {
        Zorvanta::log(std::string("RV are Disabled from Json for Placeholder: ") + ToString(layer->Placeholder_RV));
        return false;
    }
    // Captures by reference and is used only before this function returns. The callbacks are moved
    // only on paths that return true, so rewardedFailedCallback is still intact here.
    auto fail = [&](Status status) {
        if (rewardedFailedCallback) rewardedFailedCallback();
        Report(status, "Admob");
        loadRewardedVideoAds();
        return false;
    };
    if (entry->RV.Network == 2) {
        if (AdmobReady()) {
            ReportShowRequest("Admob");
            ShowAdmob(std::move(rewardedAdCompleted), std::move(rewardedFailedCallback));
            return true;
        }
        return fail(Status::AdFailedToShowIsNull);
    }
    const std::string unit = MaxUnit();
    if (platform::max::MaxSdk::IsRewardedAdReady(unit)) {
        PauseOpenAds();
        ReportShowRequest("Max");
        Store(std::move(rewardedAdCompleted), std::move(rewardedFailedCallback), true);
        platform::max::MaxSdk::ShowRewardedAd(unit);
        return true;
    }
    // The MAX miss is reported and a reload requested before the fallback is considered, so both
    // happen even if AdMob then shows a video.
    Report(Status::AdFailedToShowIsNull, "Max");
    loadRewardedVideoAds();
    Zorvanta::log("Max RV Failed to Show.");
    // Without the fallback the failure callback runs here; with it, the callback is either handed
    // to ShowAdmob or run by fail, so it is not called twice.
    if (!layer->ShowAdmobOnMaxFailOver) {
        if (rewardedFailedCallback) rewardedFailedCallback();
        return false;
    }
    Zorvanta::log("Trying to Show Admob RV on Max RV Fail");
    if (AdmobReady()) {
        ShowAdmob(std::move(rewardedAdCompleted), std::move(rewardedFailedCallback));
        return true;
    }
    Zorvanta::log("Admob RV Failed to Show on Max RV Fail");
    return fail(Status::AdFailedToShow);
}

void RVManager::Update() {
    if (displayFailed_) {
        // Flags and callbacks are cleared before failed runs, so a callback that starts another
        // show keeps the state it stores. A close arriving later for the failed video finds both
        // callbacks empty and runs nothing.
        displayFailed_ = false;
        rewardedVideoAdisCompleted = false;
        rewardedVideoAdCallbackAction = nullptr;
        if (Zorvanta* layer = Zorvanta::Instance()) layer->AdShowingAtTheMoment = false;
        if (auto failed = std::exchange(failedCallback_, nullptr)) failed();
        loadRewardedVideoAds();
    }
    if (!rewardedVideoAdClosed) return;
    rewardedVideoAdClosed = false;
    // All outcome state is taken into locals first, for the same reason. For example, a MAX close
    // with the reward gives completed = true and runs callback; without it, completed = false and
    // failed runs; an AdMob close without it runs neither.
    const bool completed = std::exchange(rewardedVideoAdisCompleted, false);
    auto callback = std::exchange(rewardedVideoAdCallbackAction, nullptr);
    auto failed = std::exchange(failedCallback_, nullptr);
    if (callback && completed) {
        callback();
        Zorvanta::log("Rewarded Video Ad is completed with CALLBACK.");
        return;
    }
    Zorvanta::log("Rewarded Video Ad is not completed or callback is Null.");
    // No reward without watching: a MAX close without its reward takes the failure path.
    if (shownOnMax_ && !completed && failed) failed();
}
