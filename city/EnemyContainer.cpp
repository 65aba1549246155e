/*
 * Serves a mission's spawns. `SpawnEnemy` only hands an object back; the caller adds it with
 * `AddToSpawnedEnemiesList`, and `SetArrowTargets` then passes the whole list to the arrows. While
 * the container is enabled, the AI death event takes the dead one out of the list and the arrows
 * and schedules its removal.
 */
#include "city/EnemyContainer.h"

#include <algorithm>

#include "city/ArrowLookAtEnemy.h"
#include "city/HumanoidAi.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

void EnemyContainer::Start() {
    if (!enemyContainer) enemyContainer = this;
}

void EnemyContainer::OnEnable() {
    deadSub_ = HumanoidAi::OnAIDeadEvent.Subscribe(this, [this](HumanoidAi& ai) { RemoveFromCachedEnemies(ai); });
}

void EnemyContainer::OnDisable() { deadSub_ = {}; }

void EnemyContainer::OnDestroy() {
    // Another container being destroyed must not clear the reference to the registered one.
    if (enemyContainer.get() == this) enemyContainer = nullptr;
}

// A kind other than "Enemies" or "MissionReach" falls to the civilians. The pointer leads into the
// list itself, so it must not be kept across a change of that list.
const engine::Prefab* EnemyContainer::SelectPlayer(const std::string& type) const {
    const std::vector<engine::Prefab>& list =
        type == "Enemies" ? enemies : (type == "MissionReach" ? chasePoint : civilians);
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

engine::GameObject* EnemyContainer::SpawnEnemy(const std::string& enemytype) {
    if (enemytype == "Chase") {
        if (aiCars.empty()) {
            engine::Debug::LogWarning("[city] no AI car to hand out for a chase");
            return nullptr;
        }
        return aiCars[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(aiCars.size())))].get();
    }
    const engine::Prefab* prefab = SelectPlayer(enemytype);
    if (!prefab || !*prefab) {
        engine::Debug::LogWarning("[city] no template to spawn for \"" + enemytype + "\"");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*prefab);
    // The copy stays inactive until it is switched on from outside, which leaves time to place it
    // first.
    if (copy) copy->SetActive(false);
    return copy;
}

void EnemyContainer::SetArrowTargets() {
    for (const auto& arrow : arrowsList)
        if (arrow) arrow->SetTargets(spawnedEnemies);
}

void EnemyContainer::RemoveFromCachedEnemies(HumanoidAi& ai) {
    engine::GameObject* go = &ai.gameObject();
    auto it = std::find_if(spawnedEnemies.begin(), spawnedEnemies.end(), [go](const auto& e) { return e.get() == go; });
    // An object not in the list is left alone, so a repeated event schedules no second removal.
    if (it == spawnedEnemies.end()) return;
    spawnedEnemies.erase(it);
    for (const auto& arrow : arrowsList)
        if (arrow) arrow->RemoveFromTargets(ai);
    engine::Destroy(go, kRemoveSeconds);
}

void EnemyContainer::Fun() { engine::Instantiate(Thaa, tempPos, engine::Quaternion::identity); }
