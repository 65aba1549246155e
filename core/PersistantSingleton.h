#pragma once
// Lazily found or created singleton whose created object survives scene loads.
//
// `Instance()` (the quit flag is not consulted): while none is stored, stores the first active object of `T`;
// more than one is an error and that first one is answered; none creates "(singleton) <T>" carrying `T`,
// marked to survive scene loads. The lock is recursive because creating `T` runs its wake step inside the
// lookup, and that step may ask for the instance again.
#include <mutex>
#include <string>

#include "core/SingletonRun.h"
#include "core/TypeName.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

template <class T>
class PersistantSingleton : public engine::MonoBehaviour {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(_lock());
        if (!_instance) {
            _instance = engine::FindObjectOfType<T>();
            if (engine::FindObjectsOfType<T>().size() > 1) {
                engine::Debug::LogError(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
                return _instance.get();
            }
            if (!_instance) {
                engine::GameObject* singleton = engine::GameObject::Create("(singleton) " + TypeName<T>());
                _instance = singleton->AddComponent<T>();
                engine::DontDestroyOnLoad(singleton);
                engine::Debug::Log("[Singleton] An instance of " + TypeName<T>() + " was needed, so '" +
                                   singleton->name() + "' was created and survives scene loads.");
            } else {
                engine::Debug::Log("[Singleton] Using instance already created: " + _instance->gameObject().name());
            }
        }
        return _instance.get();
    }

    // Set once an object of `T` was destroyed; this variant never reads it.
    static bool applicationIsQuitting() { return Quitting(); }

    void OnDestroy() override { Quitting() = true; }

private:
    struct RunState {
        bool applicationIsQuitting = false;
    };
    static bool& Quitting() {
        static singleton_detail::PerRun<RunState> state;
        return state.Get().applicationIsQuitting;
    }
    static std::recursive_mutex& _lock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static inline engine::Ref<T> _instance;
};
