#include "platform/sdk/SdkSettings.h"

#include "engine/device/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"

namespace platform {

using engine::json::ReadField;

void ReadJson(const nlohmann::json& j, AdUnitIds& ids) {
    ReadField(j, "openAd", ids.openAd);
    ReadField(j, "banner", ids.banner);
    ReadField(j, "mediumRectangle", ids.mediumRectangle);
    ReadField(j, "interstitial", ids.interstitial);
    ReadField(j, "rewarded", ids.rewarded);
    ReadField(j, "rewardedInterstitial", ids.rewardedInterstitial);
    ReadField(j, "native", ids.native);
}

void ReadJson(const nlohmann::json& j, FormatRates& rates) {
    ReadField(j, "fill", rates.fill);
    ReadField(j, "showFailure", rates.showFailure);
}

void ReadJson(const nlohmann::json& j, AdBehaviour& ads) {
    ReadField(j, "openAd", ads.openAd);
    ReadField(j, "banner", ads.banner);
    ReadField(j, "mediumRectangle", ads.mediumRectangle);
    ReadField(j, "interstitial", ads.interstitial);
    ReadField(j, "rewarded", ads.rewarded);
    ReadField(j, "rewardedInterstitial", ads.rewardedInterstitial);
    ReadField(j, "native", ads.native);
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
