#pragma once
// The layer's link to analytics and remote configuration: the remote step (dependency check, defaults, fetch
// with a 12 h cache, activation, application of the values, then one quality evaluation), the quality gate,
// the launch open-ad rule, every event operation with its fixed parameter set (each mirrored to the second
// service), the paid full-screen ad counter with its "AdsWatched_<n>" events, and the remote getters.
//
// A plain object reached through `Instance()`, living for one engine run.
//
// Choices recorded here:
// - A threshold text ("LTVjson_Android") that does not parse, or lacks any of the five members, keeps the
//   current thresholds with one log line.
// - Events carry the layer's "CurrentDay"; without a layer it is "0".
#include <functional>
#include <map>
#include <optional>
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

    enum class AdStatus { AdRequest = 0, AdClick = 1, AdPaid = 2, AdFailedToShow = 3, ShowAdRequested = 4, AdFailedToShowIsNull = 5 };
    enum class AdFormats { Banner = 0, MedRect = 1, OpenAd = 2, Interestitial = 3, RewardedVideo = 4, RewardedInterestitial = 5, NativeAds = 6 };
    enum class LevelStatus { LevelStart = 0, LevelFailed = 1, LevelComplete = 2, LevelSkip = 3 };
    enum class LevelType { Classic = 0, Boss = 1, Multiplayer = 2, Challenge = 3, MetaGame = 4, Puzzle = 5, Mode1 = 6, Mode2 = 7, Mode3 = 8 };
    enum class LevelFailReason { NotApplicable = 0, OutOfTime = 1, OutOfMoves = 2, Collided = 3, OutOfHealth = 4 };
    enum class PowerUpNames { PowerUp1 = 0, PowerUp2, PowerUp3, PowerUp4, PowerUp5, PowerUp6, PowerUp7, PowerUp8, PowerUp9, PowerUp10 };
    static const char* ToString(AdStatus status);
    static const char* ToString(AdFormats format);
    static const char* ToString(LevelStatus status);
    static const char* ToString(LevelType type);
    static const char* ToString(LevelFailReason reason);
    static std::string ToString(PowerUpNames name);

    // The one-day revenue thresholds as the remote text holds them (floats, widened when taken).
    struct LTVData {
        float AdLTV_OneDay_Top10Percent = 0, AdLTV_OneDay_Top20Percent = 0, AdLTV_OneDay_Top30Percent = 0,
              AdLTV_OneDay_Top40Percent = 0, AdLTV_OneDay_Top50Percent = 0;
    };
    struct RootObject {
        LTVData ltvjson;
    };
    // The record in `text`, or none when it does not parse or a member is missing or not a number.
    static std::optional<RootObject> ParseLtv(const std::string& text);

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
    int IntersAndRVCounter = 0;
    double IntersAndRVRevenue = 0.0;
    std::optional<RootObject> ltvData;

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

    // Ad-status reports (placement as its enumeration value). Paid reports sent to Firebase add their revenue
    // to the layer's total (`Zorvanta::updateUserLevelLTV`).
    void LogAdShowRequestedData(AdFormats format, int placement, const std::string& sub, const std::string& network);
    void logAdmobData(AdStatus status, AdFormats format, int placement, const std::string& sub,
                      const platform::admob::AdValue* value);
    void logMaxAdData(AdStatus status, AdFormats format, int placement, const std::string& sub,
                      const platform::max::AdInfo* info);
    // Counts paid full-screen ads; from the third on each sends "AdsWatched_<n>" with the summed revenue.
    void logAdsEventsForCampaigns(AdFormats format, double revenue);
    void logLevelProgression(LevelStatus status, LevelType type, int LevelNumber, LevelFailReason reason);
    void logPowerUpUsage(PowerUpNames standard, const std::string& powerUpNameAsPerGame);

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
