#include "app/StateDump.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"

namespace app {

StateSnapshot TakeSnapshot() {
    StateSnapshot s;
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    s.activeScene = active.name();
    s.activeSceneBuildIndex = active.buildIndex();
    s.timeScale = engine::Time::timeScale();
    s.frameCount = engine::Time::frameCount();
    s.time = engine::Time::timeAsDouble();
    for (const auto& go : engine::Engine::Current().PersistentScene().objects)
        if (go && !go->transform().parent()) s.persistentObjects.push_back(go->name());
    return s;
}

nlohmann::json ToJson(const StateSnapshot& s) {
    return {{"activeScene", s.activeScene},
            {"activeSceneBuildIndex", s.activeSceneBuildIndex},
            {"timeScale", s.timeScale},
            {"frameCount", s.frameCount},
            {"time", s.time},
            {"persistentObjects", s.persistentObjects},
            {"preferences", engine::PlayerPrefs::ToJson()}};
}

bool WriteStateDump(const std::string& path, const StateSnapshot& snapshot) {
    if (!engine::File::WriteAllTextAtomic(path, ToJson(snapshot).dump(2) + "\n")) {
        engine::Debug::LogError("Could not write the state dump to " + path);
        return false;
    }
    return true;
}

}  // namespace app
