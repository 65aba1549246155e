#pragma once
// The side game's level manager, with the members the rifle rig reads and writes: the level's state, its
// enemy and head-shot counts, the selected sub-mode and level, and the level fail. A scene object: it replaces
// the base's wake step, so it does not survive the scene and the next scene's manager is found by `Instance()`.
// Until the level flow lands, the level starts as soon as the manager starts.
#include <memory>

#include "core/SingletonBase.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class GameManager : public SingletonBase<GameManager> {
public:
    int currentRemaingEnemies = 0;
    int totalEnemies = 0;
    bool canTakeAllHeadShots = false;
    bool isCompleted = false;
    bool gameStarted = false;
    int totalHeadShotsTaken = 0;
    int levelNoToStartForTesting = 0;
    int modeNoToStartForTesting = 2;  // the zombie scene's sub-mode
    bool startLevelOnStart = true;
    engine::Ref<engine::GameObject> Player_;
    engine::Ref<engine::Camera> mainCamForOffscreenIndicator, cutSceneCamera;
    engine::Vector3 cameraSpawnEuler;
    engine::Action<> gameStartedEvent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int GetCurrentSelectedLevelNo() const;
    int GetCurrentSelectedModeNo() const;
    engine::Vector3 GetEularAnglesForTheCamera() const { return cameraSpawnEuler; }
    void AssignPostions() {}
    void StartLevel();
    void LevelFail();
    void OnEliminatenemies() { --currentRemaingEnemies; }
    void RemovethisOffScreen(engine::Component* indicator);
    bool levelFailed() const { return failed_; }

private:
    bool failed_ = false;
    std::unique_ptr<engine::DumpSection> dump_;
};
