/*
 * Holds the current screen size, density and settings for the game. A resolution request goes to
 * the window's handler if one is set and otherwise changes the size directly, while SetSize and
 * SetDpi take in real values.
 */
#include "engine/device/Screen.h"

#include <algorithm>

namespace engine {

namespace {

struct ScreenState {
    int width = DeviceProfile{}.width;
    int height = DeviceProfile{}.height;
    float dpi = DeviceProfile{}.dpi;
    std::function<void(int, int, bool)> resolutionHandler;
};

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetResolution(int width, int height, bool fullscreen) {
    fullScreen = fullscreen;
    auto& state = State();
    // With a handler, width() and height() keep their old values until SetSize is called.
    if (state.resolutionHandler) {
        state.resolutionHandler(width, height, fullscreen);
        return;
    }
    // No window to ask: the request is the new size.
    SetSize(width, height);
}

void Screen::SetResolutionHandler(std::function<void(int, int, bool)> handler) {
    State().resolutionHandler = std::move(handler);
}

void Screen::SetSize(int width, int height) {
    // 0 x -5 becomes 1 x 1, so dividing by the size cannot divide by zero.
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

void Screen::SetDpi(float dpi) {
    if (dpi > 0.0f) State().dpi = dpi;
}

void Screen::ResetFromProfile(const DeviceProfile& profile) {
    // The resolution handler stays hooked and is not called here.
    auto& state = State();
    state.width = profile.width;
    state.height = profile.height;
    state.dpi = profile.dpi;
    orientation = profile.orientation;
    sleepTimeout = SleepTimeout::SystemSetting;
    fullScreen = false;
}

}  // namespace engine
