/*
 * Keeps one AdMob rewarded interstitial loaded and reports the outcome of each show to its caller.
 * `loadAdmobRVInter` fetches the ad and attaches its handlers; `showAdmobRVInter` stores the two
 * callbacks and opens it. Handlers do not run those callbacks themselves: they raise
 * `adCompleted_`, `adFailed_` and `invokeLoadCall_`, and the next `Update` clears each flag, runs
 * the matching callback and schedules the reload. So a caller hears the outcome from a frame
 * update, never from inside an ad event.
 */
#include "services/AdmobRVInter.h"

#include <utility>

#include "engine/core/ObjectApi.h"
#include "engine/core/PerRun.h"
#include "platform/ads/MobileAds.h"
#include "services/AdRetry.h"
#include "services/FirebaseManager.h"
#include "services/Zorvanta.h"
#include "services/Zorvanta_AppsFlyer.h"

namespace {
struct RVInterRun {
    engine::Ref<AdmobRVInter> instance;
};
RVInterRun& Run() {
    static engine::PerRun<RVInterRun> run;
    return run.Get();
}
using Status = FirebaseManager::AdStatus;
constexpr auto kFormat = FirebaseManager::AdFormats::RewardedInterestitial;
// Unlike the paid report further down, this one is sent without a layer too, with placement 0 and
// the sub-name "Default".
void Report(FirebaseManager::AdStatus status) {
    const Zorvanta* layer = Zorvanta::Instance();
    FirebaseManager::Instance().logAdmobData(status, kFormat, layer ? static_cast<int>(layer->Placeholder_RVInter) : 0,
                                             layer ? layer->RVInter_subPlaceholder : std::string("Default"), nullptr);
}
}  // namespace

AdmobRVInter* AdmobRVInter::Instance() {
    auto& run = Run();
    if (!run.instance) run.instance = engine::FindObjectOfType<AdmobRVInter>();
    return run.instance.get();
}

void AdmobRVInter::Awake() {
    if (!Run().instance) Run().instance = engine::FindObjectOfType<AdmobRVInter>();
}

// The network start switches the object on before AdMob is up; its first load then comes from the start.
void AdmobRVInter::Start() {
    if (platform::admob::MobileAds::IsInitialized()) loadAdmobRVInter();
}

