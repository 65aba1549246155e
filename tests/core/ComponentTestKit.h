#pragma once
// Helpers for the small scene components: objects whose fields are set before they wake, as scene data does.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/testing/World.h"

namespace comptest {

// A component on a fresh object, its fields set by `setup` before Awake and OnEnable run.
template <class T>
T* Wired(const std::string& name, std::function<void(T&)> setup = {}, engine::Transform* parent = nullptr,
         bool ui = false) {
    engine::GameObject* go = ui ? engine::GameObject::CreateWith<engine::ui::RectTransform>(name, parent)
                                : engine::GameObject::Create(name, parent);
    go->SetActive(false);
    T* component = go->AddComponent<T>();
    if (setup) setup(*component);
    go->SetActive(true);
    return component;
}

inline engine::GameObject* Object(const std::string& name, bool active = true, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetActive(active);
    return go;
}

}  // namespace comptest
