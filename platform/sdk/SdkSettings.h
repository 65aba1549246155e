#pragma once
// The stand-ins' settings: keys, app ids and unit ids, and how the local SDKs behave (fill and failure rates,
// reply delays, the consent form, the update offer). Read once per engine run from `sdk-settings.json` in the
// data folder; an absent file or field keeps the defaults below, a file that does not parse is logged and the
// defaults stand. Keys and ids are never written to the log.
//
// The default ids are the stand-in networks' own test ids: nothing here reaches a real service.
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

struct AdUnitIds {
    std::string openAd;
    std::string banner;
    std::string mediumRectangle;
    std::string interstitial;
    std::string rewarded;
    std::string rewardedInterstitial;
    std::string native;
};

// Per ad format: the chance a load fills and the chance a filled ad fails to show.
struct FormatRates {
    double fill = 0.9;
    double showFailure = 0.0;
};

struct AdBehaviour {
    FormatRates openAd;
    FormatRates banner;
    FormatRates mediumRectangle;
    FormatRates interstitial;
    FormatRates rewarded;
    FormatRates rewardedInterstitial;
    FormatRates native;
    double initSeconds = 0.2;
    double loadSeconds = 0.5;
    // The test ad's close button appears after this countdown (real seconds).
    double closeCountdownSeconds = 5.0;
    // With no player at the controls (headless), the test ad closes itself this long after its button shows.
    double autoCloseAfterSeconds = 0.5;
    // What one shown test ad pays, in micros of `currency`.
    long long testRevenueMicros = 1200;
    std::string currency = "USD";
};

struct ConsentBehaviour {
    double updateSeconds = 0.3;
    // The form is required until the player has answered it once in this data folder.
    bool formRequired = true;
    double formSeconds = 1.0;
    std::string updateError;
    std::string formError;
};

struct RemoteBehaviour {
    bool dependenciesAvailable = true;
    double dependencySeconds = 0.1;
    double fetchSeconds = 0.8;
    bool fetchFails = false;
    double activateSeconds = 0.05;
};

struct AttributionBehaviour {
    double conversionSeconds = 1.0;
    bool nonOrganic = false;
    std::string conversionError;
};

struct SecondServiceBehaviour {
    double initSeconds = 1.0;
};

struct UpdateBehaviour {
    bool available = false;
    int stalenessDays = 0;
    int priority = 0;
    double checkSeconds = 0.5;
    double downloadSeconds = 3.0;
};

struct SdkSettings {
    std::string admobAppId = "rooftop-test-admob-app";
    std::string maxSdkKey = "rooftop-test-max-sdk-key";
    std::string attributionDevKey = "rooftop-test-attribution-key";
    std::string storeAppId = "rooftop-test-store-app";
    AdUnitIds admobUnits{"admob-test/open", "admob-test/banner", "admob-test/mrec", "admob-test/inter",
                         "admob-test/rewarded", "admob-test/rewarded-inter", "admob-test/native"};
    AdUnitIds maxUnits{"max-test/open", "max-test/banner", "max-test/mrec", "max-test/inter", "max-test/rewarded",
                       "max-test/rewarded-inter", "max-test/native"};
    AdBehaviour ads;
    ConsentBehaviour consent;
    RemoteBehaviour remote;
    AttributionBehaviour attribution;
    SecondServiceBehaviour secondService;
    UpdateBehaviour update;
    bool notificationPermission = true;

    static constexpr const char* kFileName = "sdk-settings.json";
    // Reads the file in the data folder over the defaults.
    static SdkSettings Load();
};

void ReadJson(const nlohmann::json& j, AdUnitIds& ids);
void ReadJson(const nlohmann::json& j, FormatRates& rates);
void ReadJson(const nlohmann::json& j, AdBehaviour& ads);
void ReadJson(const nlohmann::json& j, ConsentBehaviour& consent);
void ReadJson(const nlohmann::json& j, RemoteBehaviour& remote);
void ReadJson(const nlohmann::json& j, AttributionBehaviour& attribution);
void ReadJson(const nlohmann::json& j, SecondServiceBehaviour& service);
void ReadJson(const nlohmann::json& j, UpdateBehaviour& update);
void ReadJson(const nlohmann::json& j, SdkSettings& settings);

}  // namespace platform
