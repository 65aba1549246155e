#pragma once
// The device the game believes it runs on: memory, battery, network, screen. A desktop run uses the defaults;
// `--device FILE` loads a JSON profile to play as a phone, and tests set one directly.
//
// JSON keys (all optional; an absent or ill-typed key keeps its default, unknown keys are ignored):
//   systemMemoryMB      int     4096
//   freeMemoryMB        int     2048
//   managedHeapMB       int     256, memory the game process holds
//   graphicsMemoryMB    int     1024
//   processorCount      int     4
//   batteryLevel        number  -1 = unknown (desktop). 0..1 otherwise; above 1 is clamped, below 0 is unknown.
//   batteryStatus       "Unknown" | "Charging" | "Discharging" | "NotCharging" | "Full" (or its index)
//   batteryTemperature  number  degrees Celsius; absent = not reported
//   networkReachable    bool    true
//   carrierNetwork      bool    false: reachable through a local network; true: through mobile data
//   orientation         "Portrait" | "PortraitUpsideDown" | "LandscapeLeft" | "LandscapeRight" | "AutoRotation"
//   width, height       int     1280 x 720, screen pixels (at least 1)
//   dpi                 number  96
//   deviceModel         string  "Desktop"
//   deviceName          string  "rooftop-desktop"
//   operatingSystem     string  "Linux"
//   platform            "LinuxPlayer" | "WindowsPlayer" | "OSXPlayer" | "Android" | "IPhonePlayer"
//   lowMemoryWarningsAt [number] seconds of real time at which the device warns of low memory
//
// The defaults are fixed values rather than this machine's, so runs and state dumps are reproducible.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

const char* ToString(BatteryStatus status);
const char* ToString(ScreenOrientation orientation);
const char* ToString(RuntimePlatform platform);

struct DeviceProfile {
    static constexpr float kUnknownBattery = -1.0f;

    int systemMemoryMB = 4096;
    int freeMemoryMB = 2048;
    int managedHeapMB = 256;
    int graphicsMemoryMB = 1024;
    int processorCount = 4;
    float batteryLevel = kUnknownBattery;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    std::optional<float> batteryTemperature;
    bool networkReachable = true;
    bool carrierNetwork = false;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    std::string deviceModel = "Desktop";
    std::string deviceName = "rooftop-desktop";
    std::string operatingSystem = "Linux";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::vector<float> lowMemoryWarningsAt;

    // Parses a profile document over the defaults; false (with an error logged) when it does not parse.
    static bool Parse(std::string_view text, DeviceProfile& profile);
    nlohmann::json ToJson() const;
};

void ReadJson(const nlohmann::json& j, DeviceProfile& profile);

}  // namespace engine
