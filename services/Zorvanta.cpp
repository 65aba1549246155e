/*
 * Starts the ads layer and keeps one registered instance across scene loads. Start resets the play
 * state, begins a held load of the main menu, starts the session coroutine and then marks ad
 * set-up done within the same call. At the end of the frame the coroutine counts the session and
 * the play day, then asks for consent, or goes straight on when offline. These paths hand over by
 * raising StartFirebaseInitialization, which Update consumes. The consent reply and a five-second
 * timer race, and whichever comes first shuts out the other.
 */
#include "services/Zorvanta.h"

#include <cstdio>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/math/Saturate.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/bridge/AndroidBridge.h"
#include "platform/consent/ConsentInformation.h"
#include "services/FirebaseManager.h"
#include "services/GooglePlayReviewManager.h"
#include "services/LayerClock.h"
#include "services/PlaceholderReader.h"

namespace {

struct LayerRun {
    engine::Ref<Zorvanta> instance;
};

LayerRun& Run() {
    static engine::PerRun<LayerRun> run;
    return run.Get();
}

// localtime_r fills the caller's own tm instead of the static buffer that localtime shares.
std::tm LocalTm(Zorvanta::Clock::time_point t) {
    const std::time_t tt = Zorvanta::Clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return tm;
}

// Reads "YYYY-MM-DDTHH:MM:SS" (a space for the T is accepted) or the old "M/d/yyyy h:mm:ss AM" form.
std::optional<std::tm> ParseStoredDate(const std::string& text) {
    std::tm tm{};
    int y, mo, d, h, mi, s;
    char sep = 0;
    int consumed = 0;
    // Seven conversions must succeed, as %n is not counted; the separator is read through %c so
    // that it can be checked afterwards. A date without a time stops at three and falls to the
    // other form.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &consumed) == 7 &&
        (sep == 'T' || sep == ' ')) {
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
    } else {
        char ampm[3] = {0, 0, 0};
        // Widths bound every field: an unbounded %d overflows on a long run of digits.
        if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %2s", &mo, &d, &y, &h, &mi, &s, ampm) != 7)
            return std::nullopt;
        const std::string half(ampm);
        // The hour must be 1 to 12 before it is converted: 12 AM becomes 0, 12 PM stays 12 and 3
        // PM becomes 15.
        if ((half != "AM" && half != "PM") || h < 1 || h > 12) return std::nullopt;
        if (half == "AM" && h == 12) h = 0;
        if (half == "PM" && h != 12) h += 12;
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
    }
    // Both forms pass this range check because mktime would quietly roll bad fields over, turning
    // month 13 into January of the next year. Second 60 is admitted as a leap second.
    if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 60 || tm.tm_year < 0)
        return std::nullopt;
    // -1 lets mktime work out whether daylight saving applied on that date; the zeroed tm would
    // claim it did not.
    tm.tm_isdst = -1;
    return tm;
}

}  // namespace

Zorvanta* Zorvanta::Instance() {
    auto& run = Run();
    if (!run.instance) {
        if (Zorvanta* found = engine::FindObjectOfType<Zorvanta>()) {
            run.instance = found;
            engine::DontDestroyOnLoad(&found->gameObject());
        }
    }
    return run.instance.get();
}

// With no registered layer there is no switch to consult, so the message is written. With the
// switch off, the first call writes one notice and clears logOnce, and later messages are dropped.
void Zorvanta::log(const std::string& msg) {
    Zorvanta* layer = Run().instance.get();
    if (!layer || layer->EnableLogs) {
        engine::Debug::Log("Zorvanta: " + msg);
        return;
    }
    if (layer->logOnce) {
        layer->logOnce = false;
        engine::Debug::Log("Zorvanta: All Logs are Disabled");
    }
}

void Zorvanta::LogException(const std::string& exception, const std::string& msg) {
    if (!msg.empty()) log("Exception Helper Message: " + msg);
    if (!exception.empty()) log("Exception: " + exception);
}

void Zorvanta::_ShowAndroidToastMessage(const std::string& message) { platform::android::AndroidBridge::ShowToast(message); }

std::string Zorvanta::FormatLocalIso(Clock::time_point t) {
    const std::tm tm = LocalTm(t);
    std::ostringstream out;
    out << std::put_time(&tm, "%Y-%m-%dT%H:%M:%S");
    return out.str();
}

// The stored text is taken as local time, matching FormatLocalIso. 36 hours is 129600 / 86400 =
// 1.5 before the cast to int. A stored date ahead of the clock can give a negative result, which
// CountDays raises to 0.
std::optional<int> Zorvanta::DaysSince(const std::string& stored, Clock::time_point now) {
    auto tm = ParseStoredDate(stored);
    if (!tm) return std::nullopt;
    const std::time_t first = std::mktime(&*tm);
    if (first == static_cast<std::time_t>(-1)) return std::nullopt;
    const double seconds = std::difftime(Clock::to_time_t(now), first);
    return engine::math::SaturatingCast<int>(seconds / 86400.0);
}

