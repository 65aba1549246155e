#pragma once
// The manager of the city scene "OpenWorld 1", reached through the static `instance` (set when it wakes; a later
// object takes over). It prepares the scene for the selected mode, runs the open-world ad timer, credits points
// as coins, records failure and heals after death, handles the pause, result and rate-us buttons, and decides
// what follows a completed career level.
//
// Choices recorded here:
// - Play time for the ad break counts only while the time scale is strictly above 0.2 (pause and slow motion
//   hold it); every `adWaitInSeconds` of such play raises `addObject` and starts the count again.
// - Each award credits exactly its own amount when its own delay ends; delays run on scaled time and die with
//   the manager.
// - Continue after a completed career level never leaves the player on the result screen: where the flow has
//   no other step it does what it does with the zombie mode switched off. A missing secret-mode timer counts
//   as "secret mode not available".
// - A navigation area the mesh does not know gives mask 0 (the mesh logs it).
// - The heal goes to the active-player manager's heal of the current player (skipped without a manager); the kit
//   character's reset-on-death heal is not called until the kit stand-in carries it.
// - A career level started once the mini tutorials are done ("Tu" 1) starts its level-mission chain 2 s in, as
//   the end of those tutorials does: they play once per install, so without this no later level had a mission.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "core/LevelFailWajah.h"
#include "core/VictimType.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
}
namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
class SemiMission;

class LocalGameManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<LocalGameManager> instance;
    static inline engine::Event<> GameOverEvent;
    static inline engine::Event<VictimType> playerCausedVoilenceEvent;

    static constexpr const char* kRatePref = "Rate";
    static constexpr const char* kNextLevelClickedPref = "NextLevelClicked";
    static constexpr int kRewardedPanelPointPenalty = 500;
    static constexpr float kHealedHealth = 20000.0f;

    // --- scene values ---
    int walkableMask = 0;
    int pedestrianMask = 0;
    LevelFailWajah levelFail = LevelFailWajah::timeUp;
    engine::Action<> OnStart;
    engine::Action<> OnEnd;
    std::vector<engine::Ref<engine::GameObject>> startStuff;
    engine::Ref<engine::GameObject> arrows;
    engine::Ref<engine::GameObject> environment;
    engine::Ref<engine::GameObject> pedestriansContainer;
    engine::Ref<engine::GameObject> trafficContainer;
    int totalEnemiesKilled = 0;
    int totalCarsDestroyed = 0;
    bool isLevelFailed = false;
    bool canCompleteLevel = true;
    engine::Ref<engine::ui::Text> textPoints;
    engine::Ref<engine::GameObject> addObject;
    engine::Ref<engine::GameObject> openWorldModeEnv;
    engine::Ref<engine::GameObject> m_PlayerBike;
    int adWaitInSeconds = 200;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> canvasGroups;
    std::shared_ptr<const engine::AudioClip> completeAllMissionsClip;
    engine::Ref<engine::GameObject> openWorldModeObject;
    engine::Ref<engine::GameObject> carrerModeObject;
    CurrentMode selectedMode = CurrentMode::CAREER;
    float tempTime = 0.0f;
    float startingTime = 0.0f;
    float endingTime = 0.0f;
    int currentPoint = 0;
    int totalPointToCollect = 1000;
    bool completed = false;
    engine::Ref<SemiMission> mission;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- called by code ---
    // Floats "+points" at the world position and credits the coins once the popup's display time has passed.
    void AddPoints(int points, const engine::Vector3& worldPosition);
    // Credits the coins 1 s later, without a popup.
    void AddPoints(int points);
    // Floats `text` at the centre of the screen and credits the coins once the popup's display time has passed.
    void AddPointsAtCentre(int points, const std::string& text);
    void InvokeplayerVoilenceEvent(VictimType victim);
    void InvokeGameOverEvent();
    void Fail(LevelFailWajah reason);
    void HealPlayer();
    void AfterTutorialTransformation();
    void TurnOnArrows(bool on);
    void RegisterSemiMission(SemiMission& semiMission);
    void UpdateLevelCompleteObjects(bool disable);
    void StartMissionDelay();
    void OnBack();
    void Reset();
    int getWalkableMask() const { return walkableMask; }
    int getPedestrianMask() const { return pedestrianMask; }

    // --- bound to buttons, scene events and timers ---
    void OnPause();
    void OnResume();
    void StartNextLevel();
    void OnClose();
    void ChangeCurrentSelectedLevel() { StartMissionDelay(); }
    void ShowObjective();
    void CheckingForObjective();
    void ShowPanel();
    void OnRateUS();
    void OnLater();
    void ShowRewardedPanel();
    void RewardedVideoPanelClose();
    void OnWacthVideo();
    void EnableAdObject();
    void ResumeGameAfterAd();
    void StartTutorial();
    void StartMission();
    void OnComplete() {}
    void PointsCollected();

    // Coins credited by awards whose delay has ended (for the display and tests).
    int creditedPoints() const { return creditedPoints_; }

private:
    void Credit(int points);
    void LowerPointTarget();
    void ReloadActiveScene();
    void ToOpenWorldAndReload();
    void CompleteLevelAndReload();
    bool voiceOverPlaying_ = false;
    bool pointsCollected_ = false;
    int creditedPoints_ = 0;
    int awardCounter_ = 0;
};
