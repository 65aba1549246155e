/*
 * Plays the hero's way into and out of a car as a chain of door tweens and coroutines, in which a
 * double is animated while the hero's own mesh is hidden. Trigger contact first picks the car and
 * copies its door, seat and exit points, which the later steps read. `isTrafficCar` then decides
 * how both chains end: a traffic car is handed to and taken back from `DriveVehicleScript`, any
 * other goes through `DriveVehicle` and `ExitVehicle`. Entry must come before exit, because the
 * closed door angles saved in `orgAngles` on entry are what the exit closes the door to.
 */
#include "city/DriveVehicles.h"

#include "city/CarController.h"
#include "city/DriveVehicleScript.h"
#include "city/GetInOutVehicleManager.h"
#include "city/VehicleComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "platform/minimap/MapCanvasController.h"
#include "platform/shooterkit/KitCharacter.h"
#include "quests/QuestObject.h"
#include "quests/QuestObjects.h"
#include "quests/Quests.h"
#include "quests/QuestsManager.h"
#include "quests/SpeedQuestObject.h"

using engine::Vector3;

namespace {

constexpr float kDoorOpenAngle = 66.0f;
constexpr float kStepSeconds = 1.0f;
constexpr float kDoorStillClosing = 0.3f;
// At normal time scale the entry takes about 3 s (door open, move to seat, door shut), so the
// minimap changes its target just after it.
constexpr float kMinimapDelay = 3.5f;
constexpr float kEnableMoveDelay = 0.1f;
constexpr float kReenablePhysicDelay = 0.2f;
constexpr float kStatsObjectDelay = 0.5f;
constexpr int kCheckpointQuest = 2;
// Where the hero camera waits when the hero steps out: above and behind the exit point.
const Vector3 kCameraAfterExit{0.0f, 2.0f, 3.0f};

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}

}  // namespace

// An animator set in the scene is kept. Otherwise the search goes up from the double's parent,
// inactive objects included, and falls back to the double itself. Driving on start skips the door
// sequence altogether.
void DriveVehicles::Start() {
    FootstepSoundsToDisable = GetComponent<shooter_kit::Footsteps>();
    Ragdoller = GetComponent<shooter_kit::RagdollController>();
    if (engine::GameObject* dummy = dummyMesh.get())
        if (engine::Transform* parent = dummy->transform().parent())
            if (!animatorToActive) animatorToActive = parent->gameObject().GetComponentInParent<engine::Animator>(true);
    if (!animatorToActive && dummyMesh) animatorToActive = dummyMesh->GetComponent<engine::Animator>();
    if (DriveSelectedVehicleOnStart && VehicleToDrive) DriveVehicle();
}

// Entry steps through 1 (door opening), 2 (moving to the seat), 3 (door closing) and 4 (done);
// exit uses 5 (moving out) and 6 (door closing). The parameter is checked first, so an animator
// without it is left alone.
void DriveVehicles::SetCarStatus(int status) {
    if (engine::Animator* anim = animatorToActive.get()) {
        if (anim->HasParameter("CarStatus")) anim->SetInteger("CarStatus", status);
    }
}

// `done` carries the sequence forward. A car without a left door runs it at once, inside this
// call, so entry and exit still go on.
void DriveVehicles::TurnDoor(const Vector3& localAngles, std::function<void()> done) {
    engine::Transform* leftDoor = vehicleLeftDoor.get();
    if (!leftDoor) {
        if (done) done();
        return;
    }
    // The tween belongs to the door, which may outlive this component, and callers pass callbacks
    // that capture a bare `this`. Testing the reference before calling `done` keeps them from
    // running on a destroyed object.
    engine::Ref<DriveVehicles> self = this;
    engine::Tweens::LocalRotate(*leftDoor, localAngles, kStepSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, done = std::move(done)] {
            if (self && done) done();
        });
}

void DriveVehicles::CopyBodyReferences(VehicleBodyReferences* parts) {
    vehicleParts = parts;
    if (!parts) return;
    vehicleLeftDoor = parts->vehicleLeftDoor;
    vehicleRightDoor = parts->vehicleRightDoor;
    carSitTransform = parts->carSitTransform;
    carDoorTransform = parts->carDoorTransform;
    carExitTransform = parts->carExitTransform;
}

