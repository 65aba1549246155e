#pragma once
// Finding and calling pointer handlers on objects. Each call is guarded: a handler that throws is logged with
// its object's name and the rest of the routing goes on.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

namespace detail {
bool TakesEvents(const Component& c);
}

// Calls `fn` on every active and enabled component of `target` implementing H; true when there was one.
template <class H, class F>
bool ExecuteOn(GameObject* target, F&& fn) {
    if (!target || !target->activeInHierarchy()) return false;
    std::vector<H*> handlers;
    std::vector<Component*> owners;
    for (const auto& c : target->components())
        if (auto* h = ComponentCast<H>(c.get()); h && detail::TakesEvents(*c)) {
            handlers.push_back(h);
            owners.push_back(c.get());
        }
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        Ref<Component> alive(owners[i]);
        if (!alive) continue;
        Engine::Current().Guard(*owners[i], "UI event", [&] { fn(*handlers[i]); });
    }
    return !handlers.empty();
}

// The first object from `root` up that handles H.
template <class H>
GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent()) {
        GameObject& go = t->gameObject();
        for (const auto& c : go.components())
            if (ComponentCast<H>(c.get()) && detail::TakesEvents(*c)) return &go;
    }
    return nullptr;
}

// Calls H on the first object from `root` up that handles it; answers that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* root, F&& fn) {
    GameObject* target = GetEventHandler<H>(root);
    if (target) ExecuteOn<H>(target, fn);
    return target;
}

}  // namespace engine::ui
