/*
 * Scene builders gather in one shared list during static initialisation; the ordered hand-over and
 * the start-scene lookup both read that list without changing it. Registration must therefore
 * happen before RegisterAll or FirstScene is called.
 */
#include "content/ContentRegistry.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

namespace {
std::vector<SceneEntry>& Entries() {
    // Built on first use, so a registrar in another source file can add to it whatever the static
    // initialisation order.
    static std::vector<SceneEntry> entries;
    return entries;
}
}  // namespace

bool ContentRegistry::AddScene(int order, std::string name, std::function<void()> build) {
    Entries().push_back({order, std::move(name), std::move(build)});
    return true;
}

bool ContentRegistry::AddPrefab(engine::Prefab prefab) {
    engine::PrefabRegistry::Register(std::move(prefab));
    return true;
}

engine::GameObject& Place(const std::string& prefab, engine::Transform* parent, const std::string& instanceName) {
    engine::GameObject* root = engine::PrefabRegistry::Place(prefab, parent);
    if (!root) root = engine::GameObject::Create(prefab, parent);
    if (!instanceName.empty()) root->SetName(instanceName);
    return *root;
}

void ContentRegistry::RegisterAll() {
    auto entries = Entries();
    // Sorts a copy. Equal orders keep registration order, and min_element in FirstScene also takes
    // the earliest of equals, so the two agree on the first scene.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const auto& e : entries) engine::SceneManager::RegisterScene(e.name, e.build);
}

std::string ContentRegistry::FirstScene() {
    const auto& entries = Entries();
    auto it = std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    return it == entries.end() ? std::string() : it->name;
}

}  // namespace content