// `inVehicle` is true from the first moment of the entry, not from when the hero is seated.
// Clearing `exiting_` lets `HeroTakenOut` break the entry off.
void DriveVehicles::OpenDoorToEnter() {
    inVehicle = true;
    exiting_ = false;
    if (shooter_kit::KitCharacter* kit = character.get()) kit->SwitchItem(-1);
    if (engine::GameObject* dummy = dummyMesh.get()) {
        dummy->SetActive(true);
        if (engine::Transform* doorPoint = carDoorTransform.get()) {
            // The double goes under the door point's parent and takes over local coordinates. The
            // later moves use the local positions of the seat and exit points, so all three points
            // need the same parent to line up.
            dummy->transform().SetParent(doorPoint->parent(), false);
            dummy->transform().SetLocalPosition(doorPoint->localPosition());
            dummy->transform().SetLocalEulerAngles(doorPoint->localEulerAngles());
        }
    }
    SetCarStatus(1);
    if (engine::Animator* anim = animatorToActive.get(); anim && anim->HasParameter("DriveCar"))
        anim->SetBool("DriveCar", true);
    SetActive(MeshToHide, false);
    if (engine::Transform* leftDoor = vehicleLeftDoor.get()) {
        // Saved before the door moves. Read any later, it would hold a partly open pose, and both
        // closing turns would stop there.
        orgAngles = leftDoor->localEulerAngles();
        engine::Debug::Log("[city] door angles at opening: " + std::to_string(orgAngles.x) + ", " +
                           std::to_string(orgAngles.y) + ", " + std::to_string(orgAngles.z));
    }
    // Only y changes, and 66 is an absolute local angle, not an addition: a door resting at y = 10
    // turns by 56 degrees.
    TurnDoor(Vector3(orgAngles.x, kDoorOpenAngle, orgAngles.z),
             [this] { StartCoroutine("ActiveCarDoorOpenSequence", ActiveCarDoorOpenSequence()); });
    // Runs beside the door sequence; neither waits for the other.
    StartCoroutine("WfsDrive", WfsDrive());
}

// Each wait matches the 1 s tween started just before it, so the double reaches the seat before
// the door starts to close, and control passes on only after the closing time.
engine::Coroutine DriveVehicles::ActiveCarDoorOpenSequence() {
    if (engine::GameObject* dummy = dummyMesh.get())
        if (engine::Transform* seat = carSitTransform.get()) {
            engine::Tweens::LocalMove(dummy->transform(), seat->localPosition(), kStepSeconds).SetEase(engine::Ease::Linear);
            engine::Tweens::LocalRotate(dummy->transform(), seat->localEulerAngles(), kStepSeconds)
                .SetEase(engine::Ease::Linear);
        }
    SetCarStatus(2);
    co_await engine::WaitForSeconds(kStepSeconds);
    engine::Ref<DriveVehicles> self = this;
    TurnDoor(orgAngles, [self] {
        if (self) SetActive(self->dummyMesh, false);
    });
    SetCarStatus(3);
    co_await engine::WaitForSeconds(kStepSeconds);
    SetCarStatus(4);
    if (isTrafficCar) {
        // Only the flag is raised here. `DriveVehicleScript::isSeated` also needs
        // `trafficComponentsDisabled`, so the hero does not count as seated on this alone.
        if (DriveVehicleScript* script = GetComponent<DriveVehicleScript>()) script->gettingOnCar = true;
    } else {
        DriveVehicle();
    }
}

