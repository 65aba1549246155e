#pragma once
// Base of scene managers reached through `Instance()`, which answers the stored object and, while none is
// stored or the stored one was destroyed, stores the first active object of `T` in the loaded scenes (possibly
// none). It never creates one.
//
// The default wake step marks the object to survive scene loads, destroys later copies and stores the first.
// A manager that replaces the wake step stays a scene object: when its scene goes, the next `Instance()` finds
// the new scene's object. The object already stored (for instance by a lookup made before its own wake step)
// is never taken for a later copy.
#include "engine/core/ObjectApi.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

template <class T>
class SingletonBase : public engine::MonoBehaviour {
public:
    static T* Instance() {
        if (!instance) instance = engine::FindObjectOfType<T>();
        return instance.get();
    }

    void Awake() override {
        engine::DontDestroyOnLoad(&gameObject());
        T* stored = instance.get();
        if (stored && stored != this) {
            engine::Destroy(&gameObject());
            return;
        }
        instance = static_cast<T*>(this);
    }

protected:
    static inline engine::Ref<T> instance;
};
