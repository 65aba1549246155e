/*
 * Opens the SDL window with its GL context, feeds its events to the input and the engine, and
 * frames the drawing. Open does all the set-up and undoes it on failure, so a Window that exists
 * has both a window and a context. A frame then runs PumpEvents, BeginFrame, the drawing, an
 * optional SaveScreenshot and EndFrame. The drawable size kept in Impl is shared by the viewport,
 * the screenshot and the engine's Screen, and Resized is the one place that updates it.
 */
#include "app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "app/DesktopInput.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/storage/File.h"

namespace app {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Uint64 lastCounter = 0;
    int width = 0;
    int height = 0;

    // Reads the size in pixels, which on a high-density display differs from the window's own
    // units: a 1280x720 window at scale 2 draws 2560x1440. The input gets both sizes, because SDL
    // reports the mouse in window units.
    void Resized(DesktopInput* input) {
        SDL_GL_GetDrawableSize(window, &width, &height);
        engine::Screen::SetSize(width, height);
        if (input) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            input->SetSurface(ww, wh, width, height);
        }
    }
};

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds only: the GL driver is unloaded before the leak report, which then cannot name its frames;
// pinning the loaded driver libraries keeps them mapped so the report (and its suppressions) can.
void PinGlDriver() {
    // RTLD_NOLOAD loads nothing new: it finds a library that is already mapped, and RTLD_NODELETE
    // then keeps it mapped. Returning 0 makes the iteration go on to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libgallium") || std::strstr(name, "libGLX") ||
                         std::strstr(name, "libLLVM")))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void PinGlDriver() {}
#endif

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // SIGINT and SIGTERM are the program's own (QuitSignals): SDL would turn them into a window close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drivers that show nothing; those count as no display.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        error = "only the '" + driver + "' video driver";
        SDL_Quit();
        return nullptr;
    }
    // These apply to windows and contexts created afterwards, so they must come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, flags);
    if (!impl->window) {
        // The message is copied out before the clean-up calls, which may change or clear SDL's
        // error.
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = SDL_GetError();
        SDL_DestroyWindow(impl->window);
        SDL_Quit();
        return nullptr;
    }
    // Must follow the context's creation, which is what loads the driver libraries it looks for.
    PinGlDriver();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    impl->Resized(nullptr);
    // A game pad is optional: without the subsystem the keyboard and mouse still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::Debug::LogWarning(std::string("[input] no game pad support: ") + SDL_GetError());
    engine::Debug::Log(std::string("[render] ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
                       reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    // Taken last, so the first FrameSeconds does not count the time spent opening.
    impl->lastCounter = SDL_GetPerformanceCounter();
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() {
    // Reverse order of creation: the context goes before its window, and SDL itself, game pad
    // subsystem included, goes last.
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_Quit();
}

bool Window::PumpEvents(DesktopInput* input) {
    SDL_Event e;
    bool open = true;
    // Open had no input to tell about the sizes, so they are handed over at each pump, before the
    // first event is handled.
    if (input) impl_->Resized(input);
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        // Comes before Handle, so the input knows the new sizes when it sees this event and those
        // after it.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) impl_->Resized(input);
        if (input) input->Handle(e);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine::Application::SetFocused(true);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::Application::SetFocused(false);
    }
    return open;
}

void Window::BeginFrame() {
    // Set each frame, so a resize handled in PumpEvents takes effect with the next drawing.
    glViewport(0, 0, impl_->width, impl_->height);
    glClearColor(0.36f, 0.55f, 0.78f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::EndFrame() { SDL_GL_SwapWindow(impl_->window); }

float Window::FrameSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    // Ticks divided by ticks per second: 16,666,667 ticks at 1 GHz give about 0.0167 s.
    const double dt = static_cast<double>(now - impl_->lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
    impl_->lastCounter = now;
    return static_cast<float>(dt);
}

bool Window::SaveScreenshot(const std::string& path) {
    const int w = impl_->width, h = impl_->height;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The frame is still in the back buffer; after the swap in EndFrame its contents are
    // undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The frame is opaque whatever the UI's blending left in alpha.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    std::vector<std::uint8_t> png;
    // GL returns the bottom row first and PNG stores the top row first. The setting is global to
    // stb_image_write.
    stbi_flip_vertically_on_write(1);
    // The encoder may deliver its output in several pieces, so each is appended; the vector
    // arrives through the context pointer because a plain function pointer cannot capture.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    // A failed encoding returns before the write, so a file already at the path is left alone.
    if (!stbi_write_png_to_func(append, &png, w, h, 4, pixels.data(), w * 4)) return false;
    return engine::File::WriteAllBytesAtomic(path, png);
}

int Window::width() const { return impl_->width; }
int Window::height() const { return impl_->height; }

}  // namespace app