// Getting out ends a running speed or checkpoint quest as failed, unless a most wanted quest is
// on. Without a quests manager `mostWanted` is false, so the speed quest still fails and the
// checkpoint markers still come back.
void DriveVehicles::ApplyExitQuestRules() {
    QuestsManager* quests = QuestsManager::Instance.get();
    const bool mostWanted = quests && quests->IsMostWantedQuestOn;
    if (QuestsManager::IsQuestActive && SpeedQuestObject::instance && !mostWanted) {
        SpeedQuestObject::instance->FailQuest();
        QuestsManager::IsQuestActive = false;
    }
    if (QuestObject::checkpointQuestActivated && !mostWanted) {
        if (QuestObjects* markers = QuestObjects::Instance.get()) markers->EnableAllObjects();
        if (quests) {
            SetActive(quests->TimeBar, false);
            quests->EnableQuest(kCheckpointQuest, false);
        }
        ENGINE_INVOKE(StatsObject, kStatsObjectDelay);
        if (Quests* current = quests ? quests->CurrentQuestObject() : nullptr)
            current->SetActive(false, AnalyticEventType::Failed);
        QuestObject::checkpointQuestActivated = false;
    }
}

void DriveVehicles::StatsObject() {
    if (QuestsManager* quests = QuestsManager::Instance.get()) SetActive(quests->StatsObject, false);
}

// A traffic car is given back before its door even opens: `isSeated` turns false at once.
// `exiting_` is set before the sequence starts, so `HeroTakenOut` leaves the exit to finish by
// itself.
void DriveVehicles::OpenDoorToExit() {
    if (isTrafficCar) {
        inVehicle = false;
        ApplyExitQuestRules();
        if (DriveVehicleScript* script = GetComponent<DriveVehicleScript>()) {
            if (CarController* body = script->m_CarController.get()) body->DisableTraffic(false);
            script->trafficComponentsDisabled = false;
        }
    }
    exiting_ = true;
    SetActive(dummyMesh, true);
    // Kept in a local so that `orgAngles` still holds the closed pose for the end of the exit.
    engine::Vector3 now = orgAngles;
    if (engine::Transform* leftDoor = vehicleLeftDoor.get()) now = leftDoor->localEulerAngles();
    TurnDoor(Vector3(now.x, kDoorOpenAngle, now.z),
             [this] { StartCoroutine("ActiveCarDoorExitSequence", ActiveCarDoorExitSequence()); });
    StartCoroutine("WfsGround", WfsGround());
}

engine::Coroutine DriveVehicles::ActiveCarDoorExitSequence() {
    if (engine::GameObject* dummy = dummyMesh.get())
        if (engine::Transform* exitPoint = carExitTransform.get())
            engine::Tweens::LocalMove(dummy->transform(), exitPoint->localPosition(), kStepSeconds)
                .SetEase(engine::Ease::Linear);
    SetCarStatus(5);
    co_await engine::WaitForSeconds(kStepSeconds);
    SetCarStatus(6);
    engine::Ref<DriveVehicles> self = this;
    // The double is already hidden by the time a door finishes closing, but stays under the car
    // until then; detaching it keeps it from travelling on with the car.
    TurnDoor(orgAngles, [self] {
        if (!self) return;
        if (engine::GameObject* dummy = self->dummyMesh.get()) dummy->transform().SetParent(nullptr, true);
    });
    co_await engine::WaitForSeconds(kDoorStillClosing);
    if (!isTrafficCar) {
        ExitVehicle();
        exiting_ = false;
        co_return;
    }
    if (character) {
        if (engine::Transform* exitPoint = carExitTransform.get()) {
            // Unparented first, so the hero stays at the exit point instead of following the car.
            transform().SetParent(nullptr, true);
            transform().SetPositionAndRotation(exitPoint->position(), exitPoint->rotation());
            if (GetInOutVehicleManager* manager = GetInOutVehicleManager::instance.get())
                if (engine::Behaviour* heroCamera = manager->playerCamera.get())
                    heroCamera->transform().SetPosition(exitPoint->position() + kCameraAfterExit);
        }
        if (DriveVehicleScript* script = GetComponent<DriveVehicleScript>()) {
            script->SetplayerOutOfCar();
            script->GetOutOfCarAutomatically();
        }
        ENGINE_INVOKE(EnableMove, kEnableMoveDelay);
        SetActive(dummyMesh, false);
        SetActive(MeshToHide, true);
    }
    // Cleared last: while it is set, a `HeroTakenOut` call made during the hand-back cannot stop
    // this coroutine or kill the door's closing tween.
    exiting_ = false;
}

