/*
 * Fills the settings tree from a JSON file in the data folder. Load starts from the defaults and
 * parses the file's text over them, with the SdkSettings overload of ReadJson naming the top-level
 * keys and one overload for each nested section. Delays and rates go through ReadSeconds and
 * ReadRate, which add a range check; strings, flags and integers go through plain ReadField. A new
 * setting therefore needs both a member with a default in the header and a line in the matching
 * overload here.
 */
#include "platform/sdk/SdkSettings.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"

namespace platform {

using engine::json::ReadField;

namespace {

// A hand-edited file can hold anything: a negative or astronomic delay would stall start-up or fire at once,
// a rate outside 0..1 makes no sense. Out-of-range values are clamped with a log line.
constexpr double kMaxDelaySeconds = 3600.0;

// Both bounds are allowed values and pass without a log line. With the range 0..3600, a delay of
// -2 becomes 0 and one of 7200 becomes 3600.
void ClampField(const char* key, double& value, double lo, double hi) {
    if (value >= lo && value <= hi) return;
    const double clamped = value < lo ? lo : hi;
    // The rejected value is printed, which suits the delays and rates that come here; keys and ids
    // must not be sent through this function.
    engine::Debug::LogWarning(std::string("[sdk] ") + SdkSettings::kFileName + ": '" + key + "' " +
                              std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
                              std::to_string(hi) + "; using " + std::to_string(clamped));
    value = clamped;
}

// The check runs only when ReadField answers true, so a default that was not replaced is neither
// clamped nor logged.
void ReadSeconds(const nlohmann::json& j, const char* key, double& field) {
    if (ReadField(j, key, field)) ClampField(key, field, 0.0, kMaxDelaySeconds);
}

// Same pattern with the range of a probability: a rate of 1.5 is logged and becomes 1.0.
void ReadRate(const nlohmann::json& j, const char* key, double& field) {
    if (ReadField(j, key, field)) ClampField(key, field, 0.0, 1.0);
}

// Unit ids and per-format rates are both keyed by the seven ad formats.
template <class PerFormat>
void ReadFormatFields(const nlohmann::json& j, PerFormat& formats) {
    // PerFormat must have these seven members under these names. The member's type decides what
    // the JSON holds there: a string for AdUnitIds, a FormatRates object for AdBehaviour.
    ReadField(j, "openAd", formats.openAd);
    ReadField(j, "banner", formats.banner);
    ReadField(j, "mediumRectangle", formats.mediumRectangle);
    ReadField(j, "interstitial", formats.interstitial);
    ReadField(j, "rewarded", formats.rewarded);
    ReadField(j, "rewardedInterstitial", formats.rewardedInterstitial);
    ReadField(j, "native", formats.native);
}

}  // namespace

void ReadJson(const nlohmann::json& j, AdUnitIds& ids) { ReadFormatFields(j, ids); }

void ReadJson(const nlohmann::json& j, FormatRates& rates) {
    ReadRate(j, "fill", rates.fill);
    ReadRate(j, "showFailure", rates.showFailure);
}

void ReadJson(const nlohmann::json& j, AdBehaviour& ads) {
    // The format objects sit beside the timing fields in the same JSON object, not in a level of
    // their own, as in {"banner": {"fill": 0.5}, "loadSeconds": 1}.
    ReadFormatFields(j, ads);
    ReadSeconds(j, "initSeconds", ads.initSeconds);
    ReadSeconds(j, "loadSeconds", ads.loadSeconds);
    ReadSeconds(j, "closeCountdownSeconds", ads.closeCountdownSeconds);
    ReadSeconds(j, "autoCloseAfterSeconds", ads.autoCloseAfterSeconds);
    // An integer count of micros, so the default of 1200 stands for 0.0012 of the currency.
    ReadField(j, "testRevenueMicros", ads.testRevenueMicros);
    ReadField(j, "currency", ads.currency);
}

void ReadJson(const nlohmann::json& j, ConsentBehaviour& consent) {
    ReadSeconds(j, "updateSeconds", consent.updateSeconds);
    ReadField(j, "formRequired", consent.formRequired);
    ReadSeconds(j, "formSeconds", consent.formSeconds);
    ReadField(j, "updateError", consent.updateError);
    ReadField(j, "formError", consent.formError);
}

void ReadJson(const nlohmann::json& j, RemoteBehaviour& remote) {
    ReadField(j, "dependenciesAvailable", remote.dependenciesAvailable);
    ReadSeconds(j, "dependencySeconds", remote.dependencySeconds);
    ReadSeconds(j, "fetchSeconds", remote.fetchSeconds);
    ReadField(j, "fetchFails", remote.fetchFails);
    ReadSeconds(j, "activateSeconds", remote.activateSeconds);
}

void ReadJson(const nlohmann::json& j, AttributionBehaviour& attribution) {
    ReadSeconds(j, "conversionSeconds", attribution.conversionSeconds);
    ReadField(j, "nonOrganic", attribution.nonOrganic);
    ReadField(j, "conversionError", attribution.conversionError);
}

void ReadJson(const nlohmann::json& j, SecondServiceBehaviour& service) {
    ReadSeconds(j, "initSeconds", service.initSeconds);
}

// Only the two durations are range-checked; the staleness and priority integers are taken as the
// file gives them.
void ReadJson(const nlohmann::json& j, UpdateBehaviour& update) {
    ReadField(j, "available", update.available);
    ReadField(j, "stalenessDays", update.stalenessDays);
    ReadField(j, "priority", update.priority);
    ReadSeconds(j, "checkSeconds", update.checkSeconds);
    ReadSeconds(j, "downloadSeconds", update.downloadSeconds);
}

// The root of the file. The two unit id sections share one type, so admobUnits and maxUnits accept
// the same seven keys.
void ReadJson(const nlohmann::json& j, SdkSettings& s) {
    ReadField(j, "admobAppId", s.admobAppId);
    ReadField(j, "maxSdkKey", s.maxSdkKey);
    ReadField(j, "attributionDevKey", s.attributionDevKey);
    ReadField(j, "storeAppId", s.storeAppId);
    ReadField(j, "admobUnits", s.admobUnits);
    ReadField(j, "maxUnits", s.maxUnits);
    ReadField(j, "ads", s.ads);
    ReadField(j, "consent", s.consent);
    ReadField(j, "remote", s.remote);
    ReadField(j, "attribution", s.attribution);
    ReadField(j, "secondService", s.secondService);
    ReadField(j, "update", s.update);
    ReadField(j, "notificationPermission", s.notificationPermission);
}

// There is no failure result: the caller gets a complete SdkSettings whether or not a file was
// there.
SdkSettings SdkSettings::Load() {
    SdkSettings settings;
    const auto path = engine::Path::Combine(engine::Application::persistentDataPath(), kFileName);
    // Without text to parse, the defaults set by the member initialisers are returned unchanged.
    if (auto text = engine::File::ReadAllText(path))
        engine::json::ParseRecord(*text, settings, std::string_view(kFileName));
    return settings;
}

}  // namespace platform
