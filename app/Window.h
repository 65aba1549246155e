#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context through libepoxy. SDL and GL types stay in the .cpp.
#include <memory>
#include <string>

namespace app {

class DesktopInput;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = false;
    std::string title = "Rooftop";
};

class Window {
public:
    // Null, with the reason in `error`, when no display or GL context is available.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending window events, handing device input to `input` when given; false once the player closed
    // the window.
    bool PumpEvents(DesktopInput* input = nullptr);
    void BeginFrame();
    void EndFrame();
    // Seconds since the previous call, from the wall clock.
    float FrameSeconds();
    // The frame drawn so far (call before EndFrame), as a PNG written atomically.
    bool SaveScreenshot(const std::string& path);
    int width() const;
    int height() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
