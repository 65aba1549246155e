#pragma once
// Near a quest vehicle or a plane: asks the player to get off his bike or car (or to land) so that he gets in
// as the hero, puts the hero at the boarding spot once he has switched, and hides the car he left behind. The
// heading it replaces is kept once and shown again when the hero on foot reaches a trigger.
//
// Choices recorded here:
// - `enteredVehicle` is cleared when a new quest is enabled, so each quest hides a car left beside its vehicle.
// - At most one car-leave sequence waits per event kind (in a car, out of it), however many frames he drives.
// - `keepCheckForRobotTransformation` is cleared once a placement has run and when a quest of either manager
//   completes or is aborted, so a later transform press leaves the hero where he is.
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PlaneTrigger;
class QuestDriveableVehicle;
class QuestScript;

class PromptToGoRobotWhenGettingInQuestCar : public engine::MonoBehaviour {
public:
    static inline engine::Event<bool, QuestDriveableVehicle*> SwitchedToRobotInCarTriggerEvent;
    static constexpr float kPlacementWait = 0.5f;
    static constexpr float kHighlightDelay = 0.2f;

    engine::Ref<QuestScript> activeQuest;
    bool headingUpdated = false;
    std::string previousHeadingString;
    bool enteredVehicle = false;
    engine::Ref<engine::Transform> triggeredVehicleWithQuestCar;
    bool isCareerMode = false;
    bool isPlaneTrigger = false;
    engine::Ref<PlaneTrigger> m_PlaneTrigger;
    bool keepCheckForRobotTransformation = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Handlers.
    void CacheActiveQuest(QuestScript* quest);
    void UpdateQuestCompletionStatus();
    void UpdateTriggerStatus(bool inTrigger, engine::Transform* triggeredVehicle);
    void UpdatePlaneTriggerStatus(PlaneTrigger* trigger, bool inside);
    void UpdateCarStatus(bool inVehicle, engine::Transform* currentPlayerVehicle);
    void SwitchToRobot();
    void EnableTrigger();

private:
    void RememberHeading();
    void RestoreHeading();
    void ShowHeading(const std::string& text);
    std::string CurrentHeading() const;
    void Freeze(engine::GameObject* object);
    void PutHeroAtQuestVehicle();
    QuestDriveableVehicle* QuestVehicle() const;
    bool IsQuestVehicle(engine::GameObject* car) const;
    engine::Coroutine UpdatePlayerPosRoutine(bool plane);
    engine::Coroutine CarLeaveRoutine(bool inVehicle, engine::Ref<engine::GameObject> car);

    std::vector<engine::Subscription> subscriptions_;
    bool leaveWaiting_[2] = {false, false};
};
