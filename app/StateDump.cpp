/*
 * Captures the engine's state into plain values, then turns them into JSON and writes that to
 * disk. The work is split because the snapshot needs live scenes while the preferences are read
 * only in ToJson, so the two may run at different times.
 */
#include "app/StateDump.h"

#include "engine/core/DumpSection.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonDocument.h"
#include "engine/storage/PlayerPrefs.h"

namespace app {

namespace {

// Keep in step with the keys ToJson writes; CollectAll receives this list through IsOwnKey.
constexpr const char* kOwnKeys[] = {"activeScene", "activeSceneBuildIndex", "timeScale", "frameCount",
                                    "time", "persistentObjects", "preferences"};

bool IsOwnKey(const std::string& key) {
    for (const char* k : kOwnKeys)
        if (key == k) return true;
    return false;
}

}  // namespace

StateSnapshot TakeSnapshot() {
    StateSnapshot s;
    const engine::Scene active = engine::SceneManager::GetActiveScene();
    s.activeScene = active.name();
    s.activeSceneBuildIndex = active.buildIndex();
    s.timeScale = engine::Time::timeScale();
    s.frameCount = engine::Time::frameCount();
    s.time = engine::Time::timeAsDouble();
    // Only roots are listed: empty slots and objects with a parent are skipped.
    for (const auto& go : engine::Engine::Current().PersistentScene().objects)
        if (go && !go->transform().parent()) s.persistentObjects.push_back(go->name());
    s.sections = engine::DumpSection::CollectAll([](const std::string& key) { return IsOwnKey(key); });
    return s;
}

nlohmann::json ToJson(const StateSnapshot& s) {
    nlohmann::json out = s.sections;
    // update() replaces equal keys, so the application's own values win over a section of the same
    // name.
    out.update(nlohmann::json{{"activeScene", s.activeScene},
            {"activeSceneBuildIndex", s.activeSceneBuildIndex},
            {"timeScale", s.timeScale},
            {"frameCount", s.frameCount},
            {"time", s.time},
            {"persistentObjects", s.persistentObjects},
            {"preferences", engine::PlayerPrefs::ToJson()}});
    return out;
}

// Returns false after logging when the path is refused or the write fails; the JSON is built only
// once the path has passed the check.
bool WriteStateDump(const std::string& path, const StateSnapshot& snapshot) {
    // The rename would replace whatever sits at the path; only a plain file (or nothing) may be replaced.
    if (!engine::File::IsRegularOrAbsent(path)) {
        engine::Debug::LogError("[app] refused to write the state dump to " + path + ": it is not a regular file");
        return false;
    }
    if (!engine::File::WriteAllTextAtomic(path, engine::json::DumpSafe(ToJson(snapshot), 2) + "\n")) {
        engine::Debug::LogError("[app] could not write the state dump to " + path);
        return false;
    }
    return true;
}

}  // namespace app
