/*
 * Brings Firebase up and spreads the remote values through the ad layer. InitializeFirebase runs a
 * chain of callbacks: dependency check, defaults, fetch, activation, then ApplyRemoteValues and
 * ParseThresholds. FirebaseOkToUse turns true once the defaults are set, and the event loggers and
 * GetRemote calls test it. When the device is offline or the dependencies fail, the chain stops
 * early but open-ad logic still starts if a layer exists. Hooks given to
 * setFirebaseRemoteValuesGameLogicFN should be in place before the chain starts.
 */
#include "services/FirebaseManager.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/device/Application.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "platform/ads/MaxSdk.h"
#include "platform/ads/MobileAds.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "services/AdmobBanners.h"
#include "services/ByteBrewHelper.h"
#include "services/GooglePlayReviewManager.h"
#include "services/OpenAdsManager.h"
#include "services/PlaceholderReader.h"
#include "services/QualityAdjuster.h"
#include "services/Zorvanta.h"

namespace fb = platform::firebase;

namespace {
const char* Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

FirebaseManager& FirebaseManager::Instance() {
    static engine::PerRun<FirebaseManager> manager;
    FirebaseManager& m = manager.Get();
    return m;
}

// All or nothing: the result is a full set of five thresholds or none. Text with comments, a
// missing "ltvjson" object, or one absent or non-numeric threshold gives nullopt.
std::optional<FirebaseManager::RootObject> FirebaseManager::ParseLtv(const std::string& text) {
    const auto doc = engine::json::ParseDocument(text, /*allowComments=*/false).document;
    if (!doc.is_object() || !doc.contains("ltvjson") || !doc["ltvjson"].is_object()) return std::nullopt;
    const auto& ltv = doc["ltvjson"];
    RootObject root;
    bool complete = true;
    // A bad key only clears `complete`; the remaining keys are still read, and the check after the
    // last one rejects the partial record.
    auto read = [&](const char* key, float& out) {
        if (ltv.contains(key) && ltv[key].is_number()) out = ltv[key].get<float>();
        else complete = false;
    };
    read("AdLTV_OneDay_Top10Percent", root.ltvjson.AdLTV_OneDay_Top10Percent);
    read("AdLTV_OneDay_Top20Percent", root.ltvjson.AdLTV_OneDay_Top20Percent);
    read("AdLTV_OneDay_Top30Percent", root.ltvjson.AdLTV_OneDay_Top30Percent);
    read("AdLTV_OneDay_Top40Percent", root.ltvjson.AdLTV_OneDay_Top40Percent);
    read("AdLTV_OneDay_Top50Percent", root.ltvjson.AdLTV_OneDay_Top50Percent);
    if (!complete) return std::nullopt;
    return root;
}

// Runs once on the text present at start and again after the remote text has replaced it.
// Unreadable text changes neither ltvData nor the five LtvDay1 fields, so a bad remote value
// leaves the earlier thresholds in force.
void FirebaseManager::ParseThresholds() {
    auto parsed = ParseLtv(LTVjson);
    if (!parsed) {
        Zorvanta::log("LTV thresholds text is unreadable; keeping the current thresholds.");
        return;
    }
    ltvData = parsed;
    const LTVData& ltv = parsed->ltvjson;
    LtvDay1Top10 = ltv.AdLTV_OneDay_Top10Percent;
    LtvDay1Top20 = ltv.AdLTV_OneDay_Top20Percent;
    LtvDay1Top30 = ltv.AdLTV_OneDay_Top30Percent;
    LtvDay1Top40 = ltv.AdLTV_OneDay_Top40Percent;
    LtvDay1Top50 = ltv.AdLTV_OneDay_Top50Percent;
}

// `WasInternetOff` marks a start made after the connection had been missing; it is carried through
// the callbacks and matters only at the end of the chain.
void FirebaseManager::InitializeFirebase(bool WasInternetOff) {
    // Done before the connection check so that an offline run has thresholds too.
    ParseThresholds();
    // A missing resource gives empty text, which then becomes the AdsConfig default.
    AdsJson = engine::Resources::LoadText(PlaceholderReader::Instance().jsonFileName).value_or("");
    Zorvanta* layer = Zorvanta::Instance();
    // Without a layer the engine's own reachability state decides.
    const bool online = layer ? layer->checkForInternetOnly()
                              : engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    // No Firebase step runs offline, so FirebaseOkToUse is not set here; ads must not wait for a
    // fetch that will not come.
    if (!online) {
        if (layer) layer->StartOpenAdLogic("Call from Default");
        return;
    }
    if (canCallStartUpScene && layer) layer->StartRemoteFailSafe();
    fb::FirebaseApp::CheckAndFixDependenciesAsync([this, WasInternetOff](fb::DependencyStatus status) {
        if (status != fb::DependencyStatus::Available) {
            Zorvanta::log(std::string("Could not resolve all Firebase dependencies: ") + fb::ToString(status));
            if (Zorvanta* l = Zorvanta::Instance()) l->StartOpenAdLogic("Call from Default");
            return;
        }
        // These keys must match the ones ApplyRemoteValues reads. The hook receives the map by
        // reference and can add or replace entries before they are set.
        defaults = {{"LTVjson_Android", LTVjson}, {"AdsConfig", AdsJson}};
        if (customRemoteValuesFuntion) customRemoteValuesFuntion(defaults);
        Zorvanta::log("Custom Default Values Set.");
        auto& config = fb::FirebaseRemoteConfig::DefaultInstance();
        config.SetDefaultsAsync(defaults, [this, WasInternetOff] {
            // True before the fetch ends, so a GetRemote call made between here and activation
            // does not yet see newly fetched values.
            FirebaseOkToUse = true;
            Zorvanta::log("Firebase is ready");
            auto& rc = fb::FirebaseRemoteConfig::DefaultInstance();
            // Fetched values up to 12 hours old (43200 s) count as fresh and are reused. The
            // success flag is ignored, so after a failed fetch the steps below run with the values
            // Remote Config already has.
            rc.FetchAsync(12.0 * 3600.0, [this, WasInternetOff](bool) {
                fb::FirebaseRemoteConfig::DefaultInstance().ActivateAsync([this, WasInternetOff](bool) {
                    ApplyRemoteValues();
                    // Must follow ApplyRemoteValues, which is what puts the remote text into
                    // LTVjson.
                    ParseThresholds();
                    if (WasInternetOff)
                        if (OpenAdsManager* openAds = OpenAdsManager::Instance()) openAds->InitSDKManually = true;
                });
            });
        });
    });
}

// Runs after activation and hands the values on. The order matters: placement text first, then the
// game's hook, the log line, test ids and quality, with the open-ad logic last so that it starts
// with all of these settled.
void FirebaseManager::ApplyRemoteValues() {
    ++remoteApplications;
    auto& rc = fb::FirebaseRemoteConfig::DefaultInstance();
    auto& reader = PlaceholderReader::Instance();
    AdsJson = rc.GetValue("AdsConfig").StringValue;
    // Text of 50 characters or fewer, such as an empty value or "{}", is taken as no
    // configuration, and the reader is not given it.
    if (AdsJson.size() > 50) reader.setRemoteJson(AdsJson);
    reader.CopySwitches(true);
    LTVjson = rc.GetValue("LTVjson_Android").StringValue;
    Zorvanta* layer = Zorvanta::Instance();
    if (layer) layer->setEnableNoInternetCheck(layer->getEnableNoInternetCheck());
    engine::PlayerPrefs::Save();
    // Called once the values are active, so the game's hook can read its own keys through the
    // GetRemote methods.
    if (setGameLogicRemoteValuesFuntion) setGameLogicRemoteValuesFuntion();
    LogApplied();
    // Swaps all six AdMob ids for Google's test units; this has to happen before StartOpenAdLogic
    // below can use them.
    if (layer && layer->isTestModeEnabled) {
        const platform::AdUnitIds test = platform::admob::TestUnitIds();
        layer->AdmobBannerID = test.banner;
        layer->AdmobBigBannerID = test.mediumRectangle;
        layer->AdmobOpenAdID = test.openAd;
        layer->AdmobInterID = test.interstitial;
        layer->AdmobRVideoID = test.rewarded;
        layer->AdmobRVInterID = test.rewardedInterstitial;
    }
    if (QualityAdjuster::EnableQualityAdjuster()) {
        if (QualityAdjuster* adjuster = QualityAdjuster::Instance()) {
            // A failure while adjusting quality is only logged, because the open-ad start further
            // down must still happen.
            try {
                adjuster->AdjustQualitySettings("FirebaseManager");
                Zorvanta::log("Quality Adjuster has Started.");
            } catch (const std::exception& e) {
                Zorvanta::log(std::string("Error in Setting Quality : ") + e.what());
            }
        } else {
            Zorvanta::log("Quality Adjuster Instance is Null.");
        }
    } else {
        Zorvanta::log("Quality Adjuster is Disabled.");
    }
    // The normal end of the chain; the offline and failed-dependency exits in InitializeFirebase
    // make the same StartOpenAdLogic call themselves.
    if (layer) {
        layer->LogGameStartTimeOfTheDay();
        layer->StartOpenAdLogic("Call from Default");
    }
}

// Writes the applied switches as a single log line for support. Without a layer nothing is
// written; without an open-ads manager its two switches print as False.
void FirebaseManager::LogApplied() const {
    Zorvanta* layer = Zorvanta::Instance();
    if (!layer) return;
    const OpenAdsManager* openAds = OpenAdsManager::Instance();
    std::ostringstream s;
    s << "FirebaseFetchData RM :Complete: EnableLogs:" << Bool(layer->EnableLogs) << " TestMode:" << Bool(layer->isTestModeEnabled)
      << " MoreBanner: " << Bool(layer->DoubleBannerAds) << " QC: " << Bool(layer->EnableQualityControl)
      << " AdTimer: " << layer->adTimerInter << "S enableFirebaseLogs:" << Bool(layer->enableFirebaseLogs)
      << " maxWaitToShowOpenAd:" << layer->maxWaitToShowOpenAd << " EnableReview:" << Bool(GooglePlayReviewManager::EnableInAppReview())
      << " UserReviewLevelNo:" << layer->UserReviewLevelNo << " ForceUpdate:" << Bool(layer->EnableForceUpdate)
      << " EnableNoInternetCheck:" << Bool(layer->getEnableNoInternetCheck()) << " logAdRequests:" << Bool(logAdRequests)
      << " logBannerAdData:" << Bool(logBannerAdData) << " EnableAdBreak:" << Bool(layer->EnableAdBreak)
      << " AdBreakTimer:" << layer->AdBreakTimer << " ByPassDialog:" << Bool(layer->byPassCutomRateUsDialog)
      << " LogExEventstraAf:" << Bool(layer->LogAFExtraEvents) << " RDType:" << GooglePlayReviewManager::ReviewDialogType()
      << " ExpBanner:" << Bool(AdmobBanners::AreExpandableBanner())
      << " PreloadOA:" << Bool(openAds && openAds->preLoadOpenAd)
      << " InterOnResume:" << Bool(openAds && openAds->ShowInterestitialOnResume)
      << " OAMaxWaitTime:" << layer->maxWaitToShowOpenAd << " Adjuster:" << Bool(QualityAdjuster::EnableQualityAdjuster())
      << " AdjusterKeepCheckinfg:" << Bool(QualityAdjuster::KeepCheckingQuality())
      << " ChangeResolution:" << Bool(QualityAdjuster::ChangeResolution()) << " DisableSDK:" << Bool(DisableSDKOnLowMemory)
      << " SendRevDataToBB:" << Bool(SendRevDataToBB) << " ShowAdmobOnMaxFailOver:" << Bool(layer->ShowAdmobOnMaxFailOver)
      << " EnableNativeAdsRevenuePostBack:" << Bool(EnableNativeAdsRevenuePostBack)
      << " SamplingEnabled:" << Bool(layer->SamplingEnabled);
    Zorvanta::log(s.str());
}

// Poor needs three things at once: the adjuster enabled, DisableSDKOnLowMemory set and the current
// level Poor. It is worked out anew on each call, so a change of level or switch takes effect at
// the next event.
bool FirebaseManager::isQualityPoor() const {
    const bool poor = QualityAdjuster::EnableQualityAdjuster() && DisableSDKOnLowMemory &&
                      QualityAdjuster::CurrentQuality() == QualityAdjuster::DeviceQualityLevel::Poor;
    if (poor) Zorvanta::log("Device Quality Poor : SDK Working Stopped.");
    return poor;
}

// Needs a placement entry, a layer, ShowOnLaunch and a high enough session number. With
// LaunchOpenAdSessionNumber at 3, sessions 1 and 2 give false and session 3 onwards gives true.
// The refusal log names session numbers whichever condition failed.
bool FirebaseManager::shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const {
    const auto entry = PlaceholderReader::Instance().getPlceHolderObj(PlaceholderReader::Instance().OpenAdPlaceHolder);
    const Zorvanta* layer = Zorvanta::Instance();
    if (entry && layer && layer->SDKsessionNumber >= entry->OpenAd.LaunchOpenAdSessionNumber && entry->OpenAd.ShowOnLaunch) {
        Zorvanta::log("Session Check Matched for OpenAds. Should Show OpenAds.");
        return true;
    }
    Zorvanta::log("OpenAds are Disabled because of Session Numbers.");
    return false;
}

// ByteBrew gets the event even while Firebase is not ready; the Firebase copy is then dropped, not
// queued. The layer's custom-event switch is not consulted here.
void FirebaseManager::logEvent(const std::string& eventName) {
    if (isQualityPoor()) return;
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance()) bb->logEvent(eventName);
    if (!FirebaseOkToUse) {
        Zorvanta::log("[Firebase] Firebase is not ready for analytics logging.");
        return;
    }
    fb::FirebaseAnalytics::LogEvent(eventName);
    Zorvanta::log("[Firebase] Event Logged: " + eventName);
}

