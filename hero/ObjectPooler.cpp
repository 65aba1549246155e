/*
 * Builds a set of object pools from a JSON document and hands out objects by pool id. FromJson
 * only fills the list; Init must follow, since it resolves the prefabs, builds the id index that
 * GetObject searches and creates the parent for the objects. Calling Init again starts over with
 * the same pools.
 */
#include "hero/ObjectPooler.h"

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace QRV {

namespace {
struct PoolRecord {
    std::string poolId;
    std::string templateName;
    int budget = 5;
};
void ReadJson(const nlohmann::json& j, PoolRecord& r) {
    engine::json::ReadField(j, "poolId", r.poolId);
    engine::json::ReadField(j, "template", r.templateName);
    engine::json::ReadField(j, "budget", r.budget);
}
struct PoolerRecord {
    std::vector<PoolRecord> pools;
};
void ReadJson(const nlohmann::json& j, PoolerRecord& r) { engine::json::ReadField(j, "pools", r.pools); }
}  // namespace

void ObjectPooler::Init() {
    // Goes through the old index, so it has to come before the clear below; GetObject reaches
    // pools only by that index.
    for (auto& [id, at] : poolDict) pools[at].createdObjects.clear();
    poolDict.clear();
    for (std::size_t i = 0; i < pools.size(); ++i) {
        Pool& pool = pools[i];
        if (!pool.templateName.empty()) {
            if (auto prefab = engine::PrefabRegistry::Find(pool.templateName))
                pool.objectTemplate = *prefab;
            else
                engine::Debug::LogWarning("[hero] pool '" + pool.poolId + "' template prefab '" + pool.templateName +
                                          "' is not registered");
        }
        // The first entry for an id stays: ids A, B, A give A at 0 and B at 1, and the pool at 2
        // is never reached through GetObject.
        if (!poolDict.emplace(pool.poolId, i).second)
            engine::Debug::LogWarning("[hero] pool id '" + pool.poolId + "' is used twice; the first pool stands");
    }
    parentObject = engine::GameObject::Create("pool parent");
}

engine::GameObject* ObjectPooler::GetObject(const std::string& id) {
    auto found = poolDict.find(id);
    if (found == poolDict.end()) return nullptr;
    engine::GameObject* obj = pools[found->second].GetObject();
    if (!obj) return nullptr;
    // Switched off before it is moved, so the caller can place and configure it before it becomes
    // active.
    obj->SetActive(false);
    if (parentObject) obj->transform().SetParent(&parentObject->transform());
    return obj;
}

std::unique_ptr<ObjectPooler> ObjectPooler::FromJson(std::string_view text, std::string_view source) {
    PoolerRecord record;
    engine::json::ParseRecord(text, record, source);
    auto pooler = std::make_unique<ObjectPooler>();
    for (auto& r : record.pools) {
        Pool pool;
        pool.poolId = std::move(r.poolId);
        pool.templateName = std::move(r.templateName);
        pool.budget = r.budget;
        pooler->pools.push_back(std::move(pool));
    }
    return pooler;
}

}  // namespace QRV
