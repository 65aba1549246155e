#pragma once
// The running application: data folder, identity, platform, network, focus, URLs and the quit request.
//
// Settings the game writes are plain static fields (`Application::targetFrameRate = 60;`). Quit() only raises
// a flag: the frame loop reads quitRequested(), marks isQuitting, finishes the frame and shuts down (closing
// the preferences saves them). The data folder is the one given to SetPersistentDataPath (`--data-dir`),
// otherwise $XDG_DATA_HOME/rooftop, otherwise ~/.local/share/rooftop; it is created when first asked for.
#include <functional>
#include <string>
#include <string_view>

#include "engine/device/Device.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    static std::string persistentDataPath();
    // Makes `dir` (absolute) the data folder and creates it; false when it is empty or cannot be created.
    static bool SetPersistentDataPath(const std::string& dir);
    // Where the data folder is when none was set (not created by asking).
    static std::string defaultPersistentDataPath();
    // Whether a file can be made in the data folder: a folder that exists but is read-only fails.
    static bool CanWritePersistentDataPath();

    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    static const std::string& version();
    static void SetVersion(std::string version);

    static RuntimePlatform platform();
    static bool isMobilePlatform();
    static NetworkReachability internetReachability();

    // -1: the platform's default rate.
    static inline int targetFrameRate = -1;
    // The editor stands for a debug build: developer logging and aids are on there.
#ifdef NDEBUG
    static inline bool isEditor = false;
#else
    static inline bool isEditor = true;
#endif
    static inline bool runInBackground = false;

    static bool isFocused();
    static void SetFocused(bool focused);

    // Logs and records the URL; the window may hook a real opener. Only https links and the store's
    // `market:` links open (links come from data files); anything else is refused with a log line.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableURL(std::string_view url);
    static const std::string& lastOpenedURL();
    static void SetURLOpener(std::function<void(const std::string&)> opener);

    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int quitExitCode();
    static void ClearQuitRequest();
    static bool isQuitting();
    static void SetQuitting(bool quitting);

    // Application-level spelling of the device's low-memory warning.
    static Device::ListenerId AddLowMemoryListener(std::function<void()> listener);
    static bool RemoveLowMemoryListener(Device::ListenerId id);

    static void ResetForTests();
};

}  // namespace engine