void FirebaseManager::logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                                    int value) {
    if (isQualityPoor()) return;
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance()) bb->logCustomEvent(eventName, parameterName, std::to_string(value));
    if (!FirebaseOkToUse) {
        Zorvanta::log("[Firebase] Firebase is not ready for analytics logging.");
        return;
    }
    // An empty parameter name cannot label a value, so Firebase gets the bare event.
    if (parameterName.empty()) {
        fb::FirebaseAnalytics::LogEvent(eventName);
        Zorvanta::log("[Firebase] Event Logged (without parameters): " + eventName);
        return;
    }
    fb::FirebaseAnalytics::LogEvent(eventName, {{parameterName, value}});
    Zorvanta::log("[Firebase] Parameterized Event Logged: " + eventName + " | " + parameterName + " = " + std::to_string(value));
}

void FirebaseManager::LogEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                                       const std::string& value) {
    if (isQualityPoor()) return;
    if (ByteBrewHelper* bb = ByteBrewHelper::Instance()) bb->logCustomEvent(eventName, parameterName, value);
    if (!FirebaseOkToUse) {
        Zorvanta::log("[Firebase] Firebase is not ready for analytics logging.");
        return;
    }
    // Here an empty value also drops the parameter, unlike the int form, where 0 is still sent.
    if (parameterName.empty() || value.empty()) {
        fb::FirebaseAnalytics::LogEvent(eventName);
        Zorvanta::log("[Firebase] Event Logged (without parameters): " + eventName);
        return;
    }
    fb::FirebaseAnalytics::LogEvent(eventName, {{parameterName, value}});
    Zorvanta::log("[Firebase] Parameterized Event Logged: " + eventName + " | " + parameterName + " = " + value);
}

