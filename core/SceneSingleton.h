#pragma once
// Scene-bound singleton: `Instance()` uses the first active object of `T` in the loaded scenes, logging an error
// when there is more than one, and creates an object carrying `T` when there is none. The engine has no hidden
// or unsaved objects, so the created one is an ordinary object of the active scene; it is not persistent.
#include <string>

#include "core/TypeName.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

template <class T>
class SceneSingleton : public engine::MonoBehaviour {
public:
    static T* Instance() {
        if (!_instance) {
            const std::vector<T*> found = engine::FindObjectsOfType<T>();
            if (!found.empty()) _instance = found.front();
            if (found.size() > 1)
                engine::Debug::LogError("There is more than one " + TypeName<T>() + " in the scene.");
            if (!_instance) _instance = engine::GameObject::Create()->AddComponent<T>();
        }
        return _instance.get();
    }

private:
    static inline engine::Ref<T> _instance;
};
