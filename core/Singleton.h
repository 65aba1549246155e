#pragma once
// Base of the persistent global managers: one registered object per type, reached through `Instance()`.
//
// - The first object of a type that is enabled registers itself (keyed by its run-time type, `typeid(*this)`)
//   and is marked to survive scene loads. An object enabled while another one is registered is a later copy and
//   destroys its whole scene object; the registered object itself, disabled and enabled again, stays.
// - `Instance()` looks the registry up by `T` and never creates or searches for an object. It answers none after
//   application quit, and none for an entry whose object was destroyed (such an entry is replaced by the next
//   object that is enabled).
// - The registry is guarded by a per-type std::mutex. `OnEnableCallback` runs after the lock is released, and
//   only for the object that was just registered, so it may read `Instance()` itself.
// - At application quit `Quitting()` turns true, then `OnApplicationQuitCallback` runs.
// - The static state lasts one engine run (see engine/core/PerRun.h).
//
// Subclasses implement the two callbacks instead of OnEnable/OnApplicationQuit, which the base keeps for itself.
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/ObjectApi.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

template <class T>
class Singleton : public engine::MonoBehaviour {
public:
    static T* Instance() {
        if (Quitting()) return nullptr;
        std::lock_guard<std::mutex> guard(Lock());
        const auto& instances = State().instances;
        const auto it = instances.find(std::type_index(typeid(T)));
        if (it == instances.end()) return nullptr;
        return dynamic_cast<T*>(it->second.get());
    }

    static bool Quitting() { return State().quitting; }

    virtual void OnApplicationQuitCallback() = 0;
    virtual void OnEnableCallback() = 0;

    void OnEnable() final {
        if (Quitting()) return;
        bool registered = false;
        {
            std::lock_guard<std::mutex> guard(Lock());
            auto& entry = State().instances[std::type_index(typeid(*this))];
            engine::MonoBehaviour* current = entry.get();
            if (current == this) {
                // The registered object coming back after a disable: nothing to do.
            } else if (current) {
                engine::Destroy(&gameObject());
            } else {
                entry = engine::Ref<engine::MonoBehaviour>(this);
                engine::DontDestroyOnLoad(&gameObject());
                registered = true;
            }
        }
        if (registered) OnEnableCallback();
    }

    void OnApplicationQuit() final {
        State().quitting = true;
        OnApplicationQuitCallback();
    }

private:
    struct RunState {
        bool quitting = false;
        std::unordered_map<std::type_index, engine::Ref<engine::MonoBehaviour>> instances;
    };

    static RunState& State() {
        static engine::PerRun<RunState> state;
        return state.Get();
    }
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
};
