/*
 * Runs the play scene's pause menu, reward offers, vehicle spawning and patrol alert. Buttons that
 * offer a reward go through one shared step, which shows a rewarded video and runs the given
 * action from its callback; the car pickup offer checks availability itself instead. Pausing works
 * through the engine-wide time scale, so methods that leave a pause must restore it or rely on the
 * next scene to do so. Waking publishes the instance, and starting gathers the patrols that the
 * alert later changes.
 */
#include "core/GamePlayManager.h"

#include <string>

#include "city/GetInOutVehicleManager.h"
#include "core/PickItemManager.h"
#include "core/TQConstants.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/analytics/ByteBrew.h"
#include "services/Zorvanta.h"

namespace {

using platform::bytebrew::ByteBrew;

void HideIfSet(engine::Ref<engine::GameObject>& go) {
    if (go) go->SetActive(false);
}

}  // namespace

// Both static handles point to the manager that woke last. The stored cop quest flag is cleared
// here, so each load of the scene begins with 0.
void GamePlayManager::Awake() {
    Instance = this;
    instance = this;
    engine::PlayerPrefs::SetInt(kCopQuestCompletedPref, 0);
}

void GamePlayManager::Start() {
    // The list is a snapshot taken at start; patrols created afterwards are not in it and are not
    // reached by AlertAI.
    patrolAIList.clear();
    for (shooter_kit::PatrolAI* patrol : engine::FindObjectsOfType<shooter_kit::PatrolAI>())
        patrolAIList.emplace_back(patrol);
}

void GamePlayManager::OnPause(bool pause) {
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    if (pausePanel) pausePanel->SetActive(pause);
    ByteBrew::NewCustomEvent("PausePanelOn");
}

void GamePlayManager::OnResume() {
    engine::Time::SetTimeScale(1.0f);
    ByteBrew::NewCustomEvent("ResumeFromPause");
    HideIfSet(pausePanel);
}

void GamePlayManager::Restart() {
    // The time scale is engine-wide and is not tied to the scene, so a restart from pause would
    // otherwise begin frozen.
    engine::Time::SetTimeScale(1.0f);
    if (loadingPanel) loadingPanel->SetActive(true);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
    ByteBrew::NewCustomEvent("RestartFromPause");
}

void GamePlayManager::OnHome() {
    if (loadingPanel) loadingPanel->SetActive(true);
    ByteBrew::NewCustomEvent("HomeFromPause");
    // The time scale stays as it is: the main menu sets it to 1 when it starts.
    engine::SceneManager::LoadScene(TQConstants::MAINMENU_SCENE_NAME);
}

void GamePlayManager::ShowWeaponRewardPopUp() {
    if (rewardWeaponPopUp) rewardWeaponPopUp->SetActive(true);
}

void GamePlayManager::ShowHealthRewardPopUp() {
    if (rewardHealthPopUp) rewardHealthPopUp->SetActive(true);
}

// Without an ad service the reward is simply not run. The callers' actions capture a raw `this`,
// which is why the callback below tests a tracked reference before calling them.
void GamePlayManager::Rewarded(std::function<void()> reward) {
    // The reward step must not outlive this manager (a reload while the video plays).
    engine::Ref<GamePlayManager> self = this;
    if (Zorvanta* ads = Zorvanta::Instance()) ads->showRewardedVideoAds(Zorvanta::Placeholders::GamePlay, kSubPlacement,
                                      [self, reward = std::move(reward)] {
                                          if (self) reward();
                                      });
}

void GamePlayManager::UnlockWeaponOnAd() {
    Rewarded([this] { WeaponReward(); });
}

// Unlocks both weapon kinds, then closes the offer and hides the pickup that led to it. The
// clean-up and the time scale reset happen even when no item manager is set.
void GamePlayManager::WeaponReward() {
    if (pickItemManager) {
        pickItemManager->UnlockWeapons();
        pickItemManager->UnlockMeleeWeapons();
    }
    HideIfSet(rewardWeaponPopUp);
    HideIfSet(currentPickupPoint);
    // A pickup with nothing left to unlock ends no pause of its own; play goes on once the offer is gone.
    engine::Time::SetTimeScale(1.0f);
}

