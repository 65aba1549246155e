/*
 * Reads a device description from JSON into a DeviceProfile and writes one back out. Parse hands
 * the text to the shared record parser, and ReadJson fills the struct field by field, so one bad
 * value costs only its own key and not the whole profile. Small helpers enforce the ranges, and
 * three name tables serve both directions: ReadEnumField searches them and ToString indexes them.
 * ToJson uses the same keys and names, so its output can be read again.
 */
#include "engine/device/DeviceProfile.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

namespace {

// A name's position in each table is the enum's numeric value, so these must keep the order of the
// enums in the header. A name inserted in only one place shifts every later one.
constexpr std::array kBatteryStatusNames{"Unknown", "Charging", "Discharging", "NotCharging", "Full"};
constexpr std::array kOrientationNames{"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight",
                                       "AutoRotation"};
constexpr std::array kPlatformNames{"LinuxPlayer", "WindowsPlayer", "OSXPlayer", "Android", "IPhonePlayer"};

template <class E, std::size_t N>
const char* NameOf(E value, const std::array<const char*, N>& names) {
    // A negative value wraps to a huge index in the cast, so the single upper bound check covers
    // both ends.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : "Unknown";
}

// Profile enums are written by name (or index) so a hand-written file reads plainly.
template <class E, std::size_t N>
void ReadEnumField(const nlohmann::json& j, const char* key, E& field, const std::array<const char*, N>& names) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    // Names must match exactly, including case. For batteryStatus, "Discharging" and the number 2
    // give the same result.
    if (it->is_string()) {
        const auto name = it->get<std::string>();
        for (std::size_t i = 0; i < N; ++i) {
            if (name == names[i]) {
                field = static_cast<E>(i);
                return;
            }
        }
    } else if (int index = -1; json::ReadValue(*it, index) && index >= 0 && static_cast<std::size_t>(index) < N) {
        field = static_cast<E>(index);
        return;
    }
    // Reached for an unlisted name, an index outside the table and a value that does not read as
    // an int.
    Debug::LogWarning("[device] profile key '" + std::string(key) + "' has unknown value " + it->dump() +
                      "; the default is kept");
}

void ReadPositiveField(const nlohmann::json& j, const char* key, int& field) {
    // Reading into a local copy means a rejected number never touches the field.
    int value = field;
    if (!json::ReadField(j, key, value)) return;
    if (value < 1) {
        Debug::LogWarning("[device] profile key '" + std::string(key) + "' must be at least 1; the default is kept");
        return;
    }
    field = value;
}

}  // namespace

const char* ToString(BatteryStatus status) { return NameOf(status, kBatteryStatusNames); }
const char* ToString(ScreenOrientation orientation) { return NameOf(orientation, kOrientationNames); }
const char* ToString(RuntimePlatform platform) { return NameOf(platform, kPlatformNames); }

// A key that is absent or rejected leaves what p already held, so the documented defaults hold
// only if p starts out fresh.
void ReadJson(const nlohmann::json& j, DeviceProfile& p) {
    ReadPositiveField(j, "systemMemoryMB", p.systemMemoryMB);
    ReadPositiveField(j, "graphicsMemoryMB", p.graphicsMemoryMB);
    ReadPositiveField(j, "processorCount", p.processorCount);
    ReadPositiveField(j, "width", p.width);
    ReadPositiveField(j, "height", p.height);
    // Negative amounts become 0 here, while the fields above reject them: -5 for freeMemoryMB
    // stores 0, but -5 for width keeps the old width.
    if (int freeMemory = p.freeMemoryMB; json::ReadField(j, "freeMemoryMB", freeMemory))
        p.freeMemoryMB = std::max(0, freeMemory);
    if (int heap = p.managedHeapMB; json::ReadField(j, "managedHeapMB", heap)) p.managedHeapMB = std::max(0, heap);

    // 1.5 logs a warning and stores 1.0; -0.3 stores -1, the value for an unknown battery.
    if (float level = p.batteryLevel; json::ReadField(j, "batteryLevel", level)) {
        if (level > 1.0f) Debug::LogWarning("[device] profile batteryLevel above 1 is taken as full");
        // Anything negative means "no battery reading", never an empty battery.
        p.batteryLevel = level < 0.0f ? DeviceProfile::kUnknownBattery : std::min(level, 1.0f);
    }
    ReadEnumField(j, "batteryStatus", p.batteryStatus, kBatteryStatusNames);
    json::ReadField(j, "batteryTemperature", p.batteryTemperature);
    json::ReadField(j, "networkReachable", p.networkReachable);
    json::ReadField(j, "carrierNetwork", p.carrierNetwork);
    ReadEnumField(j, "orientation", p.orientation, kOrientationNames);
    // Zero or a negative dpi is ignored without a warning, so the stored dpi stays positive.
    if (float dpi = p.dpi; json::ReadField(j, "dpi", dpi) && dpi > 0.0f) p.dpi = dpi;
    json::ReadField(j, "deviceModel", p.deviceModel);
    json::ReadField(j, "deviceName", p.deviceName);
    json::ReadField(j, "operatingSystem", p.operatingSystem);
    ReadEnumField(j, "platform", p.platform, kPlatformNames);
    // The file may list the times in any order: [90, 30] is stored as [30, 90].
    if (json::ReadField(j, "lowMemoryWarningsAt", p.lowMemoryWarningsAt))
        std::sort(p.lowMemoryWarningsAt.begin(), p.lowMemoryWarningsAt.end());
}

bool DeviceProfile::Parse(std::string_view text, DeviceProfile& profile) {
    return json::ParseRecord(text, profile, "device profile");
}

nlohmann::json DeviceProfile::ToJson() const {
    // Enums go out by name, not index, which keeps the output readable.
    nlohmann::json j = {
        {"systemMemoryMB", systemMemoryMB},
        {"freeMemoryMB", freeMemoryMB},
        {"managedHeapMB", managedHeapMB},
        {"graphicsMemoryMB", graphicsMemoryMB},
        {"processorCount", processorCount},
        {"batteryLevel", batteryLevel},
        {"batteryStatus", ToString(batteryStatus)},
        {"networkReachable", networkReachable},
        {"carrierNetwork", carrierNetwork},
        {"orientation", ToString(orientation)},
        {"width", width},
        {"height", height},
        {"dpi", dpi},
        {"deviceModel", deviceModel},
        {"deviceName", deviceName},
        {"operatingSystem", operatingSystem},
        {"platform", ToString(platform)},
        {"lowMemoryWarningsAt", lowMemoryWarningsAt},
    };
    // An empty optional leaves the key out instead of writing null, matching the "absent = not
    // reported" rule.
    if (batteryTemperature) j["batteryTemperature"] = *batteryTemperature;
    return j;
}

}  // namespace engine
