#pragma once
// One quest in play: the component on the quest's template object, spawned by the quest package. It announces
// the running quest, plays its cut-scenes (hiding the player, the pedestrians and the HUD), asks for the route,
// shows the dialogue after the first cut-scene, reveals the location marker, leads the player into the quest
// vehicle and parks his car at the location; its public hooks are what the quest's step events call.
//
// Choices recorded here:
// - `UpdateQuestVehiclePath` acts when the seated state or the vehicle changes, not on each seated frame (the
//   vehicle event repeats every frame): re-running it each frame would show the HUD over dialogues and put an
//   old heading back over a newer one.
// - `EnablePlayerVechicleIfNotEnabled` cancels only its own repeat (by name); `ERW` and other repeats go on.
// - A cut-scene index outside `questCutscenesList` names nothing (one log line).
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "quests/ActiveStateEvents.h"
#include "quests/QuestCutsceneObject.h"
#include "quests/QuestDialogueType.h"
#include "quests/QuestIDAndModeInfo.h"
#include "quests/QuestSpriteInfo.h"

namespace engine {
class Camera;
}
namespace platform::camerarig {
class VirtualCamera;
}
class QuestDriveableVehicle;

class QuestScript : public engine::MonoBehaviour {
public:
    static constexpr float kLowEndFarClip = 200.0f;

    // Raised whenever a quest switches one of its cut-scenes on (true) or off, before the cut-scene's objects
    // change; the cut-scene is valid for the call only. The music silencer follows it.
    static inline engine::Event<QuestCutsceneObject*, bool> cutsceneEnabledEvent;
    // Raised once per quest object with a location, when it is first enabled.
    static inline engine::Event<QuestScript*> questEnabledEvent;
    static inline engine::Event<> startCalculationEvent;
    static inline engine::Event<> canSkipCutsceneEvent;
    // Raised when a quest step wants the fire button made prominent (true) or back to normal (false).
    static inline engine::Event<bool> MakeFireButtonProminentEvent;
    // Raised after the player's vehicle has been moved to the quest's park point.
    static inline engine::Event<> VehicleParkedEvent;

    QuestIDAndModeInfo questInfo;
    QuestSpriteInfo spriteInfo;
    int questNumber = 0;
    std::string questName = "VAN DESTROYER";
    std::string questDescription = "KILL THE GANSGTERS AND DESTROY THERE VAN";
    int questPoints = 1000;
    bool enableLocationAfterCutscene = false;
    bool disableTrafficDuringCutscenes = false;
    bool enableDialoguesInCareerMode = true;
    std::string dialogueStringAfterCutscene = "Reach the location of gangsters!";
    bool enableTransformationButtonsOnComplete = true;
    bool canStartNextQuestAfterCompletion = true;
    engine::Ref<engine::Transform> questLocation;
    engine::Ref<engine::Transform> navmeshEndingTarget;
    engine::Ref<engine::Transform> vehicleParkPointOnLocationReached;
    engine::Ref<engine::Transform> playerLocationAfterCMQuestComplete;
    float waitBeforeDisablingCutscene = 8.0f;
    engine::Ref<engine::GameObject> questCutscene;
    engine::Ref<engine::GameObject> questEndingCutscene;
    std::vector<QuestCutsceneObject> questCutscenesList;
    engine::Ref<engine::GameObject> questTargetLocation;
    std::vector<engine::Ref<engine::GameObject>> subQuestTasks;
    std::vector<ActiveStateEvents> questStateEvents;
    std::vector<engine::Ref<engine::GameObject>> enemyTargetIndicators;
    bool questEnabled = false;
    bool canEnableLocation = false;
    bool locationEnabled = false;
    bool isComplete = false;
    int activeSubQuestIndex = 0;
    engine::Ref<engine::GameObject> activePlayerVehicle;
    engine::Ref<engine::GameObject> carsContainer;
    engine::Ref<QuestDriveableVehicle> questVehicle;
    engine::Ref<QuestDriveableVehicle> activeQuestDriveableVehicle;
    std::string previousHeadingText;
    engine::Ref<engine::Transform> pathLocationTarget;
    bool makeVehicleProminent = false;
    bool questComplete = false;
    bool cutsceneEnabled = false;
    int currentCutsceneIndex = 0;
    engine::Ref<engine::GameObject> currentCutscene;
    bool isCareerMode = false;
    bool locationIsNear = false, locationIsFar = false, dontGetInCar = false;
    std::vector<engine::Ref<platform::camerarig::VirtualCamera>> virtualCams;
    std::vector<engine::Ref<engine::Camera>> brainCams;
    SelectedQuestMode questMode = SelectedQuestMode::OPENWORLD;
    engine::CoroutineHandle cutsceneRoutine;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Operations other code calls.
    bool HasCutscenes() const { return !questCutscenesList.empty(); }
    void SkipCutScene();
    void SkipCutscenewithAd();
    void DisableCurrentCutscene();
    float GetCurrentCutsceneDuration() const;
    void EnableSubQuestDialogues();
    void EnableCurrentSubQuetsObjects();
    void SendMessageToQuestMachine(const std::string& message);
    bool isQuestComplete() const { return isComplete; }
    bool canMakeCarProminent() const { return makeVehicleProminent; }
    bool isCutsceneActive() const { return cutsceneEnabled; }
    bool HasQuestVehicle() const { return static_cast<bool>(questVehicle); }
    // The step events of the quest package's "Enable"/"Disable" messages; an index outside the list is ignored.
    void InvokeStateEvent(int index, bool active);

