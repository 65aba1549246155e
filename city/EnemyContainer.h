#pragma once
// The level missions' spawn container: copies enemy templates on request, keeps the mission's spawned
// enemies, hands them to the arrows and forgets (and removes 4 s later) those that die or despawn.
// Choices:
// - The first container of a scene to start becomes `enemyContainer`.
// - A spawn from an empty template list logs and returns none instead of picking out of range.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class ArrowLookAtEnemy;
class HumanoidAi;

class EnemyContainer : public engine::MonoBehaviour {
public:
    static constexpr float kRemoveSeconds = 4.0f;
    static inline engine::Ref<EnemyContainer> enemyContainer;

    std::vector<engine::Prefab> enemies;
    std::vector<engine::Ref<engine::GameObject>> aiCars;
    std::vector<engine::Prefab> civilians;
    std::vector<engine::Prefab> chasePoint;
    engine::Vector3 tempPos;
    engine::Prefab Thaa;
    std::vector<engine::Ref<ArrowLookAtEnemy>> arrowsList;
    std::vector<engine::Ref<engine::GameObject>> spawnedEnemies;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // "Chase" answers one of the scene's AI cars itself; any other kind a deactivated copy of a template.
    engine::GameObject* SpawnEnemy(const std::string& enemytype);
    // A template of the kind, or none when its list is empty.
    const engine::Prefab* SelectPlayer(const std::string& type) const;
    void AddToSpawnedEnemiesList(engine::GameObject& enemy) { spawnedEnemies.emplace_back(&enemy); }
    const std::vector<engine::Ref<engine::GameObject>>& GetSpawnedEnemies() const { return spawnedEnemies; }
    void SetArrowTargets();
    void RemoveFromCachedEnemies(HumanoidAi& ai);
    void Fun();

private:
    engine::Subscription deadSub_;
};
