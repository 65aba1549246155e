#pragma once
// Lazily found or created singleton whose created object survives scene loads.
//
// `Instance()` (the quit flag is not consulted): while none is stored, stores the first active object of `T`;
// more than one is an error and that first one is answered; none creates "(singleton) <T>" carrying `T`,
// marked to survive scene loads. The lock is recursive because creating `T` runs its wake step inside the
// lookup, and that step may ask for the instance again. The lookup itself is shared with ExpiringSingleton.
#include <string>

#include "core/ExpiringSingleton.h"
#include "core/TypeName.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

template <class T>
class PersistantSingleton : public singleton_detail::LookupSingleton<T, PersistantSingleton<T>> {
    using Lookup = singleton_detail::LookupSingleton<T, PersistantSingleton<T>>;

public:
    // `applicationIsQuitting()` is still raised by a destroy; this variant never reads it.
    static T* Instance() {
        return Lookup::FindOrCreate(
            [] {
                engine::Debug::LogError(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
            },
            [](engine::GameObject& singleton) {
                engine::DontDestroyOnLoad(&singleton);
                engine::Debug::Log("[Singleton] An instance of " + TypeName<T>() + " was needed, so '" +
                                   singleton.name() + "' was created and survives scene loads.");
            });
    }
};
