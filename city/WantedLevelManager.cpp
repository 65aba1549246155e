/*
 * Runs the police response as a loop between timed reports and a repeating spawner. A report waits
 * in WantedLevelSequence, then either starts level 1 or takes one from `spawnedCops`; emptying the
 * wave raises the level and reopens `canSpawnNextWave`, which SpawnAI checks on its next tick.
 * SpawnAI fills the wave and records the cars in `spawnedCopVehicles`, the list used for
 * retargeting and for despawning in the cool-down. The sequences overlap and share these fields,
 * so a value read before a wait may have changed after it.
 */
#include "city/WantedLevelManager.h"

#include <cmath>

#include "city/AICarScript.h"
#include "city/CopVehicle.h"
#include "city/ZELMAR.h"
#include "city/ZelmarWayPoint.h"
#include "core/GlobalGameManager.h"
#include "core/Singleton.h"
#include "core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/PlayerManager.h"

using namespace engine;

void WantedLevelManager::Awake() {
    if (!instance) instance = this;
}

void WantedLevelManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void WantedLevelManager::Start() {
    // Without a game manager the waits keep the values set on the component.
    if (const GlobalGameManager* game = Singleton<GlobalGameManager>::Instance()) {
        waitBeforeInreasingLevel = game->m_JsonData.waitBeforeStartingWantedLevel;
        waitBeforeCoolDown = game->m_JsonData.waitBeforeCoolDown;
    }
    ENGINE_INVOKE_REPEATING(SpawnAI, kSpawnPeriod, kSpawnPeriod);
}

// Only the star row moves here; `currentWantedLevel` is untouched, so the next IncreaseWantedLevel
// paints the row back to the level.
void WantedLevelManager::OnPoliceKilled() { m_wantedLevelUI.LightOneMore(); }

void WantedLevelManager::UpdateCopVehicleTargets(Transform* activePlayerTransform) {
    for (const auto& car : spawnedCopVehicles)
        if (car)
            if (auto* ai = car->GetComponent<ZELMAR>())
                ai->policeAddons.Target = activePlayerTransform ? &activePlayerTransform->gameObject() : nullptr;
}

void WantedLevelManager::IncreaseWantedLevel(int wantedLevelIndex) {
    // SetStarsOn only lights stars, so the row is cleared first or a lower level would leave old
    // stars lit.
    m_wantedLevelUI.SetAllStarsOff();
    m_wantedLevelUI.SetStarsOn(wantedLevelIndex);
}

bool WantedLevelManager::OnScreen(const Vector3& targetPoint) const {
    const PlayerManager* players = PlayerManager::instance.get();
    const Camera* camera = players ? players->activeCamera.get() : nullptr;
    if (!camera) return false;
    const Vector3 v = camera->WorldToViewportPoint(targetPoint);
    // Viewport coordinates run from 0 to 1 across the screen; a point behind the camera can fall
    // in that range too, which the z test rules out.
    return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f;
}

// Counts the cars that still exist, which can differ from `spawnedCops`, the count that reports
// bring down.
int WantedLevelManager::LivePolice() const {
    int live = 0;
    for (const auto& car : spawnedCopVehicles)
        if (car) ++live;
    return live;
}

nlohmann::json WantedLevelManager::DumpState() const {
    int stopped = 0, officers = 0;
    nlohmann::json cars = nlohmann::json::array();
    for (const auto& car : spawnedCopVehicles) {
        const AICarScript* ai = car ? car->GetComponent<AICarScript>() : nullptr;
        if (!ai) continue;
        if (ai->chaseSuccessfull) ++stopped;
        if (ai->spawnedCop) ++officers;
        const Vector3 p = car->transform().position();
        const ZELMAR* zelmar = car->GetComponent<ZELMAR>();
        const float range = zelmar ? zelmar->policeAddons.EnemyRange : Mathf::Infinity;
        // JSON has no infinity, so a range not yet measured is written as null.
        cars.push_back({{"position", {p.x, p.y, p.z}},
                        {"range", std::isfinite(range) ? nlohmann::json(range) : nlohmann::json(nullptr)},
                        {"chasing", zelmar && zelmar->policeAddons.Chase},
                        {"stopped", ai->chaseSuccessfull}});
    }
    return {{"wantedLevel", currentWantedLevel}, {"stars", m_wantedLevelUI.totalStarsActive},
            {"spawnedCops", spawnedCops},        {"livePoliceCars", LivePolice()},
            {"stoppedPoliceCars", stopped},      {"officersOnFoot", officers},
            {"policeCars", cars}};
}

// Each report runs its own coroutine, so several can be waiting at once.
void WantedLevelManager::ManageWantedLevel(VictimType victim) { StartCoroutine(WantedLevelSequence(victim)); }

void WantedLevelManager::StartWantedLevelClips() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayWantedLevelStart();
}

Coroutine WantedLevelManager::WantedLevelSequence(VictimType victim) {
    co_await WaitForSeconds(waitBeforeInreasingLevel);
    // A report on anyone but a cop only starts the level from 0; above that it merely repaints the
    // stars. With waits of 3 and 2 seconds the stars appear 5 seconds after the report.
    if (victim != VictimType::COP) {
        if (currentWantedLevel == 0) {
            StartWantedLevelClips();
            cooledDown = false;
            canSpawnNextWave = true;
            currentWantedLevel = 1;
        }
    } else if (spawnedCops > 0) {
        SoundManager* sound = SoundManager::Instance();
        AudioSource* officerDown = sound ? sound->officerDownSource.get() : nullptr;
        if (officerDown) {
            officerDown->Play();
            if (officerDown->clip) co_await WaitForSeconds(officerDown->clip->length());
        }
        // Another report or a cool-down may have emptied the wave during the clip.
        if (spawnedCops > 0) {
            --spawnedCops;
            if (spawnedCops == 0) {
                canSpawnNextWave = true;
                if (currentWantedLevel < maxWantedLevel) {
                    StartWantedLevelClips();
                    ++currentWantedLevel;
                }
            } else {
                // A broken wave is not topped up. At level 2 with two cars, the first loss leaves
                // 1 and closes spawning; the second leaves 0, reopens it and raises the level to
                // 3.
                canSpawnNextWave = false;
            }
        }
    }
    co_await WaitForSeconds(waitBeforespawningAI);
    // The level is read after the wait, so a cool-down that finished meanwhile paints no stars.
    IncreaseWantedLevel(currentWantedLevel);
}

