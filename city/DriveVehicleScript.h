#pragma once
// The hero's side of getting into and out of cars (static `Instance`, the last to wake). Standing in a car's
// door trigger shows the get-in button; asked to get in (the button in touch mode, holding F in simple mode)
// it plays the drive action's entry and then hands camera and controls to the car every frame while he sits
// in it, raising `playerInVehicleEvent(true, car)` each of those frames and `(false, car)` once on leaving.
// Seated, the hero is parented to the car at its sit point; getting out unparents him.
// Choices where the behaviour was left open:
// - The walk round the car: with `getInCarWithoutTraversing` clear, every frame of a pending walk runs
//   `TraverseWayPoints`, which ends it within `lastWpStoppingDistance` of the last point: the hero walks on to
//   that distance of the last point (to `stoppingDistance` of the others), so the walk always ends.
// - An empty walk, or a car without a walk set, counts as walked, so the hand-off never waits for ever.
// - The listed hero behaviours are switched off when the entry starts and on again when he is out, so the
//   hero's own movement does not run while the double plays or while he is seated.
// - The state dump's "vehicle" section: the hand-off's `driving`, `DriveVehicles::inVehicle`, whether the hero is
//   seated and parented to the car, and the last car he was handed (name, position, how far it moved since,
//   and whether it stands parked as a frozen traffic body).
// - A car wrecked or disabled under the seated hero first puts him out; a quest's direct call to
//   `GetOutOfCarAutomatically` also clears `DriveVehicles::inVehicle` and shows the hidden hero mesh.
#include <vector>

#include "city/CharacterComponents.h"
#include "city/PlayerCarStatus.h"
#include "engine/anim/Animator.h"
#include "engine/core/DumpSection.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class CarController;
class DriveVehicles;
class VehicleComponents;

class DriveVehicleScript : public engine::MonoBehaviour {
public:
    static inline engine::Ref<DriveVehicleScript> Instance;
    static inline engine::Event<bool, engine::Transform*> playerInVehicleEvent;
    static inline engine::Event<bool> playerInVehicleTriggerAreaEvent;
    static constexpr const char* kHandleTriggerTag = "HandleTrigger";

    // --- scene values ---
    CharacterComponents characterComponentsToUpdate;
    bool getInCarWithoutTraversing = false;
    bool hideMesh = true;
    engine::Ref<engine::GameObject> bodyMesh;
    float stoppingDistance = 0.5f;
    float lastWpStoppingDistance = 0.2f;
    float moveSpeed = 10.0f;
    std::string runningBoolParameterName = "runforward";
    float resetTimeIfNotTraversing = 4.0f;

    // --- state ---
    PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
    PlayerBikeStatus playerBikeStatus = PlayerBikeStatus::Idle;
    bool gettingOnCar = false, gettingOnBike = false, getOutEventInvoked = false;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Rigidbody> m_RB;
    engine::Ref<VehicleComponents> v_Components, carComponents, bikeComponents;
    engine::Ref<CarController> m_CarController;
    engine::Ref<engine::Transform> handleTrigger, door, sitPoint, entrancePoint;
    bool openDoor = false, doorOpened = false, cansit = false, seeted = false, canRollDoor = false,
         doorRolled = false, canGetOutOfCar = false, openDoorOut = false, movePlayerOut = false,
         gettingOutOfCar = false, closeDoorOut = false, playerOutOfCar = false;
    bool trafficComponentsDisabled = false;
    bool wayPointsListPopulated = false;
    std::vector<engine::Ref<engine::Transform>> wayPointsList;
    int currentWayPoint = 0, totalPoints = 0;
    bool wpTraversed = false, isTraversing = false, wpResetted = false, canTraverse = true;
    float elapsedTimeWithoutTraversing = 0.0f;
    engine::Ref<engine::Transform> triggeredHandle, destroyedHandleTriggerTransform;
    bool caropen = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OnCarStopped(engine::Collider& handle);
    void TraverseWayPoints();
    void EnableCarControll();
    void GetinCar() { EnableCarControll(); }
    void GetOutOfCarAutomatically();
    void GetOutCar();
    void ResetWayPoints();
    void ResetComponents();
    void ResetAll();
    void ResetWP();
    void ResetWPAndEnableRobotControls();
    void EnableCarBtn();
    void ComponentsStatus(bool active);
    void InvokeOutOfVehicleEvent(bool inVehicle, engine::Transform* vehicle) { playerInVehicleEvent.Raise(inVehicle, vehicle); }
    void CacheDestroyedCar(engine::Transform* handle);
    void RemoveHandleTriggerReference() { triggeredHandle = nullptr; }
    void SetNormalizedTime(float normalizedTime);
    float GetCurrentAnimatorTime() const;

    // Animation-event setters.
    void OpenDoor() { openDoor = true; }
    void DoorOpened() { doorOpened = true; }
    void CanSit() { cansit = true; }
    void Seeted() { seeted = true; }
    void CanRollDoor() { canRollDoor = true; }
    void SetDoorRolled() { doorRolled = true; }
    void SetGetOutOfCar() { canGetOutOfCar = true; }
    void OpenDrOut() { openDoorOut = true; }
    void MvPlayerOut() { movePlayerOut = true; }
    void GetOutOfCar() { gettingOutOfCar = true; }
    void SetcloseDoorOut() { closeDoorOut = true; }
    void SetplayerOutOfCar() { playerOutOfCar = true; }

    // The car the hero sits in (or is getting into), or none.
    engine::GameObject* currentCar() const;
    bool isSeated() const { return trafficComponentsDisabled && gettingOnCar; }

private:
    void ClearAnimationFlags();
    void RaiseOutNotice();
    void StandUpright();
    // The hero camera behaviour on or off; with `withObject`, its object too.
    void SetHeroCamera(bool on, bool withObject);
    void SetGettingInCamera(bool on);
    void SetCarKinematic(bool kinematic);
    bool WalkPending() const;
    DriveVehicles* driveAction() const;

    nlohmann::json DumpState() const;

    std::vector<engine::Subscription> subscriptions_;
    // The car last handed to the hero and where it stood then, for the state dump.
    engine::Ref<engine::GameObject> lastCar_;
    engine::Vector3 lastCarStart_{0.0f, 0.0f, 0.0f};
    engine::DumpSection dump_{"vehicle", [this] { return DumpState(); }};
};
