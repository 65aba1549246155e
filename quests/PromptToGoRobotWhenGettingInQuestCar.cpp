/*
 * Gets the player off a bike or car, or out of flight, near a quest vehicle or plane, and puts the
 * hero at the boarding spot. Trigger events store the current heading, show a prompt and set
 * `keepCheckForRobotTransformation`; for a bike or car they also freeze it. The transform buttons
 * then call `SwitchToRobot`, which places the hero directly in the open world and through a
 * coroutine in career mode. Car events run beside this and hide a car left near the quest vehicle.
 * `CacheActiveQuest` has to run first, since without a cached quest there is no vehicle to place
 * him at.
 */
#include "quests/PromptToGoRobotWhenGettingInQuestCar.h"

#include "city/DriveVehicleScript.h"
#include "city/FlightSystem.h"
#include "city/PlaneTrigger.h"
#include "city/QuestDriveableVehicle.h"
#include "city/QuestDriveableVehicleTrigger.h"
#include "core/HelperFunctionsTQ.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "hero/PlayerManager.h"
#include "quests/QuestManagerScript.h"
#include "quests/QuestManagerScriptCareerMode.h"
#include "quests/QuestScript.h"

namespace {

engine::ui::Button* ButtonOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

void PromptToGoRobotWhenGettingInQuestCar::OnEnable() {
    isCareerMode = HelperFunctionsTQ::isCareerMode();
    // Cleared first, so enabling the component again does not leave the handlers subscribed twice.
    subscriptions_.clear();
    subscriptions_.push_back(QuestScript::questEnabledEvent.Subscribe(this, [this](QuestScript* q) { CacheActiveQuest(q); }));
    // This ending also cancels the pending highlight; the other three below just drop the waiting
    // prompt.
    subscriptions_.push_back(
        QuestManagerScript::QuestCompleteEvent.Subscribe(this, [this](QuestScript*) { UpdateQuestCompletionStatus(); }));
    // The waiting prompt ends with any quest, whichever manager ran it.
    auto clear = [this](QuestScript*) { keepCheckForRobotTransformation = false; };
    subscriptions_.push_back(QuestManagerScriptCareerMode::QuestCompleteEvent.Subscribe(this, clear));
    subscriptions_.push_back(QuestManagerScript::OnQuestAbortedEvent.Subscribe(this, clear));
    subscriptions_.push_back(QuestManagerScriptCareerMode::OnQuestAbortedEvent.Subscribe(this, clear));
    subscriptions_.push_back(QuestDriveableVehicleTrigger::playerInVehicleTriggerEvent.Subscribe(
        this, [this](bool inside, engine::Transform* vehicle) { UpdateTriggerStatus(inside, vehicle); }));
    subscriptions_.push_back(PlaneTrigger::onTriggeredEvent.Subscribe(
        this, [this](PlaneTrigger* trigger, bool inside) { UpdatePlaneTriggerStatus(trigger, inside); }));
    subscriptions_.push_back(DriveVehicleScript::playerInVehicleEvent.Subscribe(
        this, [this](bool inVehicle, engine::Transform* vehicle) { UpdateCarStatus(inVehicle, vehicle); }));
}

// The event handlers go here; the button listeners added in `Start` stay.
void PromptToGoRobotWhenGettingInQuestCar::OnDisable() { subscriptions_.clear(); }

void PromptToGoRobotWhenGettingInQuestCar::Start() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    // The listeners hold a `Ref` and test it, because the buttons belong to the UI and may outlive
    // this component.
    engine::Ref<PromptToGoRobotWhenGettingInQuestCar> self(this);
    for (engine::GameObject* object : {ui->transformBikeToRobotBtn.get(), ui->transformToRobotFlyingBtn.get()})
        if (engine::ui::Button* button = ButtonOf(object))
            button->onClick.AddListener([self] {
                if (self) self->SwitchToRobot();
            });
}

// --- headings ---

