#include "engine/core/Prefab.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    engine.BeginBuild(nullptr);
    GameObject* root = GameObject::Create(prefab.name + "(Clone)", parent);
    try {
        prefab.build(*root);
    } catch (const std::exception& e) {
        Debug::LogError("Building prefab '" + prefab.name + "' failed: " + e.what());
    }
    engine.EndBuild();
    return root;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (!prefab) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    engine.BeginBuild(nullptr);
    GameObject* root = GameObject::Create(prefab.name + "(Clone)", parent);
    root->transform().SetPositionAndRotation(position, rotation);
    try {
        prefab.build(*root);
    } catch (const std::exception& e) {
        Debug::LogError("Building prefab '" + prefab.name + "' failed: " + e.what());
    }
    engine.EndBuild();
    return root;
}

namespace {
std::unordered_map<std::string, Prefab>& Prefabs() {
    static std::unordered_map<std::string, Prefab> prefabs;
    return prefabs;
}
}  // namespace

void PrefabRegistry::Register(Prefab prefab) {
    std::string name = prefab.name;
    Prefabs()[name] = std::move(prefab);
}

std::optional<Prefab> PrefabRegistry::Find(const std::string& name) {
    auto it = Prefabs().find(name);
    if (it == Prefabs().end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