void AdmobRVInter::OnDestroy() {
    // A duplicate being destroyed must not clear the entry of the registered component.
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void AdmobRVInter::loadAdmobRVInter() {
    // The flag outlasts a successful load: it stays set until the ad opens, closes or fails to
    // open. A repeated call in that time returns here, which keeps the waiting ad from being
    // destroyed a few lines below.
    if (FirebaseManager::Instance().isQualityPoor() || CurrentlyTheAdIsBeingLoaded) return;
    CurrentlyTheAdIsBeingLoaded = true;
    Report(Status::AdRequest);
    if (rewardedInterstitialAd) rewardedInterstitialAd->Destroy();
    rewardedInterstitialAd.reset();
    const Zorvanta* layer = Zorvanta::Instance();
    // The load finishes later, when this component may no longer exist; each handler that needs it
    // asks the `Ref` again and tests for null.
    engine::Ref<AdmobRVInter> self(this);
    platform::admob::RewardedInterstitialAd::Load(
        layer ? layer->AdmobRVInterID : std::string(), platform::admob::AdRequest{},
        [self](std::shared_ptr<platform::admob::RewardedInterstitialAd> ad,
               std::optional<platform::admob::LoadAdError> error) {
            AdmobRVInter* m = self.get();
            if (!m) return;
            // A missing ad counts as a failure even without an error, and then the logged message
            // is empty. Releasing the flag lets a later call load again.
            if (error || !ad) {
                Zorvanta::log("Admob RV Inter failed to load: " + (error ? error->message : std::string()));
                m->CurrentlyTheAdIsBeingLoaded = false;
                return;
            }
            Zorvanta::log("Admob RV Inter loaded.");
            m->rewardedInterstitialAd = ad;
            auto& a = *ad;
            // `value` is the handler's own copy, so the pointer passed on is good only for the
            // duration of the call.
            a.OnAdPaid.AddListener([](platform::admob::AdValue value) {
                Zorvanta_AppsFlyer::trackAdmobRevenue(value, kFormat);
                if (Zorvanta* z = Zorvanta::Instance())
                    FirebaseManager::Instance().logAdmobData(Status::AdPaid, kFormat,
                                                             static_cast<int>(z->Placeholder_RVInter),
                                                             z->RVInter_subPlaceholder, &value);
            });
            a.OnAdImpressionRecorded.AddListener([] { Zorvanta::log("Admob RV Inter impression."); });
            a.OnAdClicked.AddListener([self] {
                if (AdmobRVInter* mm = self.get()) mm->CheckFocus = true;
                Report(Status::AdClick);
            });
            a.OnAdFullScreenContentOpened.AddListener([self] {
                if (AdmobRVInter* mm = self.get()) mm->CurrentlyTheAdIsBeingLoaded = false;
                if (Zorvanta* z = Zorvanta::Instance()) z->pauseOpenAdsTemporarily();
            });
            a.OnAdFullScreenContentClosed.AddListener([self] {
                if (Zorvanta* z = Zorvanta::Instance()) z->enableOpenAdsWhichWereTemporarilyPaused();
                AdmobRVInter* mm = self.get();
                if (!mm) return;
                // The reward is recorded while the ad is open and becomes a completion only here,
                // at the close. Resetting `adRewarded_` keeps it from counting for the next ad.
                if (mm->adRewarded_) {
                    mm->adRewarded_ = false;
                    mm->adCompleted_ = true;
                } else if (!mm->CheckFocus) {
                    mm->adFailed_ = true;
                }
                mm->CurrentlyTheAdIsBeingLoaded = false;
                mm->invokeLoadCall_ = true;
            });
            a.OnAdFullScreenContentFailed.AddListener([self](platform::admob::AdError) {
                // An ad that could not open is handled like a failed show: the caller is told and
                // a new load is scheduled.
                AdmobRVInter* mm = self.get();
                if (!mm) return;
                mm->CurrentlyTheAdIsBeingLoaded = false;
                mm->adFailed_ = true;
                mm->invokeLoadCall_ = true;
            });
        });
}

// Holding an ad is not enough, as the SDK may still refuse to show it.
bool AdmobRVInter::isRewardedIntertitialAvailable() const {
    return rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd();
}

bool AdmobRVInter::showAdmobRVInter(ZorvantaPlaceholders placeHolderName, std::function<void()> rewardedAdCompleted,
                                    std::function<void()> rewardedFailedCallback) {
    // Stored before the availability test because a refusal is also reported through them. They
    // replace any callbacks still waiting from an earlier show.
    completed_ = std::move(rewardedAdCompleted);
    failed_ = std::move(rewardedFailedCallback);
    if (isRewardedIntertitialAvailable()) {
        // Clears what the previous ad left behind, so an old click or reward cannot decide this
        // ad's outcome.
        CheckFocus = false;
        adRewarded_ = false;
        const Zorvanta* layer = Zorvanta::Instance();
        FirebaseManager::Instance().LogAdShowRequestedData(kFormat, static_cast<int>(placeHolderName),
                                                           layer ? layer->RVInter_subPlaceholder : "Default", "Admob");
        engine::Ref<AdmobRVInter> self(this);
        rewardedInterstitialAd->Show([self](platform::admob::Reward) {
            if (AdmobRVInter* m = self.get()) m->adRewarded_ = true;
        });
        return true;
    }
    Zorvanta::log("Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to Load Again.");
    // A refusal is told twice: by the `false` returned now and by the failure callback in the next
    // `Update`. Callers should act on just one of them.
    adFailed_ = true;
    invokeLoadCall_ = true;
    Report(Status::AdFailedToShow);
    return false;
}

void AdmobRVInter::Update() {
    if (adCompleted_) {
        adCompleted_ = false;
        // Dropping the other callback ensures that one show ends in either completion or failure,
        // not both.
        failed_ = nullptr;
        // The member is emptied before the call, so a callback that starts another show can store
        // new callbacks without having them wiped afterwards.
        if (auto completed = std::exchange(completed_, nullptr)) completed();
    }
    if (adFailed_) {
        adFailed_ = false;
        completed_ = nullptr;
        if (auto failed = std::exchange(failed_, nullptr)) failed();
    }
    if (invokeLoadCall_) {
        invokeLoadCall_ = false;
        // Each reload takes the growing delay, after a normal close as well: `retryAttempt` going
        // from 2 to 3 gives 8 s, and from 6 to 7 it stays at 64 s.
        retryDelay = NextRetryDelay(retryAttempt);
        Invoke("loadAdmobRVInter", static_cast<float>(retryDelay), [this] { loadAdmobRVInter(); });
    }
}
