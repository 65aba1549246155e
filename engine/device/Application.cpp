/*
 * Holds the application's data folder, identity, focus, last link and quit request in one shared
 * state object, and answers platform and network questions from the active device profile. Reading
 * the data folder path also creates the folder, and the write check builds on that. Links pass one
 * filter before they reach the hooked opener. A quit request is only recorded here with its exit
 * code, and marking the application as quitting is a separate call.
 */
#include "engine/device/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/File.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// The initialisers double as the reset values, since ResetForTests assigns a fresh object.
struct ApplicationState {
    std::string dataPath;  // empty: the XDG default
    // The last folder successfully created, which spares a create call on each later request for
    // the same path.
    std::string createdPath;
    std::string identifier = "com.rooftop.game";
    std::string version = "1.0";
    bool focused = true;
    std::string lastURL;
    std::function<void(const std::string&)> urlOpener;
    bool quitRequested = false;
    int quitExitCode = 0;
    bool quitting = false;
};

// Built on first use, so it is ready even when called from another file's static initialiser.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// An empty variable counts as unset, and a relative XDG_DATA_HOME such as "data" is passed over in
// favour of HOME.
std::string DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "rooftop").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "rooftop").string();
    // No home at all (a bare service account): stay next to the program rather than fail.
    std::error_code ec;
    // The error-code overload does not throw; on failure the path is empty and the result is the
    // relative "rooftop-data".
    return (fs::current_path(ec) / "rooftop-data").string();
}

}  // namespace

std::string Application::persistentDataPath() {
    auto& state = State();
    std::string path = state.dataPath.empty() ? DefaultDataPath() : state.dataPath;
    // A failed creation leaves `createdPath` alone, so the next call tries again. The path is
    // returned either way.
    if (path != state.createdPath && Directory::CreateDirectory(path)) state.createdPath = path;
    return path;
}

bool Application::SetPersistentDataPath(const std::string& dir) {
    std::error_code ec;
    fs::path absolute = fs::absolute(dir, ec);
    auto& state = State();
    if (dir.empty()) {
        // An empty folder name would silently mean the player's own data folder.
        Debug::LogError("[device] an empty data folder name is refused");
        return false;
    }
    // Pins a relative name to the present working directory, so a later change of directory does
    // not move the data: "saves/../data" given in /game becomes /game/data.
    state.dataPath = ec ? dir : absolute.lexically_normal().string();
    if (!Directory::CreateDirectory(state.dataPath)) return false;
    state.createdPath = state.dataPath;
    return true;
}

std::string Application::defaultPersistentDataPath() { return DefaultDataPath(); }

bool Application::CanWritePersistentDataPath() {
    // A probe file rather than access(2): it also catches read-only mounts and folders root cannot write.
    const fs::path probe = fs::path(persistentDataPath()) / (".write-probe-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

const std::string& Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }
const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }

RuntimePlatform Application::platform() { return Device::profile().platform; }

bool Application::isMobilePlatform() {
    const RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

// Reachability is checked first, so going offline wins over the carrier setting.
NetworkReachability Application::internetReachability() {
    const DeviceProfile& profile = Device::profile();
    if (!profile.networkReachable) return NetworkReachability::NotReachable;
    return profile.carrierNetwork ? NetworkReachability::ReachableViaCarrierDataNetwork
                                  : NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool Application::isFocused() { return State().focused; }
void Application::SetFocused(bool focused) { State().focused = focused; }

bool Application::IsOpenableURL(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "https" && scheme != "market") return false;
    if (url.size() == colon + 1) return false;
    // Spaces and control characters have no place in a link and could smuggle arguments to an opener.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes above 0x7f could be negative where char is signed and be taken
        // for control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

// True means the link was accepted, even with no opener hooked. The link is recorded before the
// opener runs, so the opener can already read it back.
bool Application::OpenURL(const std::string& url) {
    auto& state = State();
    if (!IsOpenableURL(url)) {
        Debug::LogError("[device] refused to open URL " + url + " (only https and store links open)");
        return false;
    }
    Debug::Log("[device] open URL " + url);
    state.lastURL = url;
    if (state.urlOpener) state.urlOpener(url);
    return true;
}

const std::string& Application::lastOpenedURL() { return State().lastURL; }
void Application::SetURLOpener(std::function<void(const std::string&)> opener) {
    State().urlOpener = std::move(opener);
}

// Repeated requests log once, and the latest exit code wins.
void Application::Quit(int exitCode) {
    auto& state = State();
    if (!state.quitRequested) Debug::Log("[device] quit requested");
    state.quitRequested = true;
    state.quitExitCode = exitCode;
}

bool Application::quitRequested() { return State().quitRequested; }
int Application::quitExitCode() { return State().quitExitCode; }
void Application::ClearQuitRequest() {
    State().quitRequested = false;
    State().quitExitCode = 0;
}
bool Application::isQuitting() { return State().quitting; }
void Application::SetQuitting(bool quitting) { State().quitting = quitting; }

Device::ListenerId Application::AddLowMemoryListener(std::function<void()> listener) {
    return Device::AddLowMemoryListener(std::move(listener));
}
bool Application::RemoveLowMemoryListener(Device::ListenerId id) { return Device::RemoveLowMemoryListener(id); }

// Also drops the URL opener and the chosen data folder. Low-memory listeners live in Device and
// stay. The `isEditor` branches must match the defaults in the header.
void Application::ResetForTests() {
    State() = ApplicationState{};
    targetFrameRate = -1;
    runInBackground = false;
#ifdef NDEBUG
    isEditor = false;
#else
    isEditor = true;
#endif
}

}  // namespace engine
