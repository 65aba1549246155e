#pragma once
// Component → Behaviour (has `enabled`) → MonoBehaviour (lifecycle hooks, coroutines, delayed calls).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Component;

// Component look-ups by type. Each type asked for and each concrete component type get a small id; whether a
// concrete type converts to an asked-for type is learnt once (by dynamic_cast on the first instance seen) and
// kept in a table, so a look-up costs a table read per component instead of a cast. Interfaces work too: a
// component converts to every type its class derives from.
namespace component_type {
std::uint32_t NextQueryId();
enum Answer : std::uint8_t { kUnknown = 0, kNo = 1, kYes = 2 };
// answers[concrete id][query id]
inline std::vector<std::vector<std::uint8_t>> answers;
Answer Learn(std::uint32_t concrete, std::uint32_t query, bool converts);
std::uint32_t ConcreteIdOf(const Component& c);

template <class T>
std::uint32_t QueryId() {
    static const std::uint32_t id = NextQueryId();
    return id;
}
}  // namespace component_type

template <class T>
T* ComponentCast(Component* c);

class Component : public Object {
public:
    // The engine's components take their object's name.
    const std::string& name() const override;
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The look-ups ask the object, whose class is only declared here: `Owner` keeps each call dependent, so a file
    // that asks without including engine/core/GameObject.h fails to compile in every build, rather than linking
    // only where another file happens to emit the same code.
    template <class T, class Owner = GameObject>
    T* GetComponent() const {
        return static_cast<const Owner*>(gameObject_)->template GetComponent<T>();
    }
    template <class T, class Owner = GameObject>
    std::vector<T*> GetComponents() const {
        return static_cast<const Owner*>(gameObject_)->template GetComponents<T>();
    }
    template <class T, class Owner = GameObject>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<const Owner*>(gameObject_)->template GetComponentInChildren<T>(includeInactive);
    }
    template <class T, class Owner = GameObject>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return static_cast<const Owner*>(gameObject_)->template GetComponentsInChildren<T>(includeInactive);
    }
    template <class T, class Owner = GameObject>
    T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<const Owner*>(gameObject_)->template GetComponentInParent<T>(includeInactive);
    }

protected:
    Component() = default;

private:
    friend class GameObject;
    template <class T>
    friend T* ComponentCast(Component* c);
    GameObject* gameObject_ = nullptr;
    std::uint32_t typeId_ = 0;  // set when attached
};

template <class T>
T* ComponentCast(Component* c) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Plain, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        const std::uint32_t query = component_type::QueryId<Plain>();
        if (c->typeId_ == 0) c->typeId_ = component_type::ConcreteIdOf(*c);
        const auto& row = component_type::answers[c->typeId_];
        auto answer = query < row.size() ? static_cast<component_type::Answer>(row[query]) : component_type::kUnknown;
        if (answer == component_type::kUnknown)
            answer = component_type::Learn(c->typeId_, query, dynamic_cast<Plain*>(c) != nullptr);
        if (answer == component_type::kNo) return nullptr;
        if constexpr (std::is_base_of_v<Component, Plain>)
            return static_cast<Plain*>(c);
        else
            return dynamic_cast<Plain*>(c);  // an interface beside Component: a cross cast, only on a match
    }
}

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

protected:
    // Behaviours that exist only as data (renderers, colliders) react to their own enable changes here.
    virtual void OnEnabledChanged() {}
    // Called by the engine when "enabled on an active object" turns on or off (not for scripts, which have
    // OnEnable and OnDisable): engine modules keep their per-frame lists with it.
    virtual void OnActiveAndEnabledChanged(bool /*now*/) {}

private:
    friend class Engine;
    bool enabled_ = true;
    bool listed_ = false;  // what OnActiveAndEnabledChanged last said
};

}  // namespace engine
