#pragma once
// What the hardware reports, read from the active device profile. Memory sizes are in megabytes.
// batteryLevel() is -1 when the device has no battery reading (a desktop): callers must treat that as unknown,
// not as an empty battery.
#include <optional>
#include <string>

#include "engine/device/DeviceProfile.h"

namespace engine {

class SystemInfo {
public:
    static int systemMemorySize();
    static int freeMemoryMB();
    // Memory the game process holds, in bytes.
    static long long managedHeapBytes();
    static int graphicsMemorySize();
    static int processorCount();
    static float batteryLevel();
    static BatteryStatus batteryStatus();
    static std::optional<float> batteryTemperature();
    static const std::string& deviceModel();
    static const std::string& deviceName();
    static const std::string& operatingSystem();
};

}  // namespace engine
