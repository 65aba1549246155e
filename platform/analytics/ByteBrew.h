#pragma once
// Stand-in of the second analytics service: custom events (with "key=value;" parameters), progression and ad
// events, appended to analytics.jsonl under the service "secondService"; and remote values of its own, read
// from the "secondService" object of remote-config.json.
//
// Local behaviour: InitializeByteBrew finishes after the settings' delay (on the main thread); events sent
// before that are still recorded, as the real service queues them. LoadRemoteConfigs needs the service
// initialised and the network reachable; it then reads the file and calls the update listeners on a later
// frame. Test double: `ByteBrewSdk::initScript` and `remoteScript`.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::bytebrew {

enum class ProgressionType { Started, Completed, Failed };
enum class AdType { Interstitial, Reward, Banner };

class ByteBrew {
public:
    static void InitializeByteBrew();
    static bool IsByteBrewInitialized();
    static void NewCustomEvent(const std::string& name);
    static void NewCustomEvent(const std::string& name, const std::string& parameters);
    static void NewProgressionEvent(ProgressionType type, const std::string& environment, const std::string& stage);
    static void TrackAdEvent(AdType type, const std::string& location);
    // Called on every remote-values update; returns an id for RemoveRemoteConfigsListener.
    static int RemoteConfigsUpdated(std::function<void()> listener);
    static void RemoveRemoteConfigsListener(int id);
    static void LoadRemoteConfigs();
    // True once remote values have been loaded in this run.
    static bool HasRemoteConfigs();
    static std::string GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue);
};

class ByteBrewSdk : public engine::EngineService {
public:
    explicit ByteBrewSdk(engine::Engine&) {}
    static ByteBrewSdk& Get() { return engine::Engine::Current().Service<ByteBrewSdk>(); }

    OutcomeScript initScript;
    OutcomeScript remoteScript;
    bool initialising = false;
    bool initialised = false;
    int initRequests = 0;
    int remoteLoads = 0;
    std::map<std::string, std::string> remoteValues;
    std::map<int, std::function<void()>> listeners;
    int nextListener = 1;
};

}  // namespace platform::bytebrew
