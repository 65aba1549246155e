#pragma once
// An auxiliary component of the open-world scene, reached through the static `instance` (and `Instance`, the
// same object; a later object takes over): the pause menu's own buttons with their analytics events, the
// rewarded-video offers behind the weapon and health pickups, rewarded spawns of a car and of the police
// helicopter next to the player, the offer of a traffic car for a video, an interstitial on request, and the
// alert that widens the view of the shooter kit's patrolling enemies.
//
// Choices recorded here:
// - A rewarded offer's reward step runs only when the video grants its reward; a video closed early, or no ad
//   layer, leaves the offer (and the pause under it) as it is.
// - The weapon reward always lets play go on (time scale 1) once its offer is gone, also when the pickup had
//   nothing left to unlock; that pickup then stays hidden, as nothing of it is left to collect.
// - `SpawnCar` with an id no entry carries creates nothing and logs a warning; so does a spawn without the
//   player camera, and the helicopter spawn when no object is tagged "PoliceHelicopter".
#include <functional>
#include <vector>

#include "platform/shooterkit/ShooterKit.h"
#include "core/SpawnableCars.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class PickItemManager;

class GamePlayManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<GamePlayManager> instance;
    static inline engine::Ref<GamePlayManager> Instance;

    static constexpr const char* kCopQuestCompletedPref = "CopQuestCompleted";
    static constexpr const char* kHelicopterTag = "PoliceHelicopter";
    static constexpr const char* kSubPlacement = "GamePlay";
    static constexpr float kAlertedViewRadius = 40.0f;
    static constexpr float kCarSpawnOffsetX = -5.0f;
    static constexpr float kHelicopterSpawnOffsetX = -12.0f;
    static constexpr float kSpawnOffsetY = 2.0f;
    static constexpr float kHelicopterYaw = -90.0f;

    // --- scene values ---
    engine::Ref<engine::GameObject> pausePanel, loadingPanel;
    engine::Ref<engine::GameObject> rewardWeaponPopUp, rewardHealthPopUp;
    engine::Ref<engine::GameObject> EnvCarPopUp;
    engine::Ref<engine::Transform> PlayerNewPos, playerTransform;
    engine::Ref<engine::GameObject> EnvCars;
    engine::Ref<engine::GameObject> scopeButton;
    engine::Ref<PickItemManager> pickItemManager;
    engine::Ref<engine::Transform> playerCamera;
    std::vector<SpawnableCars> carsToSpawn;
    std::vector<engine::Ref<shooter_kit::PatrolAI>> patrolAIList;
    engine::Ref<engine::GameObject> currentPickupPoint;
    engine::Ref<engine::GameObject> UMP_Gun;

    void Awake() override;
    void Start() override;

    // --- pause menu ---
    void OnPause(bool pause);
    void OnResume();
    void Restart();
    void OnHome();

    // --- offers ---
    void ShowWeaponRewardPopUp();
    void ShowHealthRewardPopUp();
    void UnlockWeaponOnAd();
    void UnlockWeaponFromMobileAd();
    void AdHealthOnAd();
    void ShowADForPickCars();

    // --- spawns ---
    // The created car, or null when no entry carries `Id`.
    engine::GameObject* SpawnCar(int Id);
    void SpawnCarOnAd(int Id);
    void SpawnHelicopter();
    void SpawnHelicopterOnAd();

    void ShowAdInter();
    void ManageTimeScale(float timeScale);
    void AlertAI();

private:
    void Rewarded(std::function<void()> reward);
    void WeaponReward();
    void HealthReward();
};