// The receiver is found by its name in the string, so renaming the handler would not show up as a
// build error.
void DriveVehicles::EnableMove() {
    if (shooter_kit::KitCharacter* kit = character.get()) kit->gameObject().SendMessage("enableMove");
}

// During an exit only `inVehicle` is cleared, as the running sequence does the rest. Otherwise the
// entry is broken off. Stopping coroutines is not enough for that: the door tween's callback would
// start `ActiveCarDoorOpenSequence` afresh, so the tweens are killed too.
void DriveVehicles::HeroTakenOut() {
    inVehicle = false;
    if (exiting_) return;
    StopAllCoroutines();
    if (engine::Transform* leftDoor = vehicleLeftDoor.get()) engine::Tweens::Kill(*leftDoor);
    if (engine::GameObject* dummy = dummyMesh.get()) {
        engine::Tweens::Kill(dummy->transform());
        dummy->SetActive(false);
    }
    SetActive(MeshToHide, true);
}

// Waits in real time, so a changed time scale does not stretch it. If several tagged objects carry
// `VehicleComponents`, the last one found wins; if none does, the minimap keeps its target.
engine::Coroutine DriveVehicles::WfsDrive() {
    co_await engine::WaitForSecondsRealtime(kMinimapDelay);
    auto* minimap = platform::minimap::MapCanvasController::instance.get();
    if (!minimap) co_return;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player"))
        if (go->GetComponent<VehicleComponents>()) minimap->playerTransform = &go->transform();
}

// The mirror of `WfsDrive`: it picks a tagged object without `VehicleComponents`, which puts the
// map back on the hero.
engine::Coroutine DriveVehicles::WfsGround() {
    co_await engine::WaitForSecondsRealtime(kMinimapDelay);
    auto* minimap = platform::minimap::MapCanvasController::instance.get();
    if (!minimap) co_return;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Player"))
        if (!go->GetComponent<VehicleComponents>()) minimap->playerTransform = &go->transform();
}

void DriveVehicles::ActionUpdate() {
    DrivingLocomotion();
    if (shooter_kit::RagdollController* ragdoll = Ragdoller.get()) {
        if (ragdoll->state == shooter_kit::RagdollController::Ragdolled) {
            // The exit comes before the reference is cleared, since `ExitVehicle` does nothing
            // without `VehicleToDrive`.
            if (IsDriving) ExitVehicle();
            VehicleToDrive = nullptr;
        }
    }
    if (UseDefaultInputsOnVehicleInteraction && shooter_kit::KitInput::EnterVehicleButtonDown()) {
        if (IsDriving) {
            // `CanOpenDoor` chooses between the animated door sequence and an immediate switch, in
            // both directions.
            if (CanOpenDoor) OpenDoorToExit();
            else ExitVehicle();
        } else {
            if (CanOpenDoor) OpenDoorToEnter();
            else DriveVehicle();
        }
    }
}

// The hero is not parented here but placed on the seat at every call. Matching the car's velocity
// with gravity off keeps his body from falling or lagging between calls.
void DriveVehicles::DrivingLocomotion() {
    shooter_kit::KitVehicle* vehicle = VehicleToDrive.get();
    if (!IsDriving || !vehicle) return;
    if (engine::Rigidbody* rb = rigidBody.get()) {
        rb->SetUseGravity(false);
        rb->SetVelocity(vehicle->velocity());
    }
    if (engine::Transform* seat = vehicle->playerLocation.get())
        transform().SetPositionAndRotation(seat->position(), seat->rotation());
}

// Repeating the call while driving is harmless to the pose: `OnEnterVehicle` runs only on the
// change, which is why `IsDriving` is set after that test.
void DriveVehicles::DriveVehicle() {
    shooter_kit::KitVehicle* vehicle = VehicleToDrive.get();
    if (!vehicle) return;
    if (shooter_kit::Footsteps* steps = FootstepSoundsToDisable.get()) steps->SetEnabled(false);
    if (!IsDriving) OnEnterVehicle();
    if (shooter_kit::KitCharacter* kit = character.get()) kit->IgnoreCollisionsWith(vehicle->gameObject(), true);
    vehicle->SetOn(true);
    IsDriving = true;
}

