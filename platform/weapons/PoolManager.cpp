/*
 * Spawned copies are reused by template name: Spawn takes an idle copy, or instantiates one and
 * stamps it with a PooledObject, and Return hides it and files it back under that name. idle_
 * lists the copies waiting and made_ the ones instantiated here, so the counts come from walking
 * these lists. A spawn number on the copy ties a lifetime timer to the spawn that set it.
 */
#include "platform/weapons/PoolManager.h"

#include "engine/core/ObjectApi.h"
#include "engine/core/Transform.h"

namespace platform::weapons {

engine::GameObject* PoolManager::Spawn(const engine::Prefab& templ, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, float lifetime) {
    if (!templ) return nullptr;
    engine::GameObject* object = nullptr;
    auto& idle = idle_[templ.name];
    // An idle copy may have been destroyed while it waited; its null entry is dropped and the next
    // one tried.
    while (!idle.empty() && !object) {
        object = idle.back().get();
        idle.pop_back();
    }
    if (object) {
        object->transform().SetPositionAndRotation(position, rotation);
    } else {
        // Copies live at the scene root: a pool carried by a moving plane must not drag its bullets along.
        object = engine::Instantiate(templ, position, rotation);
        auto* pooled = object->GetComponent<PooledObject>();
        if (!pooled) pooled = object->AddComponent<PooledObject>();
        pooled->pool = this;
        pooled->templateName = templ.name;
        made_[templ.name].emplace_back(object);
    }
    auto* pooled = object->GetComponent<PooledObject>();
    // If the first spawn is number 1 and the copy is reused as number 2, the timer still holding 1
    // does nothing.
    const int spawn = ++pooled->spawnCount;
    object->SetActive(true);
    if (lifetime > 0.0f) {
        engine::Ref<engine::GameObject> copy = object;
        engine::Ref<PoolManager> self = this;
        // A copy returned early and spawned again keeps its new lifetime: the old timer sees a later spawn.
        Invoke("ReturnAfterLifetime", lifetime, [self, copy, spawn] {
            if (!self || !copy) return;
            auto* p = copy->GetComponent<PooledObject>();
            if (p && p->spawnCount == spawn) self->Return(*copy.get());
        });
    }
    return object;
}

void PoolManager::Return(engine::GameObject& object) {
    auto* pooled = object.GetComponent<PooledObject>();
    if (!pooled || pooled->pool.get() != this) {
        engine::Destroy(&object);
        return;
    }
    // A second return of a hidden copy stops here; filed twice, it would be handed to two spawns
    // at once.
    if (!object.activeSelf()) return;
    object.SetActive(false);
    idle_[pooled->templateName].emplace_back(&object);
}

int PoolManager::ActiveCount(const std::string& templateName) const {
    auto it = made_.find(templateName);
    if (it == made_.end()) return 0;
    int n = 0;
    for (const auto& copy : it->second)
        if (copy && copy->activeSelf()) ++n;
    return n;
}

int PoolManager::IdleCount(const std::string& templateName) const {
    auto it = idle_.find(templateName);
    if (it == idle_.end()) return 0;
    int n = 0;
    for (const auto& copy : it->second)
        if (copy) ++n;
    return n;
}

void PooledObject::Return() {
    if (PoolManager* manager = pool.get())
        manager->Return(gameObject());
    else
        engine::Destroy(&gameObject());
}

}  // namespace platform::weapons
