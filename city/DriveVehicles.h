#pragma once
// The hero's drive action (a character action of the shooter kit): plays the door and seat sequences of
// getting into and out of a traffic car with an animated double of the hero, applies the side-quest rules
// that getting out of a car triggers, and keeps the kit's own way of driving its vehicles (areas tagged
// "VehicleArea"). Static `inVehicle`: the hero is in a traffic car, from the start of the entry to the start
// of the exit.
// Choices: the door turns at an even pace; the double's animator takes "CarStatus" as an integer and
// "DriveCar" as a bool; after the exit the hero mesh stays where the hero stands (it is his child) rather than
// taking the double's pose, since the hero himself is put at the exit point.
#include <functional>

#include "city/VehicleBodyReferences.h"
#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "platform/shooterkit/CharacterAction.h"
#include "platform/shooterkit/Footsteps.h"
#include "platform/shooterkit/KitVehicle.h"
#include "platform/shooterkit/RagdollController.h"

class DriveVehicles : public shooter_kit::CharacterAction {
public:
    static inline bool inVehicle = false;
    static constexpr const char* kVehicleAreaTag = "VehicleArea";

    engine::Ref<shooter_kit::Footsteps> FootstepSoundsToDisable;
    engine::Ref<shooter_kit::RagdollController> Ragdoller;
    engine::Ref<shooter_kit::KitVehicle> VehicleToDrive;
    bool UseDefaultInputsOnVehicleInteraction = true;
    bool CheckVehiclesByTrigger = true;
    bool DriveSelectedVehicleOnStart = false;
    bool CanOpenDoor = false;

    engine::Ref<engine::Animator> animatorToActive;
    engine::Ref<engine::GameObject> dummyMesh;
    engine::Ref<engine::GameObject> MeshToHide;

    engine::Ref<engine::Transform> vehicleLeftDoor, vehicleRightDoor, carSitTransform, carDoorTransform,
        carExitTransform;
    bool VehicleDrivableNearby = false;
    bool IsDriving = false;
    std::function<void()> onEnterVehicle, onExitVehicle;  // nothing invokes them
    engine::Vector3 orgAngles{0.0f, 0.0f, 0.0f};
    bool isTrafficCar = false;
    engine::Ref<VehicleBodyReferences> vehicleParts;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OpenDoorToEnter();
    void OpenDoorToExit();
    void DriveVehicle();
    void ExitVehicle();
    static void DriveVehicle(shooter_kit::KitVehicle* vehicle, engine::GameObject* character);
    static void ExitVehicle(engine::GameObject* character);
    void ReenablePhysic();
    void StatsObject();
    void EnableMove();

    // The car hand-off put the hero out; when that was not this action's own exit (a quest restoring the hero,
    // a wreck under him), the action's sequences stop and the hero mesh comes back.
    void HeroTakenOut();
    bool exiting() const { return exiting_; }

protected:
    void OnActionAwake() override {}
    void ActionUpdate() override;
    virtual void DrivingLocomotion();
    virtual void OnEnterVehicle();
    virtual void OnExitVehicle();
    virtual void OnCharacterStartDriving();
    virtual void OnCharacterStopDriving();

private:
    void CopyBodyReferences(VehicleBodyReferences* parts);
    void SetCarStatus(int status);
    void TurnDoor(const engine::Vector3& localAngles, std::function<void()> done);
    void ApplyExitQuestRules();
    engine::Coroutine WfsDrive();
    engine::Coroutine WfsGround();
    engine::Coroutine ActiveCarDoorOpenSequence();
    engine::Coroutine ActiveCarDoorExitSequence();

    bool exiting_ = false;
};