std::string PromptToGoRobotWhenGettingInQuestCar::CurrentHeading() const {
    // Without a manager the heading reads as empty, which `RestoreHeading` takes as nothing to put
    // back.
    if (isCareerMode) {
        const QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get();
        return career ? career->questUI.HeadingText() : std::string();
    }
    const QuestManagerScript* openWorld = QuestManagerScript::instance.get();
    return openWorld ? openWorld->questUI.HeadingText() : std::string();
}

void PromptToGoRobotWhenGettingInQuestCar::ShowHeading(const std::string& text) {
    if (isCareerMode) {
        if (QuestManagerScriptCareerMode* career = QuestManagerScriptCareerMode::instance.get())
            career->questUI.ShowHeading(text);
    } else if (QuestManagerScript* openWorld = QuestManagerScript::instance.get()) {
        openWorld->questUI.ShowHeading(text);
        // Open-world headings are also announced on the manager's event; the career branch does
        // not do this.
        QuestManagerScript::InvokeHeadingEnabledEvent(text);
    }
}

void PromptToGoRobotWhenGettingInQuestCar::RememberHeading() {
    // One heading is kept until it is restored. If "GET OFF THE BIKE" is followed by "GET OFF THE
    // CAR", the second call returns here; otherwise the first prompt would be stored as the
    // quest's heading.
    if (headingUpdated) return;
    previousHeadingString = CurrentHeading();
    headingUpdated = true;
}

void PromptToGoRobotWhenGettingInQuestCar::RestoreHeading() {
    if (!headingUpdated) return;
    // An empty heading is not shown again, but the flag is cleared either way, so the next prompt
    // stores a fresh one.
    if (!previousHeadingString.empty()) ShowHeading(previousHeadingString);
    headingUpdated = false;
}

// --- the quest and its vehicle ---

void PromptToGoRobotWhenGettingInQuestCar::CacheActiveQuest(QuestScript* quest) {
    activeQuest = quest;
    enteredVehicle = false;
    if (quest && !quest->HasQuestVehicle())
        if (UIManager* ui = UIManager::instance.get()) ui->DisableTransformationButtonAnimations();
}

void PromptToGoRobotWhenGettingInQuestCar::UpdateQuestCompletionStatus() {
    // A highlight still pending from `PutHeroAtQuestVehicle` would otherwise light up the vehicle
    // after the quest has ended.
    CancelInvoke("EnableTrigger");
    keepCheckForRobotTransformation = false;
}

QuestDriveableVehicle* PromptToGoRobotWhenGettingInQuestCar::QuestVehicle() const {
    const QuestScript* quest = activeQuest.get();
    return quest ? quest->questVehicle.get() : nullptr;
}

bool PromptToGoRobotWhenGettingInQuestCar::IsQuestVehicle(engine::GameObject* car) const {
    QuestDriveableVehicle* vehicle = QuestVehicle();
    if (!car || !vehicle) return false;
    // A part of the quest vehicle counts too: the search goes up from the given object and must
    // end at this quest's vehicle, not at some other one.
    return car == &vehicle->gameObject() || car->GetComponentInParent<QuestDriveableVehicle>(true) == vehicle;
}

