/*
 * Forwards the layer's events to ByteBrew, mostly as an event name with a "key=value;" string.
 * Start initialises the service, tries the remote fetch and begins a per-frame watch that tells
 * the layer once the service is up. Ad events pass AdMirrorAllowed and then isByteBrewInitialized;
 * one that fails either check is dropped here, not queued. logLevelProgression records the level
 * number and type that ad and power-up events reuse, and CountPaidAd raises the ad totals that
 * logLevelProgression reports when a level ends.
 */
#include "services/ByteBrewHelper.h"

#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/device/Application.h"
#include "platform/analytics/ByteBrew.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "services/LayerClock.h"
#include "services/Zorvanta.h"

namespace bb = platform::bytebrew;

namespace {
// Awake leaves this empty when the layer is absent or has ByteBrew switched off, so code that
// calls Instance() must be ready for null.
struct HelperRun {
    engine::Ref<ByteBrewHelper> instance;
};
// The static sits inside the function, so it is built on first use and does not depend on the
// order in which other files' globals are constructed.
HelperRun& Run() {
    static engine::PerRun<HelperRun> run;
    return run.Get();
}
}  // namespace

ByteBrewHelper* ByteBrewHelper::Instance() { return Run().instance.get(); }

void ByteBrewHelper::Log(const std::string& msg) { engine::Debug::Log("Zorvanta BB:: " + msg); }

// A missing layer counts as disabled. The operation name goes into the log line, so a dropped call
// can be traced to the method that refused it.
bool ByteBrewHelper::Enabled(const char* operation) const {
    const Zorvanta* layer = Zorvanta::Instance();
    if (layer && layer->EnableByteBrew) return true;
    Log(std::string("Bytebrew is DISABLED from Zorvanta Prefab: ") + operation);
    return false;
}

void ByteBrewHelper::Awake() {
    const Zorvanta* layer = Zorvanta::Instance();
    // A second helper destroys its whole object and leaves the registered one untouched. The
    // return matters: without it the duplicate would go on to take over the instance.
    if (Run().instance && Run().instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    // With the service off, the object is neither registered nor carried across scene loads. Start
    // makes its own Enabled check, so it does not initialise the service either.
    if (!layer || !layer->EnableByteBrew) return;
    Run().instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void ByteBrewHelper::OnDestroy() {
    // A listener_ of 0 means none was registered, which is the case when the fetch never found the
    // service initialised.
    if (listener_) bb::ByteBrew::RemoveRemoteConfigsListener(listener_);
    // Only the registered helper clears the reference; a duplicate being destroyed must not
    // unregister the one that stays.
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void ByteBrewHelper::Start() {
    // Set before the Enabled check so that a level end logged before any LevelStart is timed from
    // here and not from the clock's epoch.
    LevelStartTime = LayerClock::Now();
    if (!Enabled("Start")) return;
    bb::ByteBrew::InitializeByteBrew();
    FetchRemote();
    WatchInitialised();
}

void ByteBrewHelper::WatchInitialised() {
    // The handle doubles as a guard: while one watch is polling, a further call does not start
    // another.
    if (!initWatch_) initWatch_ = StartCoroutine(InitWatch());
}

// The service reports its start only when asked, so the wrapper looks once a frame and tells the layer, whose
// buffered ad events wait for it.
engine::Coroutine ByteBrewHelper::InitWatch() {
    while (!bb::ByteBrew::IsByteBrewInitialized()) co_await engine::NextFrame{};
    // The handle is cleared before the layer is told, so anything the layer calls from there
    // already sees the watch as finished.
    initWatch_ = {};
    if (Zorvanta* layer = Zorvanta::Instance()) layer->OnAnalyticsServiceReady();
}

// With the service initialised, this registers the update listener once, asks for the values and
// ends the retry chain. Otherwise it schedules RetryFetch, which calls back here after its wait,
// so the two methods form the retry loop between them.
void ByteBrewHelper::FetchRemote() {
    if (bb::ByteBrew::IsByteBrewInitialized()) {
        Log("Fetching Byte Brew Remote Values");
        // Registered before LoadRemoteConfigs so that the update from this load finds a listener.
        // The check on listener_ keeps repeated fetches from stacking callbacks, which would run
        // customRemoteValuesMethod several times per update.
        if (!listener_) {
            // The callback holds a Ref and tests it on each call instead of capturing this,
            // because an update can arrive after the helper has gone.
            engine::Ref<ByteBrewHelper> self(this);
            listener_ = bb::ByteBrew::RemoteConfigsUpdated([self] {
                ByteBrewHelper* helper = self.get();
                if (!helper) return;
                Log("Byte Brew Update Started");
                if (helper->customRemoteValuesMethod) helper->customRemoteValuesMethod();
                else Log("Bytebrew Remote Values are not set.");
                Log("Byte Brew Update End");
            });
        }
        bb::ByteBrew::LoadRemoteConfigs();
        if (retry_) StopCoroutine(retry_);
        retry_ = {};
        return;
    }
    Log("Remote fetch failed. Retrying...");
    // The counter is tested before it is raised, so values 0 to 10 pass and it stands at 11 when
    // the chain stops. Being offline also ends the chain, without using up a try. A retry still
    // waiting is stopped first, so two never run side by side.
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable && retryCounter <= 10) {
        ++retryCounter;
        if (retry_) StopCoroutine(retry_);
        retry_ = StartCoroutine(RetryFetch());
    }
}

engine::Coroutine ByteBrewHelper::RetryFetch() {
    co_await engine::WaitForSeconds(3.0f);
    // Must come before FetchRemote, which stops whatever retry_ holds; with the handle still set,
    // this coroutine would be asking to stop itself while it runs.
    retry_ = {};
    FetchRemote();
}

// More than a query: when the service is not up, it asks for initialisation again and still
// returns false. The caller drops its current event, and a later one goes through once the service
// is ready.
bool ByteBrewHelper::isByteBrewInitialized() {
    if (bb::ByteBrew::IsByteBrewInitialized()) return true;
    bb::ByteBrew::InitializeByteBrew();
    return false;
}

void ByteBrewHelper::logEvent(const std::string& name) {
    if (!Enabled("logEvent")) return;
    bb::ByteBrew::NewCustomEvent(name);
}

void ByteBrewHelper::logCustomEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    if (!Enabled("logCustomEvent")) return;
    // Without a parameter name the value is ignored and the plain event is sent. With "coins" and
    // "5" the event carries "coins=5;", the same form that Params builds.
    if (parameter.empty()) bb::ByteBrew::NewCustomEvent(name);
    else bb::ByteBrew::NewCustomEvent(name, parameter + "=" + value + ";");
}

// Every pair ends in its own semicolon, the last one included, and an empty list gives an empty
// string.
std::string ByteBrewHelper::Params(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) out += key + "=" + value + ";";
    return out;
}

