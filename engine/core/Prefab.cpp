/*
 * Turns a prefab's builder function into scene objects, either from a Prefab in hand or by name
 * from a process-wide table. Both Instantiate overloads and Place go through Build, which makes
 * the root, poses it if asked, and runs the builder between BeginBuild and EndBuild. The result is
 * null when there is nothing to build, so callers must check it.
 */
#include "engine/core/Prefab.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Builds the prefab under a build scope so its scripts wake after the builder has set their fields.
GameObject* Build(const Prefab& prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    if (!prefab) {
        Debug::LogError("[engine] The object you want to instantiate is null.");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    engine.BeginBuild(nullptr);
    std::string rootName = prefab.name + "(Clone)";
    GameObject* root = prefab.createRoot ? prefab.createRoot(std::move(rootName), parent)
                                         : GameObject::Create(std::move(rootName), parent);
    // The pose is set before the builder runs, so builder code can rely on it. Pass both pointers
    // or neither.
    if (position) root->transform().SetPositionAndRotation(*position, *rotation);
    try {
        prefab.build(*root);
    } catch (const std::exception& e) {
        // A std::exception from the builder is logged and goes no further, so EndBuild still
        // closes the scope and the caller gets the root with whatever was built so far.
        Debug::LogError("[engine] Building prefab '" + prefab.name + "' failed: " + e.what());
    }
    engine.EndBuild();
    return root;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, nullptr, nullptr); }

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Build(prefab, parent, &position, &rotation);
}

namespace {
std::unordered_map<std::string, Prefab>& Prefabs() {
    static std::unordered_map<std::string, Prefab> prefabs;
    return prefabs;
}
}  // namespace

void PrefabRegistry::Register(Prefab prefab) {
    std::string name = prefab.name;
    // Registering a name again replaces the earlier prefab.
    Prefabs()[name] = std::move(prefab);
}

std::optional<Prefab> PrefabRegistry::Find(const std::string& name) {
    auto it = Prefabs().find(name);
    if (it == Prefabs().end()) return std::nullopt;
    return it->second;
}

GameObject* PrefabRegistry::Place(const std::string& name, Transform* parent) {
    auto it = Prefabs().find(name);
    if (it == Prefabs().end()) {
        Debug::LogError("[engine] No prefab is registered as '" + name + "'; the scene goes on without it.");
        return nullptr;
    }
    GameObject* root = Build(it->second, parent, nullptr, nullptr);
    if (root) root->SetName(name);
    return root;
}

}  // namespace engine
