#pragma once
// Generational handle to an Object or to an interface implemented by one. Converts to false once its target
// is destroyed. Dereferencing a dead handle logs an error and throws `DeadReference`; the engine catches it at
// the component-callback boundary, so in a running game the rest of that callback is skipped and play goes on,
// while tests see the exception.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

struct DeadReference : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void ReportDeadReference(const char* typeName);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Bind(static_cast<T*>(other.get()));
    }

    // The target, or nullptr once destroyed.
    T* get() const { return ptr_ && ObjectRegistry::IsAlive(slot_, generation_) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // Identity comparison: two handles are equal when they name the same live-or-dead target.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return slot_ == other.rawSlot() && generation_ == other.rawGeneration();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    // Cast to another type the target implements; empty when it does not.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }
    void Reset() { *this = Ref(); }

    std::uint32_t rawSlot() const { return slot_; }
    std::uint32_t rawGeneration() const { return generation_; }

private:
    void Bind(T* target) {
        ptr_ = target;
        if (!target) return;
        const Object* obj = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            obj = target;
        else
            obj = dynamic_cast<const Object*>(target);
        if (!obj) {
            ptr_ = nullptr;
            return;
        }
        slot_ = obj->slot();
        generation_ = obj->generation();
    }
    T* Checked() const {
        T* p = get();
        if (!p) ReportDeadReference(typeid(T).name());
        return p;
    }

    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// "Alive" test for a raw pointer or handle, reads like the engine's null test on objects.
template <class T>
bool IsAlive(const Ref<T>& r) {
    return static_cast<bool>(r);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept {
        return (static_cast<std::size_t>(r.rawSlot()) << 32) ^ r.rawGeneration();
    }
};
