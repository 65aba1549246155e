#pragma once
// The zombie mode's wave controller: each wave spawns one ordinary zombie per path (at most the kills needed
// minus one), the boss comes on its countdown and brings the wave's last kill; zombies at the fence hit it,
// and a broken fence or the level time running out holds the level under a rewarded-video offer. The last
// kill of the last wave completes the level. A scene object, found by `Instance()`.
//
// Choices recorded here:
// - The level countdown starts from 90 s here; a level timer that takes its time from the tuning record
//   (`setTimeFromServer`) starts after this controller, so the tuning record's `zombieLevelTime` wins.
// - `timeScaleAfter` (seconds, negative for none) stands for the scene's timed `SetTimeScale` binding that
//   freezes play under the briefing; the briefing's start cancels it.
// - A spawn with no ordinary template or no path is skipped with a log line.
#include <memory>
#include <vector>

#include "core/SingletonBase.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "sidegame/ZombieLevelContainer.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class TimerHandler;

class ZombiesModeHandler : public SingletonBase<ZombiesModeHandler> {
public:
    static constexpr const char* kFenceText = "FENCE HAS BROKEN WATCH A REWARDED VIDEO TO REVIVE FROM HERE";
    static constexpr const char* kTimeUpText = "TIME UP. WATCH A REWARDED VIDEO TO GET SOME EXTRA TIME.";

    std::vector<engine::Prefab> normalZombies, bossZombies;
    std::vector<ZombieLevelContainer> container, bossLevelContainer;
    engine::Ref<engine::AudioSource> audioSource;
    float totalHealth = 100.0f, currentHealth = 100.0f;
    engine::Ref<engine::ui::Image> healthFill, healthFill1;
    engine::Ref<engine::GameObject> zombieUI;
    engine::Ref<TimerHandler> levelTime, zombieTimer, bossTimer;
    engine::Prefab killMarker;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> bossUIImage;
    engine::Ref<engine::ui::Text> enemiesCount;
    int totalEnemiesKilled = 0, totalEnemiesSpawned = 0, completeLevelAfterEnemiesKilled = 5;
    int completedWavesCount = 0, totalWavesToComplete = 3;
    float bossArivalTime = 30.0f;
    std::vector<engine::Ref<engine::GameObject>> allEnemies, allPlayersReached;
    bool rewardedCalled = false, levelComplete = false;
    float timeScaleAfter = -1.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override { dump_.reset(); }

    void SpawnCharacter(int i, bool first);
    void OnDead(bool dead, bool donotAddSpawn);
    void PlayerDied(engine::GameObject* zombie);
    void PlayerReached(engine::GameObject* zombie);
    void DamgeFence(int i);
    void LevelTimeComplete();
    void ZombieTimeComplete();
    void RewardedCompleted();
    void PauseAll();
    void Resume() { ReverseTime(); }
    void ReverseTime();
    void WaveComplete();
    void RespawnWave();
    void LevelComplete();
    void SetTimeScale();
    void CancelTimeScaleInvoke();

private:
    void Freeze();
    void Hold(const char* text);
    void ShowCount();
    void DrawBars();
    static void SetMoving(engine::GameObject& zombie, bool moving, bool walker);
    int kills_ = 0, bossesSpawned_ = 0, bannersShown_ = 0;
    std::unique_ptr<engine::DumpSection> dump_;
};
