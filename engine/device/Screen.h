#pragma once
// The screen as the game sees it. Settings the game writes are plain static fields (`Screen::sleepTimeout =
// SleepTimeout::NeverSleep;`); the size is read-only for the game and set by the window (SetSize) or by
// SetResolution. Changing the orientation does not swap width and height: the window reports the real size.
#include <functional>

#include "engine/device/DeviceProfile.h"

namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // A request from game code; the window, when it hooks a handler, applies it and reports back through SetSize.
    static void SetResolution(int width, int height, bool fullscreen);
    static void SetResolutionHandler(std::function<void(int width, int height, bool fullscreen)> handler);

    // Window side.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);

    static inline ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    static inline int sleepTimeout = SleepTimeout::SystemSetting;
    static inline bool fullScreen = false;
    // Refresh rate of the current resolution, in hertz; the window writes the display's.
    static inline int currentRefreshRate = 60;

    // Back to the active profile's screen, with default settings.
    static void ResetFromProfile(const DeviceProfile& profile);
};

}  // namespace engine