// `defaultValue` is used only while Firebase is not ready. After that the answer is whatever
// Remote Config gives for the key, so a key it does not know does not fall back to `defaultValue`;
// put such keys into the defaults through the custom hook.
long long FirebaseManager::GetRemoteLong(const std::string& key, long long defaultValue) const {
    if (!FirebaseOkToUse) {
        Zorvanta::log("Firebase not ready. Returning default value for key: " + key);
        return defaultValue;
    }
    const long long v = fb::FirebaseRemoteConfig::DefaultInstance().GetValue(key).LongValue();
    Zorvanta::log("Retrieved remote value for key: " + key + ". Value: " + std::to_string(v));
    return v;
}

// Same fallback rule as GetRemoteLong: once Firebase is ready, a default of true no longer
// protects an unknown key.
bool FirebaseManager::GetRemoteValueBool(const std::string& key, bool defaultValue) const {
    if (!FirebaseOkToUse) {
        Zorvanta::log("Firebase not ready. Returning default value for key: " + key);
        return defaultValue;
    }
    const bool v = fb::FirebaseRemoteConfig::DefaultInstance().GetValue(key).BooleanValue();
    Zorvanta::log("Retrieved remote boolean value for key: " + key + ". Value: " + Bool(v));
    return v;
}

double FirebaseManager::GetRemoteValueDouble(const std::string& key, double defaultValue) const {
    if (!FirebaseOkToUse) {
        Zorvanta::log("Firebase not ready. Returning default value for key: " + key);
        return defaultValue;
    }
    const double v = fb::FirebaseRemoteConfig::DefaultInstance().GetValue(key).DoubleValue();
    Zorvanta::log("Retrieved remote double value for key: " + key + ". Value: " + std::to_string(v));
    return v;
}

// The whole text is written to the log, which can be long for a JSON value.
std::string FirebaseManager::GetRemoteValueString(const std::string& key, const std::string& defaultValue) const {
    if (!FirebaseOkToUse) {
        Zorvanta::log("Firebase not ready. Returning default value for key: " + key);
        return defaultValue;
    }
    const std::string v = fb::FirebaseRemoteConfig::DefaultInstance().GetValue(key).StringValue;
    Zorvanta::log("Retrieved remote string value for key: " + key + ". Value: " + v);
    return v;
}

// Replaces both hooks; an empty function is skipped when its turn comes. `custom` runs before the
// defaults are set and `gameLogic` after activation, so a hook registered later than its step is
// not called for that start.
void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(std::function<void(std::map<std::string, std::string>&)> custom,
                                                         std::function<void()> gameLogic) {
    customRemoteValuesFuntion = std::move(custom);
    setGameLogicRemoteValuesFuntion = std::move(gameLogic);
}

