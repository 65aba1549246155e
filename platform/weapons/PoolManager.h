#pragma once
// The weapon package's object pool: spawns copies of a template by name, hands back an idle copy when one is
// free, and takes copies back (hidden, kept for the next spawn). A spawn with a lifetime returns itself after
// that many scaled seconds. Copies are roots of the active scene (not children of the pool, which may ride a
// moving plane), so they die with it.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace platform::weapons {

class PoolManager : public engine::MonoBehaviour {
public:
    // An active copy of `templ` at the pose; `lifetime` 0 keeps it until it is returned.
    engine::GameObject* Spawn(const engine::Prefab& templ, const engine::Vector3& position,
                              const engine::Quaternion& rotation, float lifetime = 0.0f);
    // Hides the copy and keeps it for a later spawn; an object this pool did not make is destroyed.
    void Return(engine::GameObject& object);

    int ActiveCount(const std::string& templateName) const;
    int IdleCount(const std::string& templateName) const;

private:
    std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> idle_;
    std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> made_;
};

// Marks a pooled copy: which pool and template it came from, so it can go back.
class PooledObject : public engine::MonoBehaviour {
public:
    engine::Ref<PoolManager> pool;
    std::string templateName;
    int spawnCount = 0;

    // Back to the pool when there is one, else destroyed.
    void Return();
};

}  // namespace platform::weapons