void GamePlayManager::UnlockWeaponFromMobileAd() {
    Rewarded([this] {
        // A missing object and an object without the gun component both end up as null, so one
        // warning covers the two cases.
        shooter_kit::Gun* gun = UMP_Gun ? UMP_Gun->GetComponent<shooter_kit::Gun>() : nullptr;
        if (gun)
            gun->unlocked = true;
        else
            engine::Debug::LogWarning("[gameplay] GamePlayManager: UMP_Gun carries no gun to unlock");
    });
}

void GamePlayManager::AdHealthOnAd() {
    Rewarded([this] { HealthReward(); });
}

void GamePlayManager::HealthReward() {
    if (pickItemManager) pickItemManager->AddHealth();
    HideIfSet(rewardHealthPopUp);
}

// Asks for availability first, and closes the offer whether or not a video was shown. The callback
// captures nothing and looks up the vehicle manager when it runs, so it does not depend on this
// object still existing.
void GamePlayManager::ShowADForPickCars() {
    Zorvanta* ads = Zorvanta::Instance();
    if (ads && ads->isRewardedVideoAvailable(Zorvanta::Placeholders::GamePlay, true)) {
        ads->showRewardedVideoAds(Zorvanta::Placeholders::GamePlay, kSubPlacement, [] {
            if (GetInOutVehicleManager::instance) GetInOutVehicleManager::instance->GetInVehicle();
        });
    }
    HideIfSet(EnvCarPopUp);
}

// Creates the first entry whose id matches and places it at a fixed offset from the player camera.
// Returns null, with a warning, when the id is unknown or no camera is set, so callers must check
// the result.
engine::GameObject* GamePlayManager::SpawnCar(int Id) {
    for (const SpawnableCars& car : carsToSpawn) {
        if (car.CarID != Id) continue;
        if (!playerCamera) {
            engine::Debug::LogWarning("[gameplay] GamePlayManager: no player camera to spawn car " + std::to_string(Id) + " by");
            return nullptr;
        }
        engine::GameObject* spawned = engine::Instantiate(car.carTemplate);
        spawned->transform().SetPosition(playerCamera->position() +
                                         engine::Vector3(kCarSpawnOffsetX, kSpawnOffsetY, 0.0f));
        return spawned;
    }
    engine::Debug::LogWarning("[gameplay] GamePlayManager: no car with id " + std::to_string(Id) + " to spawn");
    return nullptr;
}

void GamePlayManager::SpawnCarOnAd(int Id) {
    // The id is captured by value because the callback can run after this call has returned.
    Rewarded([this, Id] { SpawnCar(Id); });
}

// Moves the tagged helicopter already in the scene next to the player instead of creating one, so
// repeated calls reposition it. Its rotation is replaced outright, with pitch and roll set to 0.
void GamePlayManager::SpawnHelicopter() {
    engine::GameObject* helicopter = engine::GameObject::FindWithTag(kHelicopterTag);
    if (!helicopter || !playerCamera) {
        engine::Debug::LogWarning("[gameplay] GamePlayManager: no police helicopter or player camera, nothing spawned");
        return;
    }
    helicopter->transform().SetPosition(playerCamera->position() +
                                        engine::Vector3(kHelicopterSpawnOffsetX, kSpawnOffsetY, 0.0f));
    helicopter->transform().SetRotation(engine::Quaternion::Euler(0.0f, kHelicopterYaw, 0.0f));
}

void GamePlayManager::SpawnHelicopterOnAd() {
    Rewarded([this] { SpawnHelicopter(); });
}

void GamePlayManager::ShowAdInter() { if (Zorvanta* ads = Zorvanta::Instance()) ads->ShowInterestitial(Zorvanta::Placeholders::GamePlay, kSubPlacement); }

// Sets the scale unclamped: 0 freezes scaled time, 1 is normal speed.
void GamePlayManager::ManageTimeScale(float timeScale) { engine::Time::SetTimeScale(timeScale); }

// Widens the view radius of each gathered patrol; the check skips those destroyed since the start.
void GamePlayManager::AlertAI() {
    for (auto& patrol : patrolAIList)
        if (patrol) patrol->fieldOfViewRadius = kAlertedViewRadius;
}
