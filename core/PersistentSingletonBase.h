#pragma once
// Base of a persistent manager whose wake step keeps the first object: a later object destroys its scene
// object, the first is stored in `Instance` and survives scene loads. `Instance()` answers none once the stored
// object is destroyed; it never looks an object up.
#include "engine/core/ObjectApi.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

template <class T>
class PersistentSingletonBase : public engine::MonoBehaviour {
public:
    static T* Instance() { return instance_.get(); }
    static void SetInstance(T* value) { instance_ = value; }

    void Awake() override {
        T* stored = Instance();
        if (stored && stored != this) {
            engine::Destroy(&gameObject());
            return;
        }
        SetInstance(static_cast<T*>(this));
        engine::DontDestroyOnLoad(&gameObject());
    }

private:
    static inline engine::Ref<T> instance_;
};
