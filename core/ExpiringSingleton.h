#pragma once
// Lazily found or created singleton that stops answering once an object of `T` was destroyed.
//
// `Instance()`: none once `applicationIsQuitting` is set; otherwise, while none is stored, stores the first
// active object of `T`; when more than one exists it answers that one quietly; when none exists it creates
// "(singleton) <T>" carrying `T`. Not persistent. The lock is recursive because creating `T` runs its wake step
// inside the lookup, and that step may ask for the instance again.
//
// `singleton_detail::LookupSingleton` below is the lookup and state this class shares with PersistantSingleton.
#include <mutex>
#include <string>

#include "core/TypeName.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace singleton_detail {

// The stored instance, its recursive lock and the per-run quit flag (raised by OnDestroy), one set per
// `Variant` so an expiring and a persistant singleton of the same `T` keep apart.
template <class T, class Variant>
class LookupSingleton : public engine::MonoBehaviour {
public:
    // Set once an object of `T` was destroyed.
    static bool applicationIsQuitting() { return Quitting(); }

    void OnDestroy() override { Quitting() = true; }

protected:
    static bool& Quitting() {
        static engine::PerRun<RunState> state;
        return state.Get().applicationIsQuitting;
    }

    // While none is stored, stores the first active object of `T`. More than one: `onSeveral()` runs and that
    // first one is answered (and not kept). None: "(singleton) <T>" is created carrying `T` and, once stored,
    // handed to `onCreated`. Otherwise the reuse is logged.
    template <class OnSeveral, class OnCreated>
    static T* FindOrCreate(OnSeveral&& onSeveral, OnCreated&& onCreated) {
        std::lock_guard<std::recursive_mutex> guard(Lock());
        if (!instance_) {
            instance_ = engine::FindObjectOfType<T>();
            if (engine::FindObjectsOfType<T>().size() > 1) {
                onSeveral();
                return instance_.get();
            }
            if (!instance_) {
                engine::GameObject* singleton = engine::GameObject::Create("(singleton) " + TypeName<T>());
                instance_ = singleton->AddComponent<T>();
                onCreated(*singleton);
            } else {
                engine::Debug::Log("[Singleton] Using instance already created: " + instance_->gameObject().name());
            }
        }
        return instance_.get();
    }

private:
    struct RunState {
        bool applicationIsQuitting = false;
    };
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static inline engine::Ref<T> instance_;
};

}  // namespace singleton_detail

template <class T>
class ExpiringSingleton : public singleton_detail::LookupSingleton<T, ExpiringSingleton<T>> {
    using Lookup = singleton_detail::LookupSingleton<T, ExpiringSingleton<T>>;

public:
    static T* Instance() {
        if (Lookup::Quitting()) return nullptr;
        return Lookup::FindOrCreate([] {}, [](engine::GameObject&) {});
    }
};