void PromptToGoRobotWhenGettingInQuestCar::Freeze(engine::GameObject* object) {
    if (!object) return;
    // Forces no longer move a kinematic body, so the vehicle does not roll on while the prompt is
    // up.
    if (auto* body = object->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}

void PromptToGoRobotWhenGettingInQuestCar::EnableTrigger() {
    if (QuestDriveableVehicle* vehicle = QuestVehicle()) vehicle->MakeCarProminent(true);
}

void PromptToGoRobotWhenGettingInQuestCar::PutHeroAtQuestVehicle() {
    QuestDriveableVehicle* vehicle = QuestVehicle();
    PlayerManager* players = PlayerManager::instance.get();
    if (!vehicle || !players || !players->robot) return;
    engine::GameObject* triggerObject = vehicle->questDriveableVehicleTriggerScript.get();
    auto* trigger = triggerObject ? triggerObject->GetComponent<QuestDriveableVehicleTrigger>() : nullptr;
    // The lookups are finished before the first change, so a missing trigger or spot leaves both
    // the highlight and the hero untouched.
    if (!trigger || !trigger->getInCarTransform) return;
    vehicle->MakeCarProminent(false);
    players->robot->transform().SetPositionAndRotation(trigger->getInCarTransform->position(),
                                                        trigger->getInCarTransform->rotation());
    // The highlight is off during the move and returns `kHighlightDelay` (0.2 s) later.
    Invoke("EnableTrigger", kHighlightDelay, [this] { EnableTrigger(); });
}

// --- the prompts ---

void PromptToGoRobotWhenGettingInQuestCar::UpdateTriggerStatus(bool inTrigger, engine::Transform* triggeredVehicle) {
    PlayerManager* players = PlayerManager::instance.get();
    UIManager* ui = UIManager::instance.get();
    // Without a player manager the hero counts as being on foot.
    const PlayerKind kind = players ? players->playerState : PlayerKind::robot;
    const bool flying = players && players->isRobotFlying();
    // In career mode a hero on foot leaves here, before the vehicle is remembered, the heading
    // restored or the event raised.
    if (isCareerMode && kind == PlayerKind::robot && !flying) return;
    // Kept for `CarLeaveRoutine`, which hides a left car only while a vehicle is remembered here.
    triggeredVehicleWithQuestCar = inTrigger ? triggeredVehicle : nullptr;
    if (kind == PlayerKind::robot && flying) {
        RememberHeading();
        if (ui) ui->TransformToRobotPrompt(true);
        ShowHeading("TRANSFORM INTO ROBOT");
        keepCheckForRobotTransformation = true;
    } else if (kind == PlayerKind::bike) {
        RememberHeading();
        Freeze(players ? players->bike.get() : nullptr);
        if (ui) ui->GetOutOfVehiclePrompt(PlayerKind::bike);
        ShowHeading("GET OFF THE BIKE");
        keepCheckForRobotTransformation = true;
    } else if (kind == PlayerKind::car && players && players->activePlayerVehicle &&
               !IsQuestVehicle(players->activePlayerVehicle.get())) {
        // Sitting in the quest's own vehicle matches no branch, so the player is not asked to
        // leave it.
        RememberHeading();
        Freeze(players->activePlayerVehicle.get());
        if (ui) ui->GetOutOfVehiclePrompt(PlayerKind::car);
        ShowHeading("GET OFF THE CAR");
        keepCheckForRobotTransformation = true;
    } else if (kind == PlayerKind::robot) {
        RestoreHeading();
        QuestDriveableVehicle* vehicle =
            triggeredVehicle ? triggeredVehicle->gameObject().GetComponentInParent<QuestDriveableVehicle>(true) : nullptr;
        // The vehicle passed on is null when the trigger has no quest vehicle above it.
        if (SwitchedToRobotInCarTriggerEvent.HasSubscribers()) SwitchedToRobotInCarTriggerEvent.Raise(inTrigger, vehicle);
    }
}

void PromptToGoRobotWhenGettingInQuestCar::UpdatePlaneTriggerStatus(PlaneTrigger* trigger, bool) {
    // Kept for the career placement, which runs later and needs the plane's boarding position.
    m_PlaneTrigger = trigger;
    PlayerManager* players = PlayerManager::instance.get();
    UIManager* ui = UIManager::instance.get();
    const PlayerKind kind = players ? players->playerState : PlayerKind::robot;
    if (kind == PlayerKind::robot) {
        RestoreHeading();
    } else if (kind == PlayerKind::car || kind == PlayerKind::bike) {
        const bool car = kind == PlayerKind::car;
        RememberHeading();
        // `players` cannot be null here: without a manager the kind is robot and the branch above
        // is taken.
        Freeze(car ? players->activePlayerVehicle.get() : players->bike.get());
        if (ui) ui->GetOutOfVehiclePrompt(kind);
        ShowHeading(car ? "GET OFF THE CAR" : "GET OFF THE BIKE");
        keepCheckForRobotTransformation = true;
        // Sends the next career-mode switch to the plane instead of the quest vehicle.
        isPlaneTrigger = true;
    }
}

// --- the switch and the placement ---

void PromptToGoRobotWhenGettingInQuestCar::SwitchToRobot() {
    if (isCareerMode) {
        // The plane is tested first because its prompt sets `keepCheckForRobotTransformation` as
        // well, which alone would lead to the quest vehicle.
        if (isPlaneTrigger) {
            isPlaneTrigger = false;
            StartCoroutine(UpdatePlayerPosRoutine(true));
        } else if (keepCheckForRobotTransformation) {
            StartCoroutine(UpdatePlayerPosRoutine(false));
        }
        return;
    }
    const PlayerManager* players = PlayerManager::instance.get();
    // There is no waiting on this path: the press counts only if the player state is already robot
    // when this listener runs.
    if (keepCheckForRobotTransformation && players && players->playerState == PlayerKind::robot) PutHeroAtQuestVehicle();
}

engine::Coroutine PromptToGoRobotWhenGettingInQuestCar::UpdatePlayerPosRoutine(bool plane) {
    PlayerManager* players = PlayerManager::instance.get();
    // Taken before the waits, since the manager's active vehicle may have changed by the time the
    // hero is free.
    engine::Ref<engine::GameObject> leftCar = players ? players->activePlayerVehicle : nullptr;
    // A parent means the hero is still attached to another object, so he is placed only once he is
    // detached. With no manager or no hero the wait ends at once.
    co_await engine::WaitWhile([] {
        const PlayerManager* p = PlayerManager::instance.get();
        return p && p->robot && p->robot->transform().parent();
    });
    co_await engine::WaitForSeconds(kPlacementWait);
    if (leftCar) leftCar->SetActive(false);
    // Fetched again, because the pointer from before the waits may no longer be valid.
    players = PlayerManager::instance.get();
    if (plane) {
        PlaneTrigger* trigger = m_PlaneTrigger.get();
        FlightSystem* flight = trigger ? trigger->plane.get() : nullptr;
        if (players && players->robot && flight && flight->getInPlanePosition)
            players->robot->transform().SetPositionAndRotation(flight->getInPlanePosition->position(),
                                                                flight->getInPlanePosition->rotation());
    } else {
        PutHeroAtQuestVehicle();
    }
    // Cleared even when no spot was found, so the request is used up either way.
    keepCheckForRobotTransformation = false;
}

void PromptToGoRobotWhenGettingInQuestCar::UpdateCarStatus(bool inVehicle, engine::Transform* currentPlayerVehicle) {
    // After a finished getting-in sequence, car events are ignored until `CacheActiveQuest` clears
    // the flag.
    if (enteredVehicle) return;
    // Slot 1 is for getting in and slot 0 for getting out, so a getting-out sequence can start
    // while the getting-in one still waits.
    bool& waiting = leaveWaiting_[inVehicle ? 1 : 0];
    if (waiting) return;
    waiting = true;
    StartCoroutine(CarLeaveRoutine(inVehicle, currentPlayerVehicle ? &currentPlayerVehicle->gameObject() : nullptr));
}

engine::Coroutine PromptToGoRobotWhenGettingInQuestCar::CarLeaveRoutine(bool inVehicle,
                                                                         engine::Ref<engine::GameObject> car) {
    co_await engine::WaitWhile([] {
        const PlayerManager* p = PlayerManager::instance.get();
        return p && p->robot && p->robot->transform().parent();
    });
    leaveWaiting_[inVehicle ? 1 : 0] = false;
    if (inVehicle) {
        // Set only after the wait; set at once, it would make `UpdateCarStatus` drop the
        // getting-out event of the same ride.
        enteredVehicle = true;
        co_return;
    }
    const PlayerManager* players = PlayerManager::instance.get();
    // The state is read after the wait. The car is hidden only if it is not the quest's own, a
    // quest vehicle's trigger is remembered and the hero is the active kind.
    if (QuestVehicle() && car && !IsQuestVehicle(car.get()) && triggeredVehicleWithQuestCar && players &&
        players->playerState == PlayerKind::robot) {
        car->SetActive(false);
        PutHeroAtQuestVehicle();
    }
}
