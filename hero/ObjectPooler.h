#pragma once
// The shared pool of effect and projectile objects (bullets, trails, fire balls, impacts). It is a data asset
// (assets/hero/ObjectPooler.json, see ObjectPoolerHandler) that outlives scene loads; each hero start calls
// Init, which forgets the previous scene's objects (they died with it) and makes a new "pool parent".
//
// Asset format: {"pools": [{"poolId": "FireBall", "template": "FireBall", "budget": 5}]}, where "template"
// names a registered prefab, looked up at each Init. Choice: of two pools with the same id the first wins
// (logged).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hero/Pool.h"

namespace QRV {

class ObjectPooler {
public:
    std::vector<Pool> pools;
    std::unordered_map<std::string, std::size_t> poolDict;  // pool id -> position in `pools`
    engine::Ref<engine::GameObject> parentObject;
    bool isInit = false;

    void Init();
    // An inactive object of pool `id` under "pool parent", or nullptr for an id no pool has. The caller
    // positions, configures and activates it.
    engine::GameObject* GetObject(const std::string& id);

    // Reads the asset document; a document that does not parse gives a pooler with no pools (logged).
    static std::unique_ptr<ObjectPooler> FromJson(std::string_view text, std::string_view source);
};

}  // namespace QRV