// Instance() may have registered a layer already, and then this does nothing. Otherwise the first
// layer found is registered, which need not be this one.
void Zorvanta::Awake() {
    auto& run = Run();
    if (!run.instance) {
        Zorvanta* first = engine::FindObjectOfType<Zorvanta>();
        run.instance = first ? first : this;
        engine::DontDestroyOnLoad(&run.instance->gameObject());
    }
}

void Zorvanta::OnEnable() {}

void Zorvanta::OnDisable() { sceneLoadedSubscription_.Reset(); }

void Zorvanta::OnDestroy() {
    // Only the registered layer clears the entry, so destroying a duplicate leaves the
    // registration in place.
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void Zorvanta::Start() {
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
    if (SceneSwitchasyncOperation) {
        log("SceneSwitchasyncOperation is Not Null.");
    } else {
        SceneSwitchasyncOperation = engine::SceneManager::LoadSceneAsync(MainMenuSceneName);
        // The menu loads in the background but is not entered until allowSceneActivation is set to
        // true.
        if (SceneSwitchasyncOperation) SceneSwitchasyncOperation->allowSceneActivation = false;
        log("Call sent to Load Main Menu Scene.");
    }
    SDKStartTime = LayerClock::Now();
    PlaceholderReader::Instance().getfromFile();
    log("Start Method Called.");
    previousOnedayAdRevenueCache = engine::PlayerPrefs::GetFloat("userLevelLTV", 0.0f);
    userLevelLTV = previousOnedayAdRevenueCache;

    currentActiveSceneName = SplashSceneName;
    // The handler holds a Ref and looks it up on each scene load, so it does not rely on a raw
    // pointer to a layer that may be gone.
    engine::Ref<Zorvanta> self(this);
    sceneLoadedSubscription_ = engine::SceneManager::sceneLoaded.Subscribe([self](engine::Scene, engine::LoadSceneMode) {
        if (Zorvanta* layer = self.get()) layer->currentActiveSceneName = engine::SceneManager::GetActiveScene().name();
    });

    // These assignments override the header defaults and any scene values: DoubleBannerAds, for
    // one, is declared true but runs as false. They must come before initZorvanta, which sets the
    // two SDK flags to true.
    DoubleBannerAds = false;
    AdShowingAtTheMoment = false;
    EnableQualityControl = true;
    adTimerInter = 20;
    UserReviewLevelNo = 3;
    lastAdShownTime = LayerClock::Now();
    enableFirebaseLogs = true;
    AdsSDKInitialized = false;
    bannerCalledBeforeInit = bannerHideCallSent = bigBannerHideCallSent = bannerBeingShown = BigbannerBeingShown = false;
    maxWaitToShowOpenAd = 10.0f;
    isTestModeEnabled = false;
    OpenAdCheck_BannerBeingShown = OpenAdCheck_BigBannerBeingShown = false;
    EnableForceUpdate = true;
    SDKInitCallSent = false;

    // The routine waits for the end of the frame before it does any work, so initZorvanta below
    // has finished by then.
    StartCoroutine(SessionRoutine());
    initZorvanta();
}

void Zorvanta::initZorvanta() {
    if (runOnce) return;
    engine::Debug::Log("SDK VERSION: " + sdkVersion);
    DefaultAdmobBannerPosition = platform::admob::AdPosition::Bottom;
    DefaultMaxBannerPosition = platform::max::BannerPosition::BottomCenter;
    DefaultAdmobBannerSize = platform::admob::AdSize::Banner();
    initAdsSDKs();
}

void Zorvanta::initAdsSDKs() {
    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    if (EnableQualityControl) {
        platform::android::AndroidBridge::CallStatic("QualityControl", "create");
        platform::android::AndroidBridge::CallStatic("QualityControl", "start");
        log("QC Started");
    }
    if (android) GooglePlayReviewManager::loadData();
    // Set here rather than in initZorvanta, whose guard then turns a repeated call into a no-op.
    runOnce = true;
    FirebaseManager::Instance().LogEventWithStringValueParameter("SDKInfo", "Version", sdkVersion);
    if (!EnableForceUpdate) {
        log("App Update is Disabled.");
    } else if (android && !FirebaseManager::Instance().isQualityPoor()) {
        CheckForUpdate();
    }
    // Both flags are raised before the callback, so code run from it already finds the SDK
    // initialised and is not turned away by RefuseBeforeSetUp.
    SDKInitCallSent = true;
    AdsSDKInitialized = true;
    if (SDKInitSuccessCallback) SDKInitSuccessCallback();
}

engine::Coroutine Zorvanta::SessionRoutine() {
    co_await engine::WaitForEndOfFrame();
    CountSession();
    CountDays();
    if (checkForInternetOnly()) {
        StartConsent();
        consentFailSafe_ = StartCoroutine(ConsentFailSafe());
    } else {
        // Offline there is no consent request and no timer, so the Firebase start is requested
        // directly.
        StartFirebaseInitialization = true;
    }
}

void Zorvanta::CountSession() {
    // A missing key falls back to the field's value, 0 by default, making the first session 1; a
    // stored 4 becomes 5.
    const int stored = engine::PlayerPrefs::GetInt("SDKsessionNumber", SDKsessionNumber);
    // The count must never go backwards: at the top it stays there.
    SDKsessionNumber = engine::math::SaturatingAdd(stored, 1);
    if (SDKsessionNumber == stored) log("Session count is at its limit; it stays at " + std::to_string(stored));
    engine::PlayerPrefs::SetInt("SDKsessionNumber", SDKsessionNumber);
    log("User Session No is " + std::to_string(SDKsessionNumber));
}

// A readable first date is never rewritten, so the count keeps running from the same day. A
// missing or unreadable one is set to now and gives day 0.
void Zorvanta::CountDays() {
    const auto now = LayerClock::Now();
    int days = 0;
    if (engine::PlayerPrefs::HasKey("FirstSessionDate")) {
        const std::string stored = engine::PlayerPrefs::GetString("FirstSessionDate");
        if (auto counted = DaysSince(stored, now)) {
            days = std::max(0, *counted);
            log("User Play Day is " + std::to_string(days));
        } else {
            log("Exception in Day Calculation : unreadable FirstSessionDate \"" + stored + "\"; counting from now");
            engine::PlayerPrefs::SetString("FirstSessionDate", FormatLocalIso(now));
        }
    } else {
        engine::PlayerPrefs::SetString("FirstSessionDate", FormatLocalIso(now));
        log("User Play Day is 0");
    }
    UserDayPlayingTheGame = days;
}

void Zorvanta::StartConsent() {
    log("Consent Started.");
    platform::consent::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = isChildDirected;
    engine::Ref<Zorvanta> self(this);
    platform::consent::ConsentInformation::Update(request, [self](std::optional<platform::consent::FormError> error) {
        Zorvanta* layer = self.get();
        if (!layer) return;
        log("OnConsentInfoUpdated");
        // A reply at 6 s finds the timer already applied and stops here, so no form opens after
        // the start has gone ahead. A reply at 2 s cancels the timer, and the start then waits for
        // the form's own callback.
        if (layer->ConsentFailSafeApplied) return;
        if (layer->consentFailSafe_) {
            layer->StopCoroutine(layer->consentFailSafe_);
            layer->consentFailSafe_ = {};
        }
        if (error) {
            log("Error in OnConsentInfoUpdated " + error->message);
            layer->StartFirebaseInitialization = true;
            return;
        }
        platform::consent::ConsentForm::LoadAndShowConsentFormIfRequired(
            [self](std::optional<platform::consent::FormError> formError) {
                Zorvanta* l = self.get();
                if (!l) return;
                log("LoadAndShowConsentFormIfRequired");
                // A form error is logged but does not hold back the Firebase start.
                if (formError) engine::Debug::LogError(formError->message);
                l->StartFirebaseInitialization = true;
            });
    });
}

engine::Coroutine Zorvanta::ConsentFailSafe() {
    co_await engine::WaitForSeconds(5.0f);
    StartFirebaseInitialization = true;
    ConsentFailSafeApplied = true;
    log("Consent Fail Safe Applied.");
    // Clearing the handle makes consentFailSafeRunning() report false once the timer has fired.
    consentFailSafe_ = {};
}

void Zorvanta::Update() {
    UpdateAds();
    if (flg_openGoogleReviewDialog) {
        // Each flag is cleared before its call, so a request raised during the call is kept for
        // the next frame. Several requests raised between two frames lead to one call.
        flg_openGoogleReviewDialog = false;
        GooglePlayReviewManager::ShowRateUsDialog();
    }
    if (StartFirebaseInitialization) {
        StartFirebaseInitialization = false;
        FirebaseManager::Instance().InitializeFirebase(false);
    }
}

void Zorvanta::ATTStatusRecieved(int status) {
    // Status 100 alone leaves the Firebase request unraised.
    if (status != 100) StartFirebaseInitialization = true;
    log("ByeBrew Initiated...");
}

// True means refused: the failure path has already run here, so the caller must stop without
// running it again. Either flag is enough to let a request through.
bool Zorvanta::RefuseBeforeSetUp(const std::string& request, const std::function<void()>& failurePath) {
    if (AdsSDKInitialized || SDKInitCallSent) return false;
    log("!!!!SDK is not Initialized. Make sure you have called init funtion.!!! Refused: " + request);
    if (failurePath) failurePath();
    return true;
}
