#include "app/Game.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "app/Window.h"
#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"

namespace app {

namespace {

std::optional<ScriptRunner> LoadScript(const std::string& file, int& exitCode) {
    if (file.empty()) return std::nullopt;
    auto text = engine::File::ReadAllText(file);
    if (!text) {
        std::fprintf(stderr, "rooftop: cannot read script %s\n", file.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    auto parsed = ScriptRunner::Parse(*text);
    if (auto* err = std::get_if<ScriptError>(&parsed)) {
        std::fprintf(stderr, "rooftop: %s:%d: %s\n", file.c_str(), err->line, err->message.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    ScriptActions actions;
    actions.quit = [] { engine::Application::Quit(); };
    return ScriptRunner(std::get<std::vector<ScriptCommand>>(std::move(parsed)), std::move(actions));
}

bool LimitReached(const Options& o, int frames) {
    if (o.frames && frames >= *o.frames) return true;
    if (o.seconds && engine::Time::unscaledTimeAsDouble() >= *o.seconds - 1e-6) return true;
    return false;
}

}  // namespace

int RunGame(const Options& options) {
    using engine::Application;
    if (!options.dataDir.empty() && !Application::SetPersistentDataPath(options.dataDir)) {
        std::fprintf(stderr, "rooftop: cannot use data folder %s\n", options.dataDir.c_str());
        return 2;
    }
    if (!options.deviceFile.empty() && !engine::Device::LoadProfile(options.deviceFile))
        engine::Debug::LogWarning("Device profile " + options.deviceFile + " could not be read; using the default device");
    if (options.offline) engine::Device::SetOffline();
    // Headless runs are reproducible unless a seed says otherwise; the window varies from run to run.
    const int seed = options.seed ? *options.seed
                     : options.headless
                         ? 0
                         : static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
    engine::Random::InitState(seed);

    content::ContentRegistry::RegisterAll();
    const std::string first = options.scene.empty() ? content::ContentRegistry::FirstScene() : options.scene;
    if (!engine::SceneManager::HasScene(first)) {
        std::fprintf(stderr, "rooftop: no scene named '%s'\n", first.c_str());
        return 2;
    }

    int exitCode = 0;
    auto script = LoadScript(options.scriptFile, exitCode);
    if (exitCode != 0) return exitCode;

    std::unique_ptr<Window> window;
    if (!options.headless) {
        std::string error;
        window = Window::Open({options.width, options.height, options.fullscreen, options.vsync, "Rooftop"}, error);
        if (!window) {
            std::fprintf(stderr, "rooftop: no display available (%s); run with --headless to play without a window\n",
                         error.c_str());
            return 1;
        }
    }

    engine::PlayerPrefs::Open(Application::persistentDataPath());
    StateSnapshot snapshot;
    {
        engine::Engine engine({1.0f / 60.0f, options.headless});
        engine::SceneManager::LoadScene(first);
        int frames = 0;
        while (!engine.hasQuit()) {
            if (window) {
                if (!window->PumpEvents()) break;
                window->BeginFrame();
                engine.Step(window->FrameSeconds());
                window->EndFrame();
            } else {
                engine.Step();
            }
            ++frames;
            if (script) script->Update(engine::Time::timeAsDouble());
            if (window && !options.screenshotFile.empty() && options.frames && frames == *options.frames)
                if (!window->SaveScreenshot(options.screenshotFile))
                    engine::Debug::LogError("Could not write the screenshot " + options.screenshotFile);
            if (engine.hasQuit() || Application::quitRequested() || LimitReached(options, frames)) break;
        }
        snapshot = TakeSnapshot();
        exitCode = Application::quitExitCode();
        engine.Quit();
    }
    if (!options.dumpStateFile.empty() && !WriteStateDump(options.dumpStateFile, snapshot)) exitCode = 1;
    engine::PlayerPrefs::Close();
    return exitCode;
}

}  // namespace app
