#pragma once
// The second analytics service's wrapper: it starts the service when its object is first activated, fetches
// the service's remote values (retried up to 11 times 3 s apart while online), mirrors every event of the
// layer (plain, ad status with every value as text, level progression with its timing and ad counts,
// power-ups) and tells the layer when the service has finished starting, so buffered ad events go out. Its
// own lines carry "Zorvanta BB:: " and go to the engine log whatever the layer's log switch says.
//
// Choice recorded here: the level start time is read from the layer's clock (services/LayerClock.h), so
// "TimeTaken" follows the same time as the ad gaps.
#include <chrono>
#include <functional>
#include <string>
#include <vector>
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "services/FirebaseManager.h"

class ByteBrewHelper : public engine::MonoBehaviour {
public:
    static ByteBrewHelper* Instance();

    int totalInterestitialAds = 0;
    int totalRewardedVideoAds = 0;
    int currentLevelNumber = -1;
    std::string currentLevelType = "Default";
    std::string currentLevelStatus = "Default";
    std::chrono::system_clock::time_point LevelStartTime;
    int retryCounter = 0;
    std::function<void()> customRemoteValuesMethod;

    void setRemoteConfigOnSuccess(std::function<void()> callback) { customRemoteValuesMethod = std::move(callback); }
    bool isByteBrewInitialized();
    void logEvent(const std::string& name);
    void logCustomEvent(const std::string& name, const std::string& parameter, const std::string& value);

    using Status = FirebaseManager::AdStatus;
    using Format = FirebaseManager::AdFormats;
    void logAdmobData(Status status, Format format, const std::string& placement, const std::string& sub,
                      const platform::admob::AdValue* value);
    void logMaxAdData(Status status, Format format, const std::string& placement, const std::string& sub,
                      const platform::max::AdInfo* info);
    void LogAdShowRequestedData(Format format, const std::string& placement, const std::string& sub,
                                const std::string& platform);
    void logLevelProgression(FirebaseManager::LevelStatus status, FirebaseManager::LevelType type, int number,
                             FirebaseManager::LevelFailReason reason);
    void logPowerUpUsage(FirebaseManager::PowerUpNames standard, const std::string& gameName);

    // "a=1;b=two;" from the pairs, in order.
    static std::string Params(const std::vector<std::pair<std::string, std::string>>& pairs);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Log(const std::string& msg);
    bool Enabled(const char* operation) const;
    void FetchRemote();
    bool AdMirrorAllowed(const char* blockedLine);
    void CountPaidAd(Format format, const std::string& placement);
    void WatchInitialised();
    engine::Coroutine RetryFetch();

    engine::CoroutineHandle retry_;
    int listener_ = 0;
    engine::CoroutineHandle initWatch_;
    engine::Coroutine InitWatch();
};
