/*
 * Builds two separate sets of objects from the same prefabs: inactive templates on waking, and
 * live copies on each `Spawn`. A per-run registry of awake spawners lets `Find` resolve a name, so
 * a spawner can be found only between its `Awake` and its `OnDestroy`.
 */
#include "platform/quest/QuestSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/PerRun.h"
#include "engine/core/Transform.h"

namespace platform::quest {
namespace {

struct Registry {
    std::vector<engine::Ref<QuestSpawner>> live;
};
engine::PerRun<Registry> registry;

}  // namespace

void QuestSpawner::Awake() {
    registry.Get().live.emplace_back(this);
    engine::GameObject* holder = engine::GameObject::Create("Templates", &transform());
    // Switched off before anything is built under it, so the templates do not become active in the
    // scene.
    holder->SetActive(false);
    for (const auto& prefab : templates) {
        engine::GameObject* built = engine::Instantiate(prefab, &holder->transform());
        // A failed prefab leaves no gap, so indexes can differ from `templates`: if the second of
        // three fails, the third ends up at index 1.
        if (!built) continue;
        built->SetName(prefab.name);
        templateObjects_.emplace_back(built);
    }
}

void QuestSpawner::OnDestroy() {
    auto& live = registry.Get().live;
    // Empty references are swept out along with this spawner's own entry.
    live.erase(std::remove_if(live.begin(), live.end(), [this](const auto& ref) { return !ref || ref.get() == this; }),
               live.end());
}

const std::string& QuestSpawner::Name() const { return spawnerName.empty() ? gameObject().name() : spawnerName; }

engine::GameObject* QuestSpawner::FirstTemplate() const {
    return templateObjects_.empty() ? nullptr : templateObjects_.front().get();
}

void QuestSpawner::Spawn() {
    for (const auto& prefab : templates) {
        engine::GameObject* spawned = engine::Instantiate(prefab);
        if (!spawned) {
            engine::Debug::LogWarning("[quest] spawner " + Name() + " could not build " + prefab.name);
            continue;
        }
        spawned->SetName(prefab.name);
        // Repeated spawns add up here until `DespawnAll` clears them.
        spawned_.emplace_back(spawned);
    }
}

void QuestSpawner::DespawnAll() {
    for (const auto& ref : spawned_)
        if (ref) engine::Destroy(ref.get());
    spawned_.clear();
}

QuestSpawner* QuestSpawner::Find(const std::string& name) {
    // The list is in waking order, so the earliest spawner wins when two share a name.
    for (const auto& ref : registry.Get().live)
        if (ref && ref->Name() == name) return ref.get();
    return nullptr;
}

}  // namespace platform::quest
