#pragma once
// Stand-in of the attribution SDK. Reports (ad revenue, events, the uninstall token) are appended to
// analytics.jsonl under the service "attribution"; the developer key and app id are kept, never logged.
//
// Local behaviour: after startSDK the conversion data arrives on the main thread after the settings' delay, as
// an organic install unless the settings say otherwise; `conversionError` makes it fail. Reports before
// initSDK and startSDK are dropped with a warning. Test double: `AppsFlyerSdk::conversionScript`.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::appsflyer {

enum class MediationNetwork { GoogleAdMob, ApplovinMax };

struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
    std::string currencyIso4217Code;
    double eventRevenue = 0.0;
};

struct ConsentData {
    bool isUserSubjectToGDPR = false;
    bool hasConsentForDataUsage = false;
    bool hasConsentForAdsPersonalization = false;
};

// The receiver of the conversion callbacks (the real SDK calls a named game object).
struct ConversionCallbacks {
    std::function<void(const std::string& json)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& json)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
};

class AppsFlyer {
public:
    static void setIsDebug(bool debug);
    static void enableTCFDataCollection(bool enable);
    static void setConsentData(const ConsentData& consent);
    static void initSDK(const std::string& devKey, const std::string& appId, ConversionCallbacks callbacks);
    static void startSDK();
    static void logAdRevenue(const AdRevenueData& data, const std::map<std::string, std::string>& additional);
    static void sendEvent(const std::string& name, const std::map<std::string, std::string>& values);
    static void updateServerUninstallToken(const std::string& token);
    // The per-install id: made once and kept in the data folder (`attribution-id.json`); never the dev key.
    static std::string getAppsFlyerId();
};

class AppsFlyerSdk : public engine::EngineService {
public:
    explicit AppsFlyerSdk(engine::Engine&) {}
    static AppsFlyerSdk& Get() { return engine::Engine::Current().Service<AppsFlyerSdk>(); }

    OutcomeScript conversionScript;
    bool debug = false;
    bool tcfCollection = true;
    ConsentData consent;
    bool initialised = false;
    bool started = false;
    bool hasDevKey = false;
    bool hasUninstallToken = false;
    ConversionCallbacks callbacks;
    std::string installId;
    static constexpr const char* kInstallIdFile = "attribution-id.json";
};

}  // namespace platform::appsflyer
