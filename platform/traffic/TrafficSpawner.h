#pragma once
// The traffic package's spawner, carried under the active camera. It keeps up to `maxCars` traffic cars on the
// lane graph inside a ring around itself (placed out of view, no nearer than `minSpawnDistance`; put back in
// its pool beyond `despawnDistance`), and refills the pedestrian pool through `CeateAIHuman` on its timer.
// Choices:
// - A car whose driving component was switched off (the player took it) leaves the traffic for good; a car
//   whose object went inactive without the spawner (a wreck) is forgotten, not reused.
// - While `trafficSwitch` (the scene's traffic object, switched off for cut-scenes and the intro) is inactive,
//   every car it placed is put away and none is placed; cars the player took stay.
// - Cars are placed a few per tick (`carsPerTick`) so a fresh scene fills up over its first seconds.
// - A missing health pickup template spawns nothing; the kill count still restarts.
// - Street enemies are copies of `enemyTemplates`, placed like pedestrians but out of view and no nearer than
//   `minSpawnDistance`, while the manager counts fewer than `maxEnemies`; the copy's own despawner lowers the
//   count when it goes.
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "platform/traffic/TrafficLanes.h"

namespace traffic {

class TrafficSpawner : public engine::MonoBehaviour {
public:
    static constexpr float kPlacementRadius = 120.0f;
    static constexpr float kClearRadius = 25.0f;
    static constexpr int kKillsPerPickup = 3;
    static constexpr const char* kPedestrianArea = "Pedestrian";

    // --- cars ---
    std::vector<engine::Prefab> carTemplates;
    std::shared_ptr<const TrafficLanes> lanes;
    int maxCars = 0;
    float minSpawnDistance = 45.0f;
    float despawnDistance = 160.0f;
    float carInterval = 0.25f;
    int carsPerTick = 8;
    engine::Ref<engine::Camera> viewCamera;  // the camera whose view a new car must be out of
    // The scene's switch for the traffic: while it is inactive every car is put away and none is placed.
    engine::Ref<engine::GameObject> trafficSwitch;

    // --- pedestrians ---
    std::vector<engine::Ref<engine::GameObject>> pedestrianPool;
    int maxPedestrians = 0;
    float pedestrianInterval = 0.5f;
    float navSampleDistance = 125.0f;
    engine::Prefab healthPickup;

    // --- street enemies ---
    std::vector<engine::Prefab> enemyTemplates;
    int maxEnemies = 0;
    float enemyInterval = 2.0f;

    void Start() override;
    void Update() override;

    // Places a pooled pedestrian on the "Pedestrian" area near the spawner; the flag is not used. Nothing
    // happens without a navigation point or with a "Human" or "Vehicle" collider within 25 units of it.
    bool CeateAIHuman(engine::GameObject& human, bool flag);
    // One try at a street enemy; the new copy, or null when none was placed.
    engine::GameObject* SpawnStreetEnemy();
    // Counts a kill; every third one drops a copy of the health pickup 1 unit above `where`.
    void NpcKilled(engine::Transform& where);

    int LiveCars() const;
    int kills() const { return kills_; }
    const std::vector<engine::Ref<engine::GameObject>>& cars() const { return cars_; }
    // One round of the car upkeep (the timer calls it); public for tests.
    void MaintainCars();

private:
    bool InView(const engine::Vector3& point) const;
    bool SpotTaken(const engine::Vector3& point) const;
    engine::GameObject* TakeCar();
    void RefillPedestrians();

    std::vector<engine::Ref<engine::GameObject>> cars_;
    std::vector<engine::Ref<engine::GameObject>> parked_;  // cars the spawner put away, ready again
    float carTimer_ = 0.0f;
    float pedestrianTimer_ = 0.0f;
    float enemyTimer_ = 0.0f;
    std::minstd_rand enemyRandom_{7};
    int kills_ = 0;
};

}  // namespace traffic