void WantedLevelManager::CoolDown() {
    // The flag is cleared only when a report lifts the level from 0 to 1, so repeated calls in
    // between start no second sequence.
    if (cooledDown) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayWantedLevelEnd();
    StartCoroutine(CoolDownSequence());
    cooledDown = true;
}

Coroutine WantedLevelManager::CoolDownSequence() {
    co_await WaitForSeconds(waitBeforeCoolDown);
    m_wantedLevelUI.SetAllStarsOff();
    currentWantedLevel = 0;
    spawnedCops = 0;
    for (const auto& car : spawnedCopVehicles)
        if (car)
            if (auto* ai = car->GetComponent<AICarScript>()) ai->Despawn();
    spawnedCopVehicles.clear();
}

// Taking the car off the list keeps the cool-down from despawning it under the player and stops it
// being retargeted; `spawnedCops` stays as it was.
void WantedLevelManager::RemoveFromSpawnedCarsIfPlayerInCopCar(bool inVehicle, Transform* currentPlayerVehicle) {
    if (!inVehicle || !currentPlayerVehicle) return;
    const CopVehicle* cop = currentPlayerVehicle->gameObject().GetComponent<CopVehicle>();
    if (!cop) return;
    std::erase_if(spawnedCopVehicles, [cop](const Ref<CopVehicle>& car) { return car.get() == cop; });
}

Vector3 WantedLevelManager::SpawnPosition(const Vector3& point) {
    const Vector3 raised = point + Vector3(0.0f, kSpawnHeight, 0.0f);
    RaycastHit hit;
    // The ray reaches 2 units below the point. For a point at height 10 it runs from 13 down to 8,
    // and ground at 10 puts the car at 10.1. With no hit the car stays at 13.
    if (Physics::Raycast(raised, Vector3::down, hit, kSpawnHeight + 2.0f, Physics::DefaultRaycastLayers,
                         QueryTriggerInteraction::Ignore))
        return hit.point + Vector3(0.0f, kSpawnClearance, 0.0f);
    return raised;
}

void WantedLevelManager::SpawnAI() {
    if (currentWantedLevel == 0 || !canSpawnNextWave) return;
    const int waveSize = GetCopCountBasedOnWantedLevel();
    if (spawnedCops >= waveSize) return;
    const PlayerManager* players = PlayerManager::instance.get();
    Transform* player = players ? players->currentPlayer.get() : nullptr;
    Transform* target = players ? players->activeCopCarTarget.get() : nullptr;
    if (!player || !target) {
        // The spawner ticks every 0.05 seconds, so without the flag this would fill the log.
        if (!missingTargetLogged_) Debug::LogWarning("[city] no player or chase target: no police car is spawned");
        missingTargetLogged_ = true;
        return;
    }
    // Templates are stored from level 1 on, so level 1 uses entry 0.
    const std::size_t index = static_cast<std::size_t>(currentWantedLevel - 1);
    if (index >= vehiclesToSpawnBasedOnlevel.size() || !vehiclesToSpawnBasedOnlevel[index]) {
        if (!missingTemplateLogged_)
            Debug::LogWarning("[city] no police-car template for wanted level " + std::to_string(currentWantedLevel) +
                              ": no police car is spawned");
        missingTemplateLogged_ = true;
        return;
    }
    const Vector3 centre = player->position();
    for (Collider* collider : Physics::OverlapSphere(centre, overLapSphereRadius, sphereCastLayer,
                                                     QueryTriggerInteraction::Collide)) {
        // One sweep can find more points than the wave needs, so the count is tested again before
        // each car.
        if (spawnedCops >= waveSize) break;
        ZelmarWayPoint* point = collider->gameObject().GetComponent<ZelmarWayPoint>();
        if (!point) continue;
        const Vector3 at = point->transform().position();
        // With the default radius and distance, only points in a ring beyond 10 units qualify, and
        // only those out of view and not in use.
        if (Vector3::Distance(at, centre) <= minimumDistance || OnScreen(at) || point->occupied) continue;
        point->SetOccupied();
        GameObject* car = Instantiate(vehiclesToSpawnBasedOnlevel[index], SpawnPosition(at),
                                      point->transform().rotation());
        if (!car) continue;
        // Read before the count goes up: the first car of a wave stops at 8 units and a later one
        // at 12.
        if (auto* ai = car->GetComponent<AICarScript>())
            ai->stoppingDistance = spawnedCops == 0 ? kFirstStoppingDistance : kWaveStoppingDistance;
        const Vector3 look = target->position();
        // The target is taken at the car's own height, so the car turns toward it without
        // pitching.
        car->transform().LookAt(Vector3(look.x, car->transform().position().y, look.z));
        if (auto* zelmar = car->GetComponent<ZELMAR>()) zelmar->policeAddons.Target = &target->gameObject();
        spawnedCopVehicles.emplace_back(car->GetComponent<CopVehicle>());
        ++spawnedCops;
    }
}
