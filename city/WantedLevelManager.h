#pragma once
// The wanted level (0 = no police, up to 5) with its police chase cars, reached through the static `instance`
// (the first manager that wakes). Violence reports raise the level after a wait; while it is above 0 the
// spawner keeps a wave of police cars (1 at level 1, 2 from level 2) coming from hidden spawn points round the
// player; wiping out a wave raises the level; a cool-down despawns the cars and clears it. The HUD's star row
// (`m_wantedLevelUI`) shows the level, and the star road (pedestrian deaths, `OnPoliceKilled`) lights it too.
//
// Choices recorded here:
// - Its three handlers are internal: only `WantedLevelWiring` (content/city) reaches them, by subscribing
//   them to the violence, out-of-range and vehicle-entry events while it is enabled.
// - A police report tests `spawnedCops` again after the officer-down clip, so two reports racing one clip (or
//   a cool-down in between) never take the count below 0; a wave counts as wiped when the count reaches 0.
// - A level without a template, or no chase target, spawns nothing; each logs once.
// - A car is made 3 units above its spawn point and set down on the first surface below (a little above it):
//   dropped from 3 units, the wheel suspension cannot catch the body and its wheels sink into the road.
// - `OnScreen` without an active camera answers false (nothing can be seen).
#include <vector>

#include "city/WantedLevelUI.h"
#include "core/LocalGameManager.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

class CopVehicle;
namespace content::city {
class WantedLevelWiring;
}

class WantedLevelManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<WantedLevelManager> instance;
    static constexpr float kSpawnPeriod = 0.05f;
    static constexpr float kSpawnHeight = 3.0f;
    static constexpr float kSpawnClearance = 0.1f;
    static constexpr float kFirstStoppingDistance = 8.0f;
    static constexpr float kWaveStoppingDistance = 12.0f;

    int currentWantedLevel = 0;
    int maxWantedLevel = 5;
    float overLapSphereRadius = 15.0f;
    float minimumDistance = 10.0f;
    float waitBeforeCoolDown = 3.0f;
    float waitBeforeInreasingLevel = 3.0f;
    float waitBeforespawningAI = 2.0f;
    std::vector<engine::Ref<CopVehicle>> spawnedCopVehicles;
    std::vector<engine::Prefab> vehiclesToSpawnBasedOnlevel;
    WantedLevelUI m_wantedLevelUI;
    int sphereCastLayer = 0;
    int spawnedCops = 0;
    bool cooledDown = false;
    bool canSpawnNextWave = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnPoliceKilled();
    // Points every spawned car that still exists at the newly active player.
    void UpdateCopVehicleTargets(engine::Transform* activePlayerTransform);
    float GetSpawnOffset() const { return spawnedCops <= 0 ? 0.0f : static_cast<float>(spawnedCops) + 5.0f; }
    void IncreaseWantedLevel(int wantedLevelIndex);
    int GetCopCountBasedOnWantedLevel() const { return currentWantedLevel == 1 ? 1 : 2; }
    bool OnScreen(const engine::Vector3& targetPoint) const;
    // Where a car spawned at `point` is put: raised 3 units, then set down on what lies below.
    static engine::Vector3 SpawnPosition(const engine::Vector3& point);
    int LivePolice() const;
    nlohmann::json DumpState() const;

private:
    friend class content::city::WantedLevelWiring;

    void ManageWantedLevel(VictimType victim);
    void CoolDown();
    void RemoveFromSpawnedCarsIfPlayerInCopCar(bool inVehicle, engine::Transform* currentPlayerVehicle);
    void SpawnAI();

    engine::Coroutine WantedLevelSequence(VictimType victim);
    engine::Coroutine CoolDownSequence();
    void StartWantedLevelClips();
    bool missingTemplateLogged_ = false;
    bool missingTargetLogged_ = false;
};
