#pragma once
// Lazily found or created singleton that stops answering once an object of `T` was destroyed.
//
// `Instance()`: none once `applicationIsQuitting` is set; otherwise, while none is stored, stores the first
// active object of `T`; when more than one exists it answers that one quietly; when none exists it creates
// "(singleton) <T>" carrying `T`. Not persistent. The lock is recursive because creating `T` runs its wake step
// inside the lookup, and that step may ask for the instance again.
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
class ExpiringSingleton : public engine::MonoBehaviour {
public:
    static T* Instance() {
        if (Quitting()) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(_lock());
        if (!_instance) {
            _instance = engine::FindObjectOfType<T>();
            if (engine::FindObjectsOfType<T>().size() > 1) return _instance.get();
            if (!_instance) {
                engine::GameObject* singleton = engine::GameObject::Create("(singleton) " + TypeName<T>());
                _instance = singleton->AddComponent<T>();
            } else {
                engine::Debug::Log("[Singleton] Using instance already created: " + _instance->gameObject().name());
            }
        }
        return _instance.get();
    }

    // Set once an object of `T` was destroyed.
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
