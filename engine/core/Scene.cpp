/*
 * Answers queries about loaded scenes and keeps the list of scenes the game can load. A Scene is
 * looked up by its handle on each query and gives a plain default when no data is found. Load
 * calls check the name against the registry, then pass a request to the engine. The registry
 * itself does not touch the engine, so scenes can be registered before one runs.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Releases objects from last to first; a vector left to destroy its own elements promises no
// order.
SceneData::~SceneData() {
    while (!objects.empty()) objects.pop_back();
}

namespace {
// The Exists check lets Scene queries be made while no engine runs; they then answer as for an
// unknown handle.
SceneData* Data(int handle) { return Engine::Exists() ? Engine::Current().SceneByHandle(handle) : nullptr; }
}  // namespace

bool Scene::IsValid() const { return Data(handle_) != nullptr; }
bool Scene::isLoaded() const {
    const SceneData* d = Data(handle_);
    return d && d->loaded;
}
std::string Scene::name() const {
    const SceneData* d = Data(handle_);
    return d ? d->name : std::string();
}
int Scene::buildIndex() const {
    const SceneData* d = Data(handle_);
    return d ? d->buildIndex : -1;
}
// Inactive objects and ones already marked for destruction are included; only empty entries and
// objects with a parent are left out.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (const SceneData* d = Data(handle_))
        for (const auto& go : d->objects)
            if (go && !go->transform().parent()) roots.push_back(go.get());
    return roots;
}

std::vector<SceneManager::Registered>& SceneManager::Registry() {
    static std::vector<Registered> registry;
    return registry;
}

const std::vector<SceneManager::Registered>& SceneManager::registered() { return Registry(); }

// A scene's build index is its place in the registry. Registering a name again swaps the builder
// and keeps the index: after A, B and A again, A is still 0 and B still 1.
int SceneManager::RegisterScene(const std::string& name, Builder builder) {
    auto& reg = Registry();
    for (std::size_t i = 0; i < reg.size(); ++i)
        if (reg[i].name == name) {
            reg[i].builder = std::move(builder);
            return static_cast<int>(i);
        }
    reg.push_back({name, std::move(builder)});
    return static_cast<int>(reg.size() - 1);
}

bool SceneManager::HasScene(const std::string& name) {
    const auto& reg = Registry();
    return std::any_of(reg.begin(), reg.end(), [&](const Registered& r) { return r.name == name; });
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const auto& reg = Registry();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(reg.size())) return {};
    return reg[static_cast<std::size_t>(buildIndex)].name;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Debug::LogError("[engine] Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return;
    }
    Engine::Current().RequestSceneLoad(name, mode, nullptr);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::string name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Debug::LogError("[engine] Cannot load scene: invalid build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(name, mode);
}

// The caller and the engine's request share the operation. An unknown name gives nullptr, so check
// the result before using it.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Debug::LogError("[engine] Scene '" + name + "' couldn't be loaded because it has not been added to the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    Engine::Current().RequestSceneLoad(name, mode, op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string name = GetSceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Debug::LogError("[engine] Cannot load scene: invalid build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(name, mode);
}

void SceneManager::UnloadScene(const Scene& scene) { Engine::Current().RequestUnload(scene.handle()); }

Scene SceneManager::GetActiveScene() { return Scene(Engine::Current().ActiveSceneData().handle); }

bool SceneManager::SetActiveScene(const Scene& scene) {
    return Engine::Current().SetActiveScene(Engine::Current().SceneByHandle(scene.handle()));
}

// The first match in the engine's order wins. The persistent scene is searched too, though
// sceneCount and GetSceneAt leave it out.
Scene SceneManager::GetSceneByName(const std::string& name) {
    for (SceneData* s : Engine::Current().LoadedScenes())
        if (s->name == name) return Scene(s->handle);
    return Scene();
}

// One is taken off for the persistent scene: with two game scenes loaded the engine's list holds
// three, and the valid GetSceneAt indices are 0 and 1.
int SceneManager::sceneCount() { return static_cast<int>(Engine::Current().LoadedScenes().size()) - 1; }

Scene SceneManager::GetSceneAt(int index) {
    auto scenes = Engine::Current().LoadedScenes();
    // The engine's list must end with the persistent scene, or this would drop a game scene
    // instead.
    scenes.pop_back();  // the persistent scene is not counted
    if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
    return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

}  // namespace engine
