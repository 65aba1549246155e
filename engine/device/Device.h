#pragma once
// The active device profile and the device's low-memory warning.
//
// Setting or loading a profile also resets the screen (size, dpi, orientation) to the profile's values. Low-memory
// listeners are called on a snapshot: one removed during a warning still hears that warning, one added does not.
// The profile's `lowMemoryWarningsAt` times are raised by PollLowMemoryWarnings, which the frame loop calls with
// the real time since start-up; each fires once per profile.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"

namespace engine {

class Device {
public:
    using ListenerId = std::uint64_t;

    static const DeviceProfile& profile();
    static void SetProfile(const DeviceProfile& profile);
    // Loads a JSON profile (see DeviceProfile.h for its keys). A missing or unparseable file is a logged error
    // and the default profile; false then.
    static bool LoadProfile(const std::string& path);
    // The `--offline` switch: the network is unreachable.
    static void SetOffline();

    static ListenerId AddLowMemoryListener(std::function<void()> listener);
    static bool RemoveLowMemoryListener(ListenerId id);
    static void RaiseLowMemory();
    static void PollLowMemoryWarnings(double realtimeSinceStartup);

    // Default profile, default screen, no listeners.
    static void ResetForTests();
};

}  // namespace engine