namespace {
// Falls back to day 0 when there is no layer, so the "CurrentDay" key is still present in the
// event.
std::string Day() {
    const Zorvanta* layer = Zorvanta::Instance();
    return std::to_string(layer ? layer->UserDayPlayingTheGame : 0);
}
// std::to_string writes six decimals, and the trailing zeros are then cut: 0.012500 becomes
// "0.0125". A whole number loses its point as well, so 3.000000 goes through "3." to "3", and zero
// ends as "0". Amounts that round to nothing at six decimals also come out as "0".
std::string Text(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

// Both the service switch and the revenue switch must be on, and this holds for every ad status,
// not just paid ones. The log line names the state of each: with the service on and revenue off it
// reads "Disabled False" for the first and "Disabled True" for the second.
bool ByteBrewHelper::AdMirrorAllowed(const char* blockedLine) {
    const Zorvanta* layer = Zorvanta::Instance();
    const bool enabled = layer && layer->EnableByteBrew;
    const bool revenue = FirebaseManager::Instance().SendRevDataToBB;
    if (enabled && revenue) return true;
    std::string line = blockedLine;
    line += std::string(" Either BB is Disabled ") + (enabled ? "False" : "True") + " or Rev Data to BB is Disabled " +
            (revenue ? "False" : "True");
    Log(line);
    return false;
}

// Called for paid ads only, so the totals count ads that were paid, not ads that were requested or
// loaded. Banners are tracked but add to neither total, because the level events report only
// interstitials and rewarded ads.
void ByteBrewHelper::CountPaidAd(Format format, const std::string& placement) {
    switch (format) {
        case Format::Interestitial:
            ++totalInterestitialAds;
            bb::ByteBrew::TrackAdEvent(bb::AdType::Interstitial, placement);
            break;
        case Format::RewardedVideo:
            ++totalRewardedVideoAds;
            bb::ByteBrew::TrackAdEvent(bb::AdType::Reward, placement);
            break;
        // Counts towards the rewarded total, but no TrackAdEvent is sent for this format.
        case Format::RewardedInterestitial: ++totalRewardedVideoAds; break;
        case Format::Banner: bb::ByteBrew::TrackAdEvent(bb::AdType::Banner, placement); break;
        default: break;
    }
}

void ByteBrewHelper::logAdmobData(Status status, Format format, const std::string& placement, const std::string& sub,
                                  const platform::admob::AdValue* value) {
    // A std::exception thrown while the event is built or sent ends as a log line here and does
    // not reach the ad code that made the call. The other logging methods with a try block do the
    // same.
    try {
        if (!AdMirrorAllowed("Cannot Log AdmobData to BB")) return;
        if (!isByteBrewInitialized()) {
            Zorvanta::log("Bytebrew has issues cannot log Event logAdmobData.");
            return;
        }
        const std::string level = std::to_string(currentLevelNumber);
        const char* formatName = FirebaseManager::ToString(format);
        if (status == Status::AdPaid) {
            // The AdMob value is in millionths of the currency unit, so 12500 becomes 0.0125.
            // Without a value the event still goes out, with revenue 0 and currency "N.A".
            const double units = value ? static_cast<double>(value->Value) / 1000000.0 : 0.0;
            bb::ByteBrew::NewCustomEvent(FirebaseManager::ToString(status),
                                         Params({{"Placeholder", placement},
                                                 {"SubPlaceholder", sub},
                                                 {"LevelNo", level},
                                                 {"AdPlatform", "Admob"},
                                                 {"Currency", value ? value->CurrencyCode : std::string("N.A")},
                                                 {"Revenue", Text(units)},
                                                 {"LevelType", currentLevelType},
                                                 {"AdFormat", formatName},
                                                 {"CurrentDay", Day()}}));
            CountPaidAd(format, placement);
        } else {
            bb::ByteBrew::NewCustomEvent(FirebaseManager::ToString(status), Params({{"Placeholder", placement},
                                                                                    {"SubPlaceholder", sub},
                                                                                    {"LevelNo", level},
                                                                                    {"LevelType", currentLevelType},
                                                                                    {"AdFormat", formatName}}));
        }
        Log(std::string("Admob Data Log Successful for ByteBrew for AdStatus ") + FirebaseManager::ToString(status) +
            ": Placeholder: " + placement + ": SubPlaceholder: " + sub);
    } catch (const std::exception& e) {
        Log(std::string("Error in BB logAdmobData ") + e.what());
    }
}

void ByteBrewHelper::logMaxAdData(Status status, Format format, const std::string& placement, const std::string& sub,
                                  const platform::max::AdInfo* info) {
    try {
        if (!AdMirrorAllowed("Cannot Log MaxData to BB")) return;
        if (!isByteBrewInitialized()) {
            Zorvanta::log("ByteBrew has issues cannot log Event logMaxAdData.");
            return;
        }
        const std::string level = std::to_string(currentLevelNumber);
        const char* formatName = FirebaseManager::ToString(format);
        // These statuses have no served ad to describe, so info is not read and may be null. Their
        // event carries no placement, network or revenue.
        if (status == Status::AdRequest || status == Status::AdFailedToShow || status == Status::AdFailedToShowIsNull) {
            bb::ByteBrew::NewCustomEvent(FirebaseManager::ToString(status), Params({{"LevelNo", level},
                                                                                    {"AdPlatform", "Max"},
                                                                                    {"Currency", "USD"},
                                                                                    {"LevelType", currentLevelType},
                                                                                    {"AdFormat", formatName}}));
        } else {
            // Every other status reads the network, ad unit and revenue from info, so a null
            // pointer has to stop here, before the event is built.
            if (!info) {
                Log("Critical Issue Found, Max Data is Null and AdStatus is not Requesting. Check Integration.");
                return;
            }
            bb::ByteBrew::NewCustomEvent(FirebaseManager::ToString(status), Params({{"Placeholder", placement},
                                                                                    {"SubPlaceholder", sub},
                                                                                    {"LevelNo", level},
                                                                                    {"AdSource", info->NetworkName},
                                                                                    {"AdPlatform", "Max"},
                                                                                    {"AdUnitName", info->AdUnitIdentifier},
                                                                                    {"Currency", "USD"},
                                                                                    {"Revenue", Text(info->Revenue)},
                                                                                    {"LevelType", currentLevelType},
                                                                                    {"AdFormat", formatName},
                                                                                    {"CurrentDay", Day()}}));
            // Revenue goes out with each status that reaches this branch, but only AdPaid raises
            // the totals, so the other statuses of the same ad do not add to them.
            if (status == Status::AdPaid) CountPaidAd(format, placement);
        }
        Log(std::string("Max Data Log Successful for ByteBrew for AdStatus ") + FirebaseManager::ToString(status) +
            ": Placeholder: " + placement + ": SubPlaceholder: " + sub);
    } catch (const std::exception& e) {
        Log(std::string("Error in BB logMaxAdData ") + e.what());
    }
}

void ByteBrewHelper::LogAdShowRequestedData(Format format, const std::string& placement, const std::string& sub,
                                            const std::string& platform) {
    try {
        if (!AdMirrorAllowed("Cannot Log AdmobData to BB")) return;
        if (!isByteBrewInitialized()) return;
        bb::ByteBrew::NewCustomEvent("ShowAdRequested", Params({{"Placeholder", placement},
                                                                {"LevelNo", std::to_string(currentLevelNumber)},
                                                                {"AdPlatform", platform},
                                                                {"LevelType", currentLevelType},
                                                                {"CurrentDay", Day()},
                                                                {"AdFormat", FirebaseManager::ToString(format)}}));
        Log(std::string("LogShowAdRequestedData Log Successful for ByteBrew for AdStatus ShowAdRequested: Placeholder: ") +
            placement + ": SubPlaceholder: " + sub);
    } catch (const std::exception& e) {
        Log(std::string("Error in BB LogAdShowRequestedData ") + e.what());
    }
}

void ByteBrewHelper::logLevelProgression(FirebaseManager::LevelStatus status, FirebaseManager::LevelType type,
                                         int number, FirebaseManager::LevelFailReason reason) {
    using LS = FirebaseManager::LevelStatus;
    if (!Enabled("logLevelProgression")) return;
    try {
        // Stored before the readiness check, so later ad and power-up events carry this level even
        // if its own event is dropped.
        currentLevelNumber = number;
        currentLevelStatus = FirebaseManager::ToString(status);
        currentLevelType = FirebaseManager::ToString(type);
        if (!isByteBrewInitialized()) {
            Zorvanta::log("ByteBrew has issues cannot log Event logLevelProgression.");
            return;
        }
        const std::string level = std::to_string(number);
        const std::string stage = level;
        if (status == LS::LevelStart) {
            LevelStartTime = LayerClock::Now();
            // The totals restart with the level, so InterWatched and RVWatched at its end cover
            // this attempt alone.
            totalInterestitialAds = totalRewardedVideoAds = 0;
            bb::ByteBrew::NewCustomEvent("LevelStart", Params({{"LevelNo", level}, {"LevelType", currentLevelType}, {"CurrentDay", Day()}}));
            bb::ByteBrew::NewProgressionEvent(bb::ProgressionType::Started, currentLevelType, stage);
            return;
        }
        // The cast cuts off the fraction: 61.9 seconds is reported as "61".
        const auto taken = std::chrono::duration_cast<std::chrono::seconds>(LayerClock::Now() - LevelStartTime).count();
        std::vector<std::pair<std::string, std::string>> params{{"LevelNo", level},
                                                                {"LevelType", currentLevelType},
                                                                {"TimeTaken", std::to_string(taken)},
                                                                {"InterWatched", std::to_string(totalInterestitialAds)},
                                                                {"RVWatched", std::to_string(totalRewardedVideoAds)}};
        // Added only for a failure and before CurrentDay, so the day stays the last key in every
        // level event.
        if (status == LS::LevelFailed) params.emplace_back("FailReason", FirebaseManager::ToString(reason));
        params.emplace_back("CurrentDay", Day());
        bb::ByteBrew::NewCustomEvent(currentLevelStatus, Params(params));
        // Completion and failure also send a progression event that pairs with the Started one
        // through the same type and stage. Any other status sends only the custom event above.
        if (status == LS::LevelComplete) bb::ByteBrew::NewProgressionEvent(bb::ProgressionType::Completed, currentLevelType, stage);
        if (status == LS::LevelFailed) bb::ByteBrew::NewProgressionEvent(bb::ProgressionType::Failed, currentLevelType, stage);
    } catch (const std::exception& e) {
        Log(std::string("Error in BB logLevelProgression ") + e.what());
    }
}

void ByteBrewHelper::logPowerUpUsage(FirebaseManager::PowerUpNames standard, const std::string& gameName) {
    if (!Enabled("logPowerUpUsage")) return;
    try {
        if (!isByteBrewInitialized()) {
            Zorvanta::log("Bytebrew has issues cannot log Event PowerUp.");
            return;
        }
        // The level comes from the last logLevelProgression call; before the first one it is -1
        // with type "Default".
        bb::ByteBrew::NewCustomEvent("PowerUpUsed", Params({{"StandardPowerUpName", FirebaseManager::ToString(standard)},
                                                            {"LevelNo", std::to_string(currentLevelNumber)},
                                                            {"LevelType", currentLevelType},
                                                            {"GamePowerUpName", gameName},
                                                            {"CurrentDay", Day()}}));
    } catch (const std::exception& e) {
        Log(std::string("Error in BB logPowerUpUsage ") + e.what());
    }
}
