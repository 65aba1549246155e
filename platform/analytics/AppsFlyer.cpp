/*
 * Keeps the attribution state in the AppsFlyerSdk service and writes reports to the analytics log.
 * The order matters: initSDK stores the callbacks, startSDK logs the app opening and schedules the
 * conversion result, and only then do the report methods get past Ready. The consent and debug
 * setters and getAppsFlyerId work at any point, since they do not check those flags. The
 * conversion result reaches the callbacks later, through the main-thread queue.
 */
#include "platform/analytics/AppsFlyer.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/device/Application.h"
#include "engine/storage/File.h"

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::appsflyer {

namespace {
// Both flags are needed, and a dropped report is not kept for later: the caller has to send it
// again after startSDK.
bool Ready(const char* what) {
    const auto& sdk = AppsFlyerSdk::Get();
    if (sdk.initialised && sdk.started) return true;
    engine::Debug::LogWarning(std::string("[attribution] ") + what + " before the SDK was started; dropped");
    return false;
}
}  // namespace

std::string AppsFlyer::getAppsFlyerId() {
    auto& sdk = AppsFlyerSdk::Get();
    // The file is read at most once per run after an id is found or made; later calls answer from
    // memory.
    if (!sdk.installId.empty()) return sdk.installId;
    const std::string path = engine::Path::Combine(engine::Application::persistentDataPath(), AppsFlyerSdk::kInstallIdFile);
    if (auto text = engine::File::ReadAllText(path)) {
        // With exceptions turned off, broken JSON gives a discarded value that fails is_object(),
        // so a damaged file leads to a new id and not to a throw.
        const auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_object() && doc.contains("id") && doc["id"].is_string() && !doc["id"].get<std::string>().empty())
            sdk.installId = doc["id"].get<std::string>();
        else
            engine::Debug::LogWarning("[attribution] unreadable install id file; making a new id");
    }
    if (sdk.installId.empty()) {
        std::random_device device;
        std::uniform_int_distribution<int> digit(0, 15);
        std::string id = "install-";
        // Sixteen draws from 0 to 15 each pick one hex digit (11 gives "b"), so the id carries 64
        // random bits after its prefix.
        for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[digit(device)];
        // Set before the write, so the id stays the same for this run even if the file cannot be
        // saved; the next run would then make another.
        sdk.installId = id;
        if (!engine::File::WriteAllTextAtomic(path, nlohmann::json{{"id", id}}.dump() + "\n"))
            engine::Debug::LogWarning("[attribution] could not keep the install id in the data folder");
    }
    return sdk.installId;
}

void AppsFlyer::setIsDebug(bool debug) { AppsFlyerSdk::Get().debug = debug; }
void AppsFlyer::enableTCFDataCollection(bool enable) { AppsFlyerSdk::Get().tcfCollection = enable; }
void AppsFlyer::setConsentData(const ConsentData& consent) { AppsFlyerSdk::Get().consent = consent; }

void AppsFlyer::initSDK(const std::string& devKey, const std::string& appId, ConversionCallbacks callbacks) {
    auto& sdk = AppsFlyerSdk::Get();
    sdk.initialised = true;
    // Records only whether both values were given. An empty one does not stop initialisation.
    sdk.hasDevKey = !devKey.empty() && !appId.empty();
    sdk.callbacks = std::move(callbacks);
    engine::Debug::Log("[attribution] SDK initialised");
}

void AppsFlyer::startSDK() {
    auto& sdk = AppsFlyerSdk::Get();
    if (!sdk.initialised) {
        engine::Debug::LogWarning("[attribution] startSDK before initSDK; ignored");
        return;
    }
    // A second start would otherwise log another app_open and deliver the conversion data twice.
    if (sdk.started) return;
    sdk.started = true;
    AnalyticsLog::Append("attribution", "app_open");
    const auto& behaviour = SdkRuntime::Get().settings.attribution;
    // A scripted outcome wins over the settings. Without one, a non-empty conversionError makes
    // the result a failure carrying that text.
    Outcome outcome = sdk.conversionScript.Take().value_or(
        behaviour.conversionError.empty() ? Outcome::Success() : Outcome::Failure(behaviour.conversionError));
    // No callback will come in this case, though the SDK counts as started and accepts reports.
    if (outcome.never) return;
    // A negative delay means the outcome sets none: -1 falls back to conversionSeconds, while 0 is
    // kept as given.
    const double delay = outcome.delaySeconds >= 0 ? outcome.delaySeconds : behaviour.conversionSeconds;
    MainThreadQueue::PostToMain(
        [outcome, nonOrganic = behaviour.nonOrganic] {
            // Looked up on delivery, so callbacks replaced by another initSDK during the delay are
            // the ones called.
            const auto& cbs = AppsFlyerSdk::Get().callbacks;
            if (!outcome.ok) {
                if (cbs.onConversionDataFail) cbs.onConversionDataFail(outcome.error);
                return;
            }
            const nlohmann::json data = nonOrganic ? nlohmann::json{{"af_status", "Non-organic"},
                                                                    {"media_source", "local_test_source"},
                                                                    {"campaign", "local_test_campaign"}}
                                                   : nlohmann::json{{"af_status", "Organic"}};
            if (cbs.onConversionDataSuccess) cbs.onConversionDataSuccess(data.dump());
        },
        delay);
}

void AppsFlyer::logAdRevenue(const AdRevenueData& data, const std::map<std::string, std::string>& additional) {
    if (!Ready("logAdRevenue")) return;
    nlohmann::ordered_json params{{"monetization_network", data.monetizationNetwork},
                                  {"mediation_network", data.mediationNetwork == MediationNetwork::GoogleAdMob
                                                            ? "GoogleAdMob"
                                                            : "ApplovinMax"},
                                  {"currency", data.currencyIso4217Code},
                                  {"revenue", data.eventRevenue}};
    // Runs after the standard fields, so an extra with the same key replaces one: "currency" in
    // additional overrides the code from data.
    for (const auto& [k, v] : additional) params[k] = v;
    AnalyticsLog::Append("attribution", "ad_revenue", params);
}

void AppsFlyer::sendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    if (!Ready("sendEvent")) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [k, v] : values) params[k] = v;
    AnalyticsLog::Append("attribution", name, params);
}

void AppsFlyer::updateServerUninstallToken(const std::string& token) {
    if (!Ready("updateServerUninstallToken")) return;
    // The log line below records the registration without the token. An empty token clears the
    // flag but is still logged.
    AppsFlyerSdk::Get().hasUninstallToken = !token.empty();
    AnalyticsLog::Append("attribution", "uninstall_token_registered");
}

}  // namespace platform::appsflyer
