#include "platform/sdk/SdkSettings.h"

#include "engine/device/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"

namespace platform {

using engine::json::ReadField;

namespace {

// Unit ids and per-format rates are both keyed by the seven ad formats.
template <class PerFormat>
void ReadFormatFields(const nlohmann::json& j, PerFormat& formats) {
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
    ReadField(j, "fill", rates.fill);
    ReadField(j, "showFailure", rates.showFailure);
}

void ReadJson(const nlohmann::json& j, AdBehaviour& ads) {
    ReadFormatFields(j, ads);
    ReadField(j, "initSeconds", ads.initSeconds);
    ReadField(j, "loadSeconds", ads.loadSeconds);
    ReadField(j, "closeCountdownSeconds", ads.closeCountdownSeconds);
    ReadField(j, "autoCloseAfterSeconds", ads.autoCloseAfterSeconds);
    ReadField(j, "testRevenueMicros", ads.testRevenueMicros);
    ReadField(j, "currency", ads.currency);
}

void ReadJson(const nlohmann::json& j, ConsentBehaviour& consent) {
    ReadField(j, "updateSeconds", consent.updateSeconds);
    ReadField(j, "formRequired", consent.formRequired);
    ReadField(j, "formSeconds", consent.formSeconds);
    ReadField(j, "updateError", consent.updateError);
    ReadField(j, "formError", consent.formError);
}

void ReadJson(const nlohmann::json& j, RemoteBehaviour& remote) {
    ReadField(j, "dependenciesAvailable", remote.dependenciesAvailable);
    ReadField(j, "dependencySeconds", remote.dependencySeconds);
    ReadField(j, "fetchSeconds", remote.fetchSeconds);
    ReadField(j, "fetchFails", remote.fetchFails);
    ReadField(j, "activateSeconds", remote.activateSeconds);
}

void ReadJson(const nlohmann::json& j, AttributionBehaviour& attribution) {
    ReadField(j, "conversionSeconds", attribution.conversionSeconds);
    ReadField(j, "nonOrganic", attribution.nonOrganic);
    ReadField(j, "conversionError", attribution.conversionError);
}

void ReadJson(const nlohmann::json& j, SecondServiceBehaviour& service) {
    ReadField(j, "initSeconds", service.initSeconds);
}

void ReadJson(const nlohmann::json& j, UpdateBehaviour& update) {
    ReadField(j, "available", update.available);
    ReadField(j, "stalenessDays", update.stalenessDays);
    ReadField(j, "priority", update.priority);
    ReadField(j, "checkSeconds", update.checkSeconds);
    ReadField(j, "downloadSeconds", update.downloadSeconds);
}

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

SdkSettings SdkSettings::Load() {
    SdkSettings settings;
    const auto path = engine::Path::Combine(engine::Application::persistentDataPath(), kFileName);
    if (auto text = engine::File::ReadAllText(path))
        engine::json::ParseRecord(*text, settings, std::string_view(kFileName));
    return settings;
}

}  // namespace platform
