#pragma once
// A fresh engine for one test: fixed 1/60 s frames, a temporary data folder with its own preferences, the
// device profile and application flags reset, and the log captured (not echoed).
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine::testing {

class World {
public:
    explicit World(EngineOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() { return *engine_; }
    const std::string& dataDir() const { return dataDir_; }

    void StepFrames(int frames = 1) { engine_->StepFrames(frames); }
    // Steps whole frames until `seconds` of unscaled time have passed.
    void AdvanceSeconds(float seconds) { engine_->StepSeconds(seconds); }
    // Asks for the scene and steps the frame in which it loads.
    void LoadScene(const std::string& name);
    // Clicks the active UI element at an object path ("Canvas/Panel/OkButton") through the event system, so
    // blocking panels and canvas groups apply. False when nothing takes the click.
    bool Tap(const std::string& path);
    // Virtual axes and buttons as the on-screen controls feed them; they take effect at the next frame's input.
    void SetAxis(const std::string& name, float value);
    // Down now, up after `frames` frames (one down edge, one up edge).
    void PressButton(const std::string& name, int frames = 1);

    // Tears the engine down and builds a new one on the same data folder, as a restart of the game does.
    void Restart();

private:
    EngineOptions options_;
    std::string dataDir_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
