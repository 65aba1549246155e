#pragma once
// A prefab is a builder function that fills a fresh root object; `Instantiate` runs it and wakes the result.
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

struct Prefab {
    using RootFactory = GameObject* (*)(std::string name, Transform* parent);
    std::string name;
    std::function<void(GameObject& root)> build;
    // Makes the root object; a plain object when unset (UI prefabs pass a rect-transform factory).
    RootFactory createRoot = nullptr;
    explicit operator bool() const { return static_cast<bool>(build); }
};

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

class PrefabRegistry {
public:
    static void Register(Prefab prefab);
    static std::optional<Prefab> Find(const std::string& name);
    // Builds the registered prefab as a scene instance: the root keeps the prefab's name (no "(Clone)").
    // An unknown name is a logged error and nullptr.
    static GameObject* Place(const std::string& name, Transform* parent = nullptr);
};

}  // namespace engine
