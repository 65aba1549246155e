#pragma once
// The side game's level manager: picks the level record, places the player and the camera, starts the level
// (at once, after a cut-scene or after the briefing) and ends it with a level complete or a level fail. A
// scene object: it replaces the base's wake step, so it does not survive the scene and the next scene's
// manager is found by `Instance()`.
//
// Choices recorded here:
// - The zombie scene always plays the first zombie record; with no record at all a default one stands in,
//   with a log line. A mission (sub-modes 0, 1, 3) plays the selected level's record, clamped to the records
//   with a log line, counts its enemies from the record and completes when the last of them dies.
// - The off-screen indicators are the arrows of `indicator`, shown and hidden together by the alpha of the
//   canvas group `offscreenGroup` above it; enemies add themselves and are removed at their death.
#include <memory>
#include <vector>

#include "core/SingletonBase.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "platform/offscreen/OffScreenIndicator.h"
#include "engine/math/Vector3.h"
#include "sidegame/GamePlayLevelsData.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
}
}  // namespace engine
class GunHanddle;

class GameManager : public SingletonBase<GameManager> {
public:
    int currentRemaingEnemies = 0;
    int totalEnemies = 0;
    bool canTakeAllHeadShots = false;
    std::vector<GamePlayLevelsData> gamePlayLevelData, gamePlayLevelDataAirport, gamePlayLevelDataZombie,
        gamePlayLevelDataSpecialMode;
    std::vector<engine::Ref<engine::GameObject>> allLevelsData, allLevelsDataAirport, allLevelDataZombie,
        allLevelDataSpecialMode;
    bool isCompleted = false;
    engine::Ref<engine::GameObject> Player_;
    engine::Ref<engine::Transform> camera;
    engine::Ref<engine::GameObject> virtualCameraRig;
    bool gameStarted = false;
    GamePlayLevelsData currentLevelData;
    engine::Action<> gameStartedEvent;
    engine::Prefab projectileForEnemy, secondProjectileHelicopter;
    engine::Ref<engine::ui::CanvasGroup> offscreenGroup;
    engine::Ref<platform::offscreen::OffScreenIndicator> indicator;
    std::vector<engine::Ref<engine::GameObject>> allCutSceneText;
    int levelNoToStartForTesting = 0;
    int modeNoToStartForTesting = 2;  // the zombie scene's sub-mode
    int totalHeadShotsTaken = 0;
    engine::Ref<engine::Transform> playerPositionOnLevel2;
    engine::Ref<engine::Camera> mainCamForOffscreenIndicator, cutSceneCamera, bulletCamera;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int GetCurrentSelectedLevelNo() const;
    int GetCurrentSelectedModeNo() const;
    engine::Vector3 GetEularAnglesForTheCamera() const;
    const engine::Prefab& GetPrjectileToSpawn() const { return projectileForEnemy; }
    const engine::Prefab& GetSecondProjectile() const { return secondProjectileHelicopter; }
    GunHanddle* Handle() const;
    void AssignPostions();
    void StartLevel();
    void StartMission() { StartLevel(); }
    void LevelComplete();
    void LevelFail();
    void OnPlayerHealthDown() { LevelFail(); }
    void OnEliminatenemies();
    void ShowOffscreenIndicators();
    void HideOffscreenIndication();
    void AddToIndicator(engine::Transform* temp, int va);
    void RemovethisOffScreen(engine::Component* indicator);
    void ResetAllCutSceneText();
    void ShowBanner();
    void HideBanner() {}
    void FogSetting() {}
    void InvokeTimeScaleForLevel33();
    void CancelLevel33Invoke();
    bool levelFailed() const { return failed_; }

private:
    void PickMissionRecord(int mode);

    bool failed_ = false;
    std::unique_ptr<engine::DumpSection> dump_;
};
