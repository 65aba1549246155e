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
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

class PrefabRegistry {
public:
    static void Register(Prefab prefab);
    static std::optional<Prefab> Find(const std::string& name);
};

}  // namespace engine
