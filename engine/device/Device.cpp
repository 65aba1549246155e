/*
 * Keeps the active device profile and the low-memory listeners in one shared state object. Each
 * profile change goes through SetProfile, apart from SetOffline, which flips one field in place
 * and leaves the screen alone. Polling turns the profile's timed warnings into the same listener
 * calls that a direct raise makes.
 */
#include "engine/device/Device.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/File.h"

namespace engine {

namespace {

struct DeviceState {
    DeviceProfile profile;
    std::vector<std::pair<Device::ListenerId, std::function<void()>>> lowMemoryListeners;
    Device::ListenerId nextListenerId = 1;
    // Index of the next entry in the profile's warning times; a direct RaiseLowMemory does not
    // move it.
    std::size_t lowMemoryWarningsRaised = 0;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

}  // namespace

const DeviceProfile& Device::profile() { return State().profile; }

void Device::SetProfile(const DeviceProfile& profile) {
    State().profile = profile;
    State().lowMemoryWarningsRaised = 0;
    Screen::ResetFromProfile(profile);
}

bool Device::LoadProfile(const std::string& path) {
    DeviceProfile profile;
    const auto text = File::ReadAllText(path);
    bool ok = false;
    if (!text)
        Debug::LogError("[device] no device profile at '" + path + "'; using the default profile");
    else
        ok = DeviceProfile::Parse(*text, profile);
    // Runs on failure too, so the screen and the warning index are reset either way.
    SetProfile(profile);
    if (ok) Debug::Log("[device] profile '" + path + "' loaded (" + profile.deviceModel + ")");
    return ok;
}

void Device::SetOffline() { State().profile.networkReachable = false; }

Device::ListenerId Device::AddLowMemoryListener(std::function<void()> listener) {
    auto& state = State();
    const ListenerId id = state.nextListenerId++;
    state.lowMemoryListeners.emplace_back(id, std::move(listener));
    return id;
}

bool Device::RemoveLowMemoryListener(ListenerId id) {
    auto& listeners = State().lowMemoryListeners;
    return std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; }) > 0;
}

void Device::RaiseLowMemory() {
    Debug::LogWarning("[device] low memory");
    // The copy lets listeners add or remove entries without invalidating this loop.
    const auto snapshot = State().lowMemoryListeners;
    for (const auto& [id, listener] : snapshot)
        if (listener) listener();
}

void Device::PollLowMemoryWarnings(double realtimeSinceStartup) {
    auto& state = State();
    const auto& times = state.profile.lowMemoryWarningsAt;
    // Times are taken in list order, so an early one placed after a later one waits for it. With
    // times 5 and 10, a first poll at 12 raises both.
    while (state.lowMemoryWarningsRaised < times.size() &&
           times[state.lowMemoryWarningsRaised] <= realtimeSinceStartup) {
        // Advancing first keeps a listener that polls again from raising the same warning.
        ++state.lowMemoryWarningsRaised;
        RaiseLowMemory();
    }
}

void Device::ResetForTests() {
    auto& state = State();
    state.lowMemoryListeners.clear();
    state.nextListenerId = 1;
    SetProfile(DeviceProfile{});
}

}  // namespace engine