    // Content hooks.
    void EnableCutsceneAtIndex(int index);
    void DisableCutsceneAtIndex(int index);
    void EnableDriveableVehicle();
    void CacheQuestVehicle(QuestDriveableVehicle* vehicle);
    void MakeCarProminent(bool makeProminent);
    void SetCanEnableLocation(bool value) { canEnableLocation = value; }
    void SetIsComplete(bool value) { isComplete = value; }
    void SetLocationNear(bool value) { locationIsNear = value; }
    void SetLocationFar(bool value) { locationIsFar = value; }
    void SetDontGetInCar(bool value) { dontGetInCar = value; }
    void ResetKilledGangstersCount();
    int GetTotalQuestStates() const { return static_cast<int>(questStateEvents.size()); }
    void EnableWaveCompleteUI();
    void EnablePlayerCar(bool enable);
    void EnableRobot(bool enable);
    void EnableEnemyTargetIndicators(bool enable);
    void EnablePathLine(bool enable);
    void DisablePathCalculation();
    void MakeRobotFireButtonProminent(bool makeProminent);
    void ChangeRobotPosition(engine::Transform& target);
    void EnableRobotControls();
    void DisableGetINCarButton();
    void CompleteQuestManually();
    void DisbaleTraffic(bool disable);
    void AddToCoins(int amount);
    void EquipRangedWeapon();
    void ERW();
    void LogEvent(const std::string&) {}

    // Handlers (public so tests and the managers' events reach them).
    void EnableLocation(QuestDialogueType type, bool enabled);
    void EnableCutsceneObject(QuestCutsceneObject& cutscene, bool enable);
    void EnablePlayerVechicleIfNotEnabled();
    void UpdateQuestVehiclePath(bool inVehicle, engine::Transform* vehicle);
    void PromptToGetInVehicle(bool inVehicleArea, QuestDriveableVehicle* triggeredVehicle);
    void DontMakeQuestVehicleProminent();
    void UpdateQuestStatus(QuestScript* completed);
    void UpdateCarPosition();
    void SetPathTarget(engine::Transform* target);
    void SetDriveableVehAsPathTarget();

    // Whether the quest's own manager is the career one.
    bool UsesCareerManager() const;

private:
    engine::Coroutine QuestStartRoutine();
    engine::Coroutine SubQuestDialogueRoutine();
    engine::Coroutine CutsceneWithFades(int index);
    QuestCutsceneObject* CutsceneAt(int index);
    void ShowSkipButton(bool show);
    void ShowHeading(const std::string& heading);

    std::vector<engine::Subscription> subscriptions_;
    bool seatedKnown_ = false;
    bool lastSeated_ = false;
    engine::Ref<engine::Transform> lastSeatVehicle_;
};
