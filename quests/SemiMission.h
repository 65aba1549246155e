#pragma once
// One level mission of a career scene: its spawn points and player start pose, banner texts, an optional time
// limit and drug-deal props. Started with a completion callback, it spawns `totalEnemiesToSpawn` enemies of
// its type at distinct random points, pays 500 per kill and registers with the scene manager, which ends it
// through `OnCompleteCurrentMission`.
//
// Choices recorded here:
// - Spawning draws among the points not yet used in this spawn; with fewer points than enemies it logs once
//   and starts reusing points, so no draw loops.
// - A time-limited mission also restarts the level countdown (`TimeScript`) at `startTime` and shows it.
// - The debug keys K (complete) and Z (restart) act only while the global manager's `testing` is on.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class DrugDealManager;
class PlayerManager;

class SemiMission : public engine::MonoBehaviour {
public:
    static constexpr int kPointsPerKill = 500;

    std::vector<engine::Ref<engine::Transform>> position;
    engine::Ref<engine::Transform> playerPosition;
    engine::Ref<PlayerManager> playerManager;

    bool isActive = false, hasTimeLimit = false, hasFun = false;
    std::function<void()> callNextMissionOnCompletion;
    float time_ = 0.0f;
    float startTime = 0.0f;
    bool startTimer = false;

    int totalEnemiesToSpawn = 5;
    int totalPointToCollect = 1000;
    std::string missionType;

    std::vector<engine::Ref<engine::GameObject>> temp;
    std::vector<int> tempTransform;
    std::vector<int> usedValues;
    int enemiesAlive = 0, forEnemyCounter = 0;

    std::string missionStatement, startHeading, missionEndStatement, endHeading;
    bool upRoof = false, yard = false, aiMission = false;
    engine::Ref<DrugDealManager> drug;

    void Update() override;

    void StartMission(std::function<void()> callback, const std::string& type);
    void OnCompleteCurrentMission();
    void SpawnEnemies(const std::string& type);
    void EnemyKilled(engine::Transform& enemy);
    void SetPlayerPosition();
    void WatchVideo();
    void Fail();
    void OnMissionFail();
    void DestroyAll() {}

    // A spawn point not used yet in this spawn (recorded in `usedValues`); once all are used they are used again.
    int UniqueRandomInt(int count);

private:
    bool reuseLogged_ = false;
};
