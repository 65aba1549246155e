/*
 * Answers hardware queries straight from the active device profile. Nothing is cached, so each
 * call reads the profile that is current at that moment.
 */
#include "engine/device/SystemInfo.h"

#include "engine/device/Device.h"

namespace engine {

int SystemInfo::systemMemorySize() { return Device::profile().systemMemoryMB; }
int SystemInfo::freeMemoryMB() { return Device::profile().freeMemoryMB; }
// The cast comes first so that the whole product is computed in long long: 2048 MB is 2147483648
// bytes, one more than a 32-bit int can hold.
long long SystemInfo::managedHeapBytes() { return static_cast<long long>(Device::profile().managedHeapMB) * 1024 * 1024; }
int SystemInfo::graphicsMemorySize() { return Device::profile().graphicsMemoryMB; }
int SystemInfo::processorCount() { return Device::profile().processorCount; }
float SystemInfo::batteryLevel() { return Device::profile().batteryLevel; }
BatteryStatus SystemInfo::batteryStatus() { return Device::profile().batteryStatus; }
std::optional<float> SystemInfo::batteryTemperature() { return Device::profile().batteryTemperature; }
const std::string& SystemInfo::deviceModel() { return Device::profile().deviceModel; }
const std::string& SystemInfo::deviceName() { return Device::profile().deviceName; }
const std::string& SystemInfo::operatingSystem() { return Device::profile().operatingSystem; }

}  // namespace engine