// Pose, mesh and position are restored only if he was driving; the footsteps, the delayed
// collision reset and switching the car off happen either way.
void DriveVehicles::ExitVehicle() {
    shooter_kit::KitVehicle* vehicle = VehicleToDrive.get();
    if (!vehicle) return;
    if (shooter_kit::Footsteps* steps = FootstepSoundsToDisable.get()) steps->SetEnabled(true);
    if (IsDriving) {
        ENGINE_INVOKE(EnableMove, kEnableMoveDelay);
        SetActive(dummyMesh, false);
        SetActive(MeshToHide, true);
        engine::Transform& who = character ? character->transform() : transform();
        if (engine::Transform* exitPoint = vehicle->exitLocation.get()) who.SetPosition(exitPoint->position());
        OnExitVehicle();
    }
    // Collisions stay ignored for another 0.2 s while the hero is moved clear. `IsDriving` is
    // false by the time the call fires, as `ReenablePhysic` requires.
    ENGINE_INVOKE(ReenablePhysic, kReenablePhysicDelay);
    vehicle->SetOn(false);
    IsDriving = false;
}

// Works on the drive action of the given character, not on this object's; a null character or one
// without the action only logs a warning.
void DriveVehicles::DriveVehicle(shooter_kit::KitVehicle* vehicle, engine::GameObject* character) {
    DriveVehicles* action = character ? character->GetComponent<DriveVehicles>() : nullptr;
    if (!action) {
        engine::Debug::LogWarning("[city] the character cannot drive vehicles: it has no drive action");
        return;
    }
    action->VehicleToDrive = vehicle;
    action->DriveVehicle();
}

void DriveVehicles::ExitVehicle(engine::GameObject* character) {
    DriveVehicles* action = character ? character->GetComponent<DriveVehicles>() : nullptr;
    if (!action) {
        engine::Debug::LogWarning(
            "Unable to execute exit vehicle command, as specified gameobject does not have the ability to drive "
            "vehicles.");
        return;
    }
    action->ExitVehicle();
}

void DriveVehicles::ReenablePhysic() {
    // If he got back in within the 0.2 s delay, the collisions must stay ignored.
    if (IsDriving) return;
    shooter_kit::KitCharacter* kit = character.get();
    if (kit && VehicleToDrive) kit->IgnoreCollisionsWith(VehicleToDrive->gameObject(), false);
}

void DriveVehicles::OnEnterVehicle() { OnCharacterStartDriving(); }
void DriveVehicles::OnExitVehicle() { OnCharacterStopDriving(); }

void DriveVehicles::OnCharacterStartDriving() {
    if (shooter_kit::KitCharacter* kit = character.get()) kit->SetDrivingPose(true);
}

void DriveVehicles::OnCharacterStopDriving() {
    if (shooter_kit::KitCharacter* kit = character.get()) kit->SetDrivingPose(false);
}

// A door handle marks a traffic car and sets only its body points, leaving `VehicleToDrive` alone.
// A vehicle area also selects the car, but not while driving, so passing another car cannot
// replace the one in use.
void DriveVehicles::OnTriggerEnter(engine::Collider& other) {
    if (!CheckVehiclesByTrigger) return;
    if (other.CompareTag(DriveVehicleScript::kHandleTriggerTag)) {
        isTrafficCar = true;
        CopyBodyReferences(other.GetComponentInParent<VehicleBodyReferences>());
        return;
    }
    if (other.CompareTag(kVehicleAreaTag) && !IsDriving) {
        isTrafficCar = false;
        VehicleToDrive = other.GetComponentInParent<shooter_kit::KitVehicle>();
        CopyBodyReferences(other.GetComponentInParent<VehicleBodyReferences>());
        VehicleDrivableNearby = static_cast<bool>(VehicleToDrive);
    }
}

void DriveVehicles::OnTriggerExit(engine::Collider& other) {
    // Ignored while driving: losing `VehicleToDrive` then would stop `DrivingLocomotion` and make
    // `ExitVehicle` return early.
    if (!CheckVehiclesByTrigger || IsDriving || !other.CompareTag(kVehicleAreaTag)) return;
    VehicleToDrive = nullptr;
    VehicleDrivableNearby = false;
}
