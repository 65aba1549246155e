/*
 * Answers Android calls from settings and system information, and records them on the bridge
 * service. Toasts and static calls go to its lists in call order and are also logged.
 */
#include "platform/bridge/AndroidBridge.h"

#include "engine/core/Log.h"
#include "engine/device/SystemInfo.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::android {

void AndroidBridge::ShowToast(const std::string& message) {
    Get().toasts.push_back(message);
    engine::Debug::Log("[toast] " + message);
}

void AndroidBridge::CallStatic(const std::string& className, const std::string& method) {
    Get().calls.push_back({className, method});
    engine::Debug::Log("[android] " + className + "." + method + "()");
}

void AndroidBridge::OpenWifiSettings() { CallStatic(kWifiSettingsClass, "openWifiSettings"); }

long long AndroidBridge::AvailableMemoryBytes() {
    // The cast comes before the multiplication: 4096 MB is 4294967296 bytes, too many for a 32-bit
    // int.
    return static_cast<long long>(engine::SystemInfo::freeMemoryMB()) * 1024 * 1024;
}

bool AndroidBridge::HasNotificationPermission() { return SdkRuntime::Get().settings.notificationPermission; }

// Counts and logs the request but does not change the setting, so the answer is the same before
// and after.
void AndroidBridge::RequestNotificationPermission() {
    ++Get().permissionRequests;
    engine::Debug::Log(std::string("[android] notification permission asked: ") +
                       (HasNotificationPermission() ? "granted" : "denied"));
}

}  // namespace platform::android
