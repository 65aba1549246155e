#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform and its components. Owned by its scene.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;
struct SceneData;
class Scene;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

class GameObject final : public Object {
public:
    ~GameObject() override;

    // Creates an object in the scene being built, else in the active scene. Awake and OnEnable of components
    // added to it run as they are added, except while a scene or prefab is being built: then they run when the
    // build ends, after its fields are set.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Same, with a transform subclass (RectTransform for UI objects).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    void SetName(std::string value) override { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string value);
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int value);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    Scene scene() const;
    SceneData* sceneData() const { return scene_; }
    // Place among its scene's objects: grows with creation (and with a move to another scene).
    std::size_t sceneOrder() const { return sceneIndex_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the handlers registered under `name` on this object's scripts (none is fine unless required).
    void SendMessage(const std::string& name, const std::any& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    void BroadcastMessage(const std::string& name, const std::any& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    void SendMessageUpwards(const std::string& name, const std::any& arg = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

    // Lookups over the loaded scenes (active objects only, as the engine does).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Engine;
    friend class Transform;
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* Place(std::unique_ptr<GameObject> go, Transform* parent);
    void AttachComponent(std::unique_ptr<Component> component);
    void CollectInChildren(const std::type_info* unused, bool includeInactive,
                           std::vector<const GameObject*>& out) const;

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    std::size_t sceneIndex_ = 0;
    Transform* transform_ = nullptr;
    SceneData* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return Place(std::unique_ptr<GameObject>(new GameObject(std::move(name), std::make_unique<TTransform>())),
                 parent);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    if constexpr (std::is_base_of_v<MonoBehaviour, T>)
        static_cast<MonoBehaviour*>(raw)->frameCallbacks_ = detail::FrameCallbacksOf<T>();
    AttachComponent(std::move(owned));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    CollectInChildren(nullptr, includeInactive, objects);
    std::vector<T*> out;
    for (const GameObject* go : objects)
        for (const auto& c : go->components_)
            if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<const GameObject*> objects;
    CollectInChildren(nullptr, includeInactive, objects);
    for (const GameObject* go : objects)
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        if (!includeInactive && !go.activeInHierarchy()) continue;
        if (T* found = go.GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
