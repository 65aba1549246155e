/*
 * Runs one game session from parsed options to an exit code, in a window or headless. RunGame
 * checks the data folder, scene and script first, so bad input ends the run before a window opens
 * or the preferences are touched. Each pass of the loop then feeds input, steps the engine, and
 * lets key taps, the script, signals and limits act on the result. Once the loop ends, the state
 * is captured, the engine shut down and the dump written.
 */
#include "app/Game.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/DesktopInput.h"
#include "app/FrameRenderer.h"
#include "app/KeyMap.h"
#include "app/KeyNames.h"
#include "app/QuitSignals.h"
#include "app/ScriptRunner.h"
#include "app/SdlAudioOutput.h"
#include "app/StateDump.h"
#include "app/Window.h"
#include "content/ContentRegistry.h"
#include "content/city/CitySettings.h"
#include "engine/audio/AudioWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/storage/File.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/VirtualInput.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiPath.h"
#include "services/LayerClock.h"

namespace app {

namespace {

// An empty result has two meanings: no script was asked for, with exitCode left alone, or the
// script failed, with exitCode set to 2. The caller therefore has to test exitCode and not the
// optional.
std::optional<ScriptRunner> LoadScript(const std::string& file, int& exitCode) {
    if (file.empty()) return std::nullopt;
    auto text = engine::File::ReadAllText(file);
    if (!text) {
        std::fprintf(stderr, "rooftop: cannot read script %s\n", file.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    // Scene names are checked against the registry during parsing, so the scenes must be
    // registered before this is called.
    auto parsed = ScriptRunner::Parse(*text, [](const std::string& scene) { return engine::SceneManager::HasScene(scene); });
    if (auto* err = std::get_if<ScriptError>(&parsed)) {
        std::fprintf(stderr, "rooftop: %s:%d: %s\n", file.c_str(), err->line, err->message.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    ScriptActions actions;
    actions.quit = [] { engine::Application::Quit(); };
    actions.tap = [](const std::string& path) { return engine::ui::TapPath(path); };
    actions.axis = [](const std::string& axis, float value) { engine::InputInjector::SetAxis(axis, value); };
    actions.button = [](const std::string& button, bool down) {
        if (down)
            engine::InputInjector::ButtonDown(button);
        else
            engine::InputInjector::ButtonUp(button);
    };
    // The key map is loaded once and kept inside the function object. The cheap lookups come
    // first; the search through the scene's button handlers runs only when they all miss.
    actions.buttonKnown = [keyMap = KeyMap::Load()](const std::string& name) {
        if (engine::VirtualInput::ButtonExists(name) || engine::InputService::IsKeyButton(name) ||
            keyMap.buttons.contains(name))
            return true;
        for (const auto* handler : engine::FindObjectsOfType<engine::ButtonHandler>(true))
            if (handler->buttonName == name) return true;
        return false;
    };
    // Parsing has checked the key names.
    actions.key = [](const std::string& name, bool down) {
        const auto key = KeyCodeFromName(name);
        if (!key) return;
        if (down)
            engine::InputInjector::PressKey(*key);
        else
            engine::InputInjector::ReleaseKey(*key);
    };
    // Scripts use one finger.
    actions.touch = [](const std::string& phase, float x, float y) {
        const engine::Vector2 p(x, y);
        if (phase == "down")
            engine::InputInjector::TouchBegin(0, p);
        else if (phase == "move")
            engine::InputInjector::TouchMove(0, p);
        else
            engine::InputInjector::TouchEnd(0, p);
    };
    return ScriptRunner(std::get<std::vector<ScriptCommand>>(std::move(parsed)), std::move(actions));
}

// A key bound to a virtual button taps the first active UI object listed for it, as a finger on it would.
void RunTaps(const KeyMap& keyMap) {
    for (const auto& [button, paths] : keyMap.taps) {
        // Taps fire only in the frame the button goes down, so holding the key does not tap again.
        if (!engine::Input::GetButtonDown(button)) continue;
        for (const auto& path : paths)
            if (engine::ui::FindUiByPath(path)) {
                engine::ui::TapPath(path);
                break;
            }
    }
}

// The names A and B come out as "A", "B"; an empty list gives an empty string.
std::string QuotedList(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "\"" : ", \"") + n + "\"";
    return out;
}

// Whichever limit is reached first ends the run, and a limit that is not set has no effect.
bool LimitReached(const Options& o, int frames) {
    if (o.frames && frames >= *o.frames) return true;
    // Summed frame times can land just under the limit, and the small tolerance keeps that from
    // costing an extra frame.
    if (o.seconds && engine::Time::unscaledTimeAsDouble() >= *o.seconds - 1e-6) return true;
    return false;
}

}  // namespace

// Registers the content itself, so the help text can list scenes without RunGame. RunGame also
// calls this after its own registration, so RegisterAll has to cope with being called twice.
std::vector<std::string> SceneNames() {
    content::ContentRegistry::RegisterAll();
    std::vector<std::string> names;
    for (const auto& r : engine::SceneManager::registered()) names.push_back(r.name);
    return names;
}

std::string HelpText() { return Help(SceneNames(), engine::Application::defaultPersistentDataPath()); }

// Returns 2 for unusable options or a bad script and 1 when no window can be opened; otherwise the
// code comes from the engine's quit request and from whether the output files could be written.
int RunGame(const Options& options) {
    using engine::Application;
    engine::Debug::echoLevel = options.verbose ? engine::LogLevel::Info : engine::LogLevel::Notice;
    // The folder has to be set before the write test below and before PlayerPrefs::Open, as both
    // work on the current path.
    if (!options.dataDir.empty() && !Application::SetPersistentDataPath(options.dataDir)) {
        std::fprintf(stderr, "rooftop: cannot use data folder %s\n", options.dataDir.c_str());
        return 2;
    }
    // A run that cannot save must not look like one that did.
    if (!Application::CanWritePersistentDataPath()) {
        std::fprintf(stderr, "rooftop: cannot write to the data folder %s; give a writable one with --data-dir\n",
                     Application::persistentDataPath().c_str());
        return 2;
    }
    if (!options.deviceFile.empty() && !engine::Device::LoadProfile(options.deviceFile))
        engine::Debug::LogWarning("[device] Device profile " + options.deviceFile + " could not be read; using the default device");
    if (options.offline) engine::Device::SetOffline();
    // Headless runs are reproducible unless a seed says otherwise; the window varies from run to run.
    const int seed = options.seed ? *options.seed
                     : options.headless
                         ? 0
                         : static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
    // An explicit seed wins in both modes. The mask on the clock value keeps its low 31 bits, so
    // the cast to int cannot turn negative.
    engine::Random::InitState(seed);
    content::city::CitySettings::SetSeedOverride(options.citySeed);

    content::ContentRegistry::RegisterAll();
    const std::string first = options.scene.empty() ? content::ContentRegistry::FirstScene() : options.scene;
    if (!engine::SceneManager::HasScene(first)) {
        std::fprintf(stderr, "rooftop: no scene named '%s'; the scenes are %s\n", first.c_str(),
                     QuotedList(SceneNames()).c_str());
        return 2;
    }

    int exitCode = 0;
    auto script = LoadScript(options.scriptFile, exitCode);
    if (exitCode != 0) return exitCode;

    if (options.headless && !options.screenshotFile.empty())
        engine::Debug::LogWarning("[render] --screenshot needs the window; no screenshot in a headless run");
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

    // Opened only after every early return, so none of those paths has to close it.
    engine::PlayerPrefs::Open(Application::persistentDataPath());
    const QuitSignals signals;
    const KeyMap keyMap = KeyMap::Load();
    // Filled while the engine is still running and written to disk after the block has destroyed
    // it.
    StateSnapshot snapshot;
    bool screenshotFailed = false;
    {
        // Declared before the engine so it outlives the engine's draw hook; the window outlives both.
        std::unique_ptr<FrameRenderer> renderer;
        // Both pointers stay null in a headless run, so each use below sits behind a test of
        // window.
        std::unique_ptr<DesktopInput> input;
        float frameSeconds = 0.0f;
        if (window) {
            renderer = std::make_unique<FrameRenderer>();
            input = std::make_unique<DesktopInput>(keyMap);
        }
        engine::Engine engine({1.0f / 60.0f, options.headless});
        if (options.headless) {
            // Fixed frames run faster than the wall clock; the ad layer's clock follows the frames instead.
            LayerClock::FollowFrames(std::chrono::system_clock::now());
        }
        if (window) {
            std::string error;
            if (auto audio = SdlAudioOutput::Open(error))
                engine::AudioWorld::Get().SetOutput(std::move(audio));
            else
                engine::Debug::LogWarning("[audio] no sound device (" + error + "); running silent");
            // The hook captures by reference, so it draws with the frameSeconds set in the current
            // pass, not the zero it had when the hook was added.
            engine.AddHook(engine::FramePhase::Draw,
                           [&] { renderer->Draw(window->width(), window->height(), frameSeconds); });
        }
        engine::SceneManager::LoadScene(first);
        int frames = 0;
        bool scriptFailed = false;
        while (!engine.hasQuit()) {
            if (window) {
                // A false result leaves the loop at once, without another step or frame; the
                // snapshot below is still taken.
                if (!window->PumpEvents(input.get())) break;
                if (input->TakeOverlayToggle()) renderer->ToggleOverlay();
                frameSeconds = window->FrameSeconds();
                // Runs after the events and before the step, so the engine sees axis values that
                // match the keys now held.
                input->Update(frameSeconds);
                // Must come before Step, because the draw hook runs inside it.
                window->BeginFrame();
                engine.Step(frameSeconds);
            } else {
                engine.Step();
            }
            ++frames;
            RunTaps(keyMap);
            if (script) {
                // The script is timed by the engine's clock, so in a headless run its timing
                // follows the frames and not real time.
                script->Update(engine::Time::unscaledTimeAsDouble(), engine::SceneManager::GetActiveScene().name());
                if (const auto& err = script->error(); err && !scriptFailed) {
                    std::fprintf(stderr, "rooftop: %s:%d: %s\n", options.scriptFile.c_str(), err->line,
                                 err->message.c_str());
                    scriptFailed = true;
                    // The quit request is picked up by the test for the last frame further down,
                    // so the loop ends in this same pass.
                    Application::Quit(2);
                }
            }
            // A quit already asked for is left alone, so a signal cannot replace the exit code of
            // a failed script.
            if (const int sig = QuitSignals::received(); sig != 0 && !Application::quitRequested()) {
                engine::Debug::LogNotice(std::string("[app] ") + (sig == SIGINT ? "SIGINT" : "SIGTERM") +
                                         ": quitting (a second signal ends the program at once)");
                Application::Quit();
            }
            // Worked out once, after the script and the signals have had their say, so the
            // screenshot and the break agree on which frame is the last.
            const bool last = engine.hasQuit() || Application::quitRequested() || LimitReached(options, frames);
            if (window) {
                // Read back before the swap: the back buffer holds this frame only until then.
                if (!options.screenshotFile.empty() && last && !window->SaveScreenshot(options.screenshotFile)) {
                    engine::Debug::LogError("[render] could not write the screenshot " + options.screenshotFile);
                    screenshotFailed = true;
                }
                window->EndFrame();
            }
            if (last) break;
        }
        // The snapshot and exit code are read before engine.Quit, so they describe the game as the
        // last frame left it.
        snapshot = TakeSnapshot();
        exitCode = Application::quitExitCode();
        engine.Quit();
    }
    if (!options.dumpStateFile.empty() && !WriteStateDump(options.dumpStateFile, snapshot)) exitCode = 1;
    // Only replaces a zero, so the 2 from a failed script survives a failed screenshot. A failed
    // state dump sets 1 whatever the code was.
    if (screenshotFailed && exitCode == 0) exitCode = 1;
    engine::PlayerPrefs::Close();
    return exitCode;
}

}  // namespace app
