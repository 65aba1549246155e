#pragma once
// The `--dump-state` document: active scene, time scale, every preference, the persistent objects, and one
// top-level key per live engine::DumpSection.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

struct StateSnapshot {
    std::string activeScene;
    int activeSceneBuildIndex = -1;
    float timeScale = 1.0f;
    int frameCount = 0;
    double time = 0.0;
    std::vector<std::string> persistentObjects;
    nlohmann::json sections = nlohmann::json::object();
};

// Taken while the game still runs, before quit tears the scenes down.
StateSnapshot TakeSnapshot();
// Adds the preferences as they stand (after quit has saved them).
nlohmann::json ToJson(const StateSnapshot& snapshot);
bool WriteStateDump(const std::string& path, const StateSnapshot& snapshot);

}  // namespace app
