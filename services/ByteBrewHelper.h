#pragma once
// The second analytics service's wrapper, as far as the start-up and the event mirror reach it: it starts
// the service when its object is first activated, fetches the service's remote values (retried up to 11 times
// 3 s apart while online) and mirrors the layer's plain events. Its own lines carry "Zorvanta BB:: " and go to
// the engine log whatever the layer's log switch says. The ad and level mirrors come with the facade work.
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

class ByteBrewHelper : public engine::MonoBehaviour {
public:
    static ByteBrewHelper* Instance();

    int currentLevelNumber = -1;
    std::string currentLevelType = "Default";
    std::string currentLevelStatus = "Default";
    int retryCounter = 0;
    std::function<void()> customRemoteValuesMethod;

    void setRemoteConfigOnSuccess(std::function<void()> callback) { customRemoteValuesMethod = std::move(callback); }
    bool isByteBrewInitialized();
    void logEvent(const std::string& name);
    void logCustomEvent(const std::string& name, const std::string& parameter, const std::string& value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Log(const std::string& msg);
    bool Enabled(const char* operation) const;
    void FetchRemote();
    engine::Coroutine RetryFetch();

    engine::CoroutineHandle retry_;
    int listener_ = 0;
};
