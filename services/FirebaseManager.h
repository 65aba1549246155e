#pragma once
// The layer's link to analytics and remote configuration, as far as the start-up needs it: the remote step
// (dependency check, defaults, fetch with a 12 h cache, activation, application of the values), the quality
// gate, the launch open-ad rule, the plain event operations and the remote getters. The ad-status reports are
// declared and only log (paid reports also feed the layer's revenue total); level events come later.
//
// A plain object reached through `Instance()`, living for one engine run.
#include <functional>
#include <map>
#include <string>

namespace platform::admob {
struct AdValue;
}
namespace platform::max {
struct AdInfo;
}

class FirebaseManager {
public:
    static FirebaseManager& Instance();

    enum class AdStatus { AdRequest, ShowAdRequested, AdFailedToShow, AdFailedToShowIsNull, AdPaid, AdClick };
    enum class AdFormats { Interestitial, RewardedVideo, RewardedInterestitial, Banner, MedRect, OpenAd, NativeAd };
    static const char* ToString(AdStatus status);
    static const char* ToString(AdFormats format);

    std::map<std::string, std::string> defaults;
    std::function<void(std::map<std::string, std::string>&)> customRemoteValuesFuntion;
    std::function<void()> setGameLogicRemoteValuesFuntion;
    bool FirebaseOkToUse = false;
    int currentLevelNumber = -1;
    std::string currentLevelType = "Default";
    std::string currentLevelStatus = "Default";
    bool logAdRequests = false;
    bool logBannerAdData = false;
    bool canCallStartUpScene = true;
    std::string AdsJson;
    bool EnableNativeAds = false;
    bool DisableSDKOnLowMemory = false;
    bool SendRevDataToBB = false;
    bool EnableNativeAdsRevenuePostBack = true;
    std::string LTVjson = kDefaultLtvJson;
    double LtvDay1Top10 = 0.035132, LtvDay1Top20 = 0.01385, LtvDay1Top30 = 0.007155, LtvDay1Top40 = 0.003974,
           LtvDay1Top50 = 0.002464;
    int remoteApplications = 0;

    static constexpr const char* kDefaultLtvJson =
        R"({"ltvjson":{"AdLTV_OneDay_Top10Percent":0.035131999931763858,"AdLTV_OneDay_Top20Percent":0.013849999872036278,)"
        R"("AdLTV_OneDay_Top30Percent":0.0071549999993294477,"AdLTV_OneDay_Top40Percent":0.0039739999629091471,)"
        R"("AdLTV_OneDay_Top50Percent":0.0024639999028295279}})";

    void InitializeFirebase(bool WasInternetOff);
    bool isQualityPoor() const;
    bool isFirebaseOkToUse() const { return FirebaseOkToUse; }
    bool shouldShowOpenAdsOnStartUpBasedOnSessionNumber() const;

    void logEvent(const std::string& eventName);
    void logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName, int value);
    void LogEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                          const std::string& value);

    // Ad-status reports. Until the analytics work lands they only log; the paid reports hand their revenue
    // to the layer's total (`Zorvanta::updateUserLevelLTV`).
    void LogAdStatus(AdStatus status, AdFormats format, const std::string& network);
    void LogAdShowRequestedData(AdFormats format, int placement, const std::string& sub, const std::string& network);
    void logAdmobData(AdStatus status, AdFormats format, int placement, const std::string& sub,
                      const platform::admob::AdValue* value);
    void logMaxAdData(AdStatus status, AdFormats format, int placement, const std::string& sub,
                      const platform::max::AdInfo* info);

    long long GetRemoteLong(const std::string& key, long long defaultValue) const;
    bool GetRemoteValueBool(const std::string& key, bool defaultValue) const;
    double GetRemoteValueDouble(const std::string& key, double defaultValue) const;
    std::string GetRemoteValueString(const std::string& key, const std::string& defaultValue) const;

    void setFirebaseRemoteValuesGameLogicFN(std::function<void(std::map<std::string, std::string>&)> custom,
                                            std::function<void()> gameLogic);

private:
    void ParseThresholds();
    void ApplyRemoteValues();
    void LogApplied() const;
};
