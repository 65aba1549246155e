/*
 * Sets up the process-wide state one test's engine runs on, and clears it afterwards. The
 * constructor resets that state and points it at a new temporary folder before it builds the
 * engine. The destructor destroys the engine first, so the folder and the preferences outlive it.
 * A restart keeps the folder, so the next engine opens the same preferences.
 */
#include "tests/engine/testing/World.h"

#include <atomic>
#include <filesystem>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/Application.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/UiPath.h"
#include "engine/device/Device.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine::testing {

namespace {
std::string MakeTempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter separates
    // worlds within one process.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("rooftop-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}
}  // namespace

World::World(EngineOptions options) : options_(options), dataDir_(MakeTempDir()) {
    Debug::logEnabled = true;
    Debug::BeginCapture();
    Application::ResetForTests();
    Device::ResetForTests();
    Application::SetPersistentDataPath(dataDir_);
    PlayerPrefs::ResetForTests();
    PlayerPrefs::Open(dataDir_);
    Random::InitState(12345);
    engine_ = std::make_unique<Engine>(options_);
}

World::~World() {
    engine_.reset();
    PlayerPrefs::ResetForTests();
    Application::ResetForTests();
    std::error_code ec;
    // The error code form does not throw when the folder cannot be removed.
    std::filesystem::remove_all(dataDir_, ec);
    Debug::EndCapture();
}

void World::LoadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    engine_->Step();
}

bool World::Tap(const std::string& path) { return ui::TapPath(path); }

void World::SetAxis(const std::string& name, float value) { InputInjector::SetAxis(name, value); }

void World::PressButton(const std::string& name, int frames) {
    InputInjector::ButtonDown(name);
    engine_->StepFrames(frames);
    InputInjector::ButtonUp(name);
}

void World::Restart() {
    engine_->Quit();
    engine_.reset();
    PlayerPrefs::Close();
    Application::ResetForTests();
    // The path is set again after the reset and before the preferences open. Unlike the
    // constructor, this leaves the random seed and device profile alone.
    Application::SetPersistentDataPath(dataDir_);
    PlayerPrefs::Open(dataDir_);
    engine_ = std::make_unique<Engine>(options_);
}

}  // namespace engine::testing
