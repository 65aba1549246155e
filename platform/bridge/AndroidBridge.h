#pragma once
// The Android calls the game makes through the engine's Java bridge, answered from the device profile: a
// short toast (logged as "[toast] text" and kept as the last toast), static calls on named Java classes
// ("QualityControl" "create"/"start", the Wi-Fi settings opener), the activity service's available memory
// (the profile's free memory) and the notification permission (a setting). Every call is logged and recorded
// for tests; on a platform other than Android the static calls are still recorded, as harmless no-ops.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace platform::android {

struct StaticCall {
    std::string className;
    std::string method;
};

class AndroidBridge : public engine::EngineService {
public:
    explicit AndroidBridge(engine::Engine&) {}
    static AndroidBridge& Get() { return engine::Engine::Current().Service<AndroidBridge>(); }

    static void ShowToast(const std::string& message);
    static void CallStatic(const std::string& className, const std::string& method);
    static void OpenWifiSettings();
    // "availMem" of the activity service, in bytes.
    static long long AvailableMemoryBytes();
    static bool HasNotificationPermission();
    static void RequestNotificationPermission();

    static constexpr const char* kWifiSettingsClass = "com.rooftop.bridge.WifiSettings";

    std::vector<StaticCall> calls;
    std::vector<std::string> toasts;
    int permissionRequests = 0;
};

}  // namespace platform::android
