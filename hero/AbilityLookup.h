#pragma once
// The shared ability reference of the animation-state callbacks: kept while it lives and belongs to the
// animator's own hero, looked up among the animator's children otherwise.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace QRV {

template <class T>
T* AbilityFor(engine::Ref<T>& shared, engine::Animator& animator) {
    T* found = shared.get();
    if (found) {
        const engine::Transform* t = &found->transform();
        while (t && t != &animator.transform()) t = t->parent();
        if (t) return found;
    }
    shared = animator.gameObject().GetComponentInChildren<T>();
    return shared.get();
}

}  // namespace QRV
