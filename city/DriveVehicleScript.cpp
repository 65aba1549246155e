/*
 * Takes the hero from a car's handle trigger to its seat and back out. OnCarStopped waits for the
 * player's request, caches the vehicle's parts and loads a walk; Update moves him along it and,
 * once it is done and gettingOnCar is up, runs EnableCarControll each frame to hold the driving
 * state. GetOutOfCarAutomatically undoes that state, and a delayed ResetWP forgets the car and the
 * walk so another entry can begin. These steps share the flags and cached references, so the order
 * in which they are cleared matters.
 */
#include "city/DriveVehicleScript.h"

#include "city/CarController.h"
#include "city/DriveVehicles.h"
#include "city/GetInOutVehicleManager.h"
#include "city/TrafficCarHealth.h"
#include "city/VehicleComponents.h"
#include "city/VehicleWayPoints.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "quests/QuestScript.h"

using engine::Vector3;

namespace {

constexpr float kResetWpDelay = 1.0f;
constexpr float kEnableCarBtnDelay = 0.5f;
constexpr float kDoorCloseSpeed = 250.0f;  // degrees per second

// Looked up on each use and possibly null, so callers test the result.
GetInOutVehicleManager* Manager() { return GetInOutVehicleManager::instance.get(); }

// The hero's animator may lack the driving parameters (the hero on foot has none of them): skip those quietly.
void SetBoolIf(engine::Animator* anim, std::string_view name, bool value) {
    if (anim && anim->HasParameter(name)) anim->SetBool(name, value);
}
void SetFloatIf(engine::Animator* anim, std::string_view name, float value) {
    if (anim && anim->HasParameter(name)) anim->SetFloat(name, value);
}

}  // namespace

void DriveVehicleScript::Awake() {
    Instance = this;
    wayPointsList.clear();
}

void DriveVehicleScript::Start() {
    m_Animator = GetComponent<engine::Animator>();
    m_RB = GetComponent<engine::Rigidbody>();
}

void DriveVehicleScript::OnEnable() {
    // Clearing first keeps a repeated enable from handling each event twice.
    subscriptions_.clear();
    // A destroyed car and a disabled one are treated alike, as either makes its handle useless to
    // the hero.
    auto cache = [this](engine::Transform* handle) { CacheDestroyedCar(handle); };
    subscriptions_.push_back(TrafficCarHealth::trafficCarDestroyedEv.Subscribe(this, cache));
    subscriptions_.push_back(TrafficCarHealth::trafficCarDisabledEv.Subscribe(this, cache));
    subscriptions_.push_back(QuestScript::VehicleParkedEvent.Subscribe(this, [this] { RemoveHandleTriggerReference(); }));
}

void DriveVehicleScript::OnDisable() { subscriptions_.clear(); }

DriveVehicles* DriveVehicleScript::driveAction() const { return GetComponent<DriveVehicles>(); }

engine::GameObject* DriveVehicleScript::currentCar() const {
    // The entered car comes first; otherwise the vehicle whose handle he last asked at is used,
    // which also covers a bike.
    VehicleComponents* car = carComponents ? carComponents.get() : v_Components.get();
    return car ? &car->gameObject() : nullptr;
}

// An empty walk is not pending even though its populated flag is up, since OnCarStopped marks it
// as done at once.
bool DriveVehicleScript::WalkPending() const {
    return wayPointsListPopulated && !wpTraversed && canTraverse && !wayPointsList.empty();
}

void DriveVehicleScript::Update() {
    // Walking comes before the hand-off, so a walk that ends in this frame can seat him in the
    // same frame.
    if (!getInCarWithoutTraversing && WalkPending()) TraverseWayPoints();
    if (gettingOnCar && (wpTraversed || getInCarWithoutTraversing)) EnableCarControll();
}

// Uses stay rather than enter, because the request may come at any moment while he stands at the
// handle.
void DriveVehicleScript::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag(kHandleTriggerTag) && other.isActiveAndEnabled()) OnCarStopped(other);
}

void DriveVehicleScript::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(kHandleTriggerTag)) return;
    // With a walk loaded the car stays frozen, as walking out of the trigger is then part of
    // getting in.
    if (!isTraversing && !wayPointsListPopulated) SetCarKinematic(false);
    if (GetInOutVehicleManager* manager = Manager()) manager->EnableGetInVehicleButton(false);
    playerInVehicleTriggerAreaEvent.Raise(false);
}

// Runs again and again while he stands at the handle, so its one-time parts carry guards: the walk
// loads while wayPointsListPopulated is down, and the door action starts while caropen is down.
void DriveVehicleScript::OnCarStopped(engine::Collider& handle) {
    triggeredHandle = &handle.transform();
    playerInVehicleTriggerAreaEvent.Raise(true);
    GetInOutVehicleManager* manager = Manager();
    if (manager) manager->EnableGetInVehicleButton(true);

    // Touch mode reads the manager's driving flag as the request, and otherwise the F key must be
    // held. Without a manager nobody can ask, so nothing starts.
    const bool asked = manager && (manager->controlMode == ControlMode::touch ? manager->driving
                                                                              : engine::Input::GetKey(engine::KeyCode::F));
    if (!asked) return;

    auto* found = handle.GetComponentInParent<VehicleComponents>();
    // A change of vehicle replaces the entrance point as well. A handle with no VehicleComponents
    // above it clears both, and the next check stops there.
    if (!v_Components || v_Components.get() != found) {
        v_Components = found;
        entrancePoint = found ? found->entrancePoint : engine::Ref<engine::Transform>();
    }
    VehicleComponents* car = v_Components.get();
    if (!car) return;

    // Held still so physics cannot shift the car while he walks to it; EnableCarControll releases
    // it.
    if (auto* rb = car->GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(true);

    if (!wayPointsListPopulated) {
        if (VehicleWayPoints* points = car->m_VehicleWayPoints.get()) {
            // ResetWP does nothing while this flag is up, so a new walk has to lower it or its car
            // would never be forgotten.
            wpResetted = false;
            wayPointsList = points->GetWayPointsToTraverse(&transform());
            wayPointsListPopulated = true;
            if (wayPointsList.empty()) {
                wpTraversed = true;
            } else {
                if (manager) {
                    manager->EnableGetInVehicleButton(false);
                    manager->DisablePlayerControls();
                }
                wpTraversed = false;
                canTraverse = true;
                currentWayPoint = 0;
                totalPoints = static_cast<int>(wayPointsList.size());
            }
            // Switches off just the hero camera's component, leaving its object active, while the
            // getting-in camera takes over.
            SetHeroCamera(false, false);
            SetGettingInCamera(true);
        } else {
            // No walk set: nothing to walk, so the hand-off does not wait for one.
            wpTraversed = true;
        }
    }

    if (car->m_VehicleType == VehicleType::CAR) {
        carComponents = car;
        m_CarController = car->GetComponent<CarController>();
        door = car->door;
        handleTrigger = car->handleTrigger;
        sitPoint = car->sitPoint;
        gettingOnBike = false;
        // Starts the door action once per entry; GetOutOfCarAutomatically lowers the flag again.
        if (!caropen) {
            ComponentsStatus(false);
            if (DriveVehicles* action = driveAction()) action->OpenDoorToEnter();
            caropen = true;
        }
    } else if (car->m_VehicleType == VehicleType::BIKE) {
        bikeComponents = car;
        handleTrigger = car->handleTrigger;
        sitPoint = car->sitPoint;
        // Keeps Update from running the car hand-off for a bike.
        gettingOnCar = false;
        gettingOnBike = true;
        if (manager) manager->EnableGetInVehicleButton(false);
    }
}

// Moves the hero one frame along the walk, advances to the next point when close enough, and
// raises wpTraversed at the last one, which is what Update waits for.
void DriveVehicleScript::TraverseWayPoints() {
    isTraversing = true;
    if (wayPointsList.empty() || wpTraversed || !canTraverse) return;
    if (currentWayPoint < 0 || currentWayPoint >= static_cast<int>(wayPointsList.size())) return;
    engine::Transform* target = wayPointsList[static_cast<std::size_t>(currentWayPoint)].get();
    // A way point that has gone away ends the attempt and hands control back, since there is
    // nowhere left to walk.
    if (!target) {
        ResetWPAndEnableRobotControls();
        return;
    }
    const bool last = currentWayPoint == static_cast<int>(wayPointsList.size()) - 1;
    engine::Transform& hero = transform();
    const float dt = engine::Time::deltaTime();
    // The last point is walked right up to, so the walk can end within its tighter distance.
    const float stopAt = last ? lastWpStoppingDistance : stoppingDistance;
    if (Vector3::Distance(hero.position(), target->position()) > stopAt) {
        hero.SetPosition(Vector3::MoveTowards(hero.position(), target->position(), moveSpeed * dt));
        // Looks at the target from his own height so he turns without tilting; the check below
        // skips a point straight above or below him, which gives no heading.
        const Vector3 look(target->position().x, hero.position().y, target->position().z);
        if (Vector3::Distance(look, hero.position()) > 1e-4f) hero.LookAt(look);
        SetBoolIf(m_Animator.get(), runningBoolParameterName, true);
    } else if (!last) {
        // Just the index and target change here; the move toward the new point starts next frame.
        ++currentWayPoint;
        target = wayPointsList[static_cast<std::size_t>(currentWayPoint)].get();
        if (!target) return;
    }
    // The counter runs over the whole walk, so a hero stuck on the way gives up after a few seconds.
    if (Vector3::Distance(hero.position(), target->position()) > lastWpStoppingDistance) {
        // Time counts during ordinary walking too, so resetTimeIfNotTraversing must exceed the
        // longest normal walk. Arrival and a timeout both set it back to zero.
        elapsedTimeWithoutTraversing += dt;
        if (elapsedTimeWithoutTraversing > resetTimeIfNotTraversing) {
            ResetWPAndEnableRobotControls();
            elapsedTimeWithoutTraversing = 0.0f;
            return;
        }
    }
    // Worked out again because the index may have moved since `last` was set: on a walk of two
    // points, stepping from 0 to 1 makes the current point the last.
    const bool atLast = currentWayPoint == static_cast<int>(wayPointsList.size()) - 1;
    if (atLast && Vector3::Distance(hero.position(), target->position()) <= lastWpStoppingDistance) {
        // Closes the gap that the stopping distance leaves, so he starts getting in from the exact
        // entrance.
        if (engine::Transform* entrance = entrancePoint.get()) hero.SetPosition(entrance->position());
        wpTraversed = true;
        elapsedTimeWithoutTraversing = 0.0f;
        SetBoolIf(m_Animator.get(), runningBoolParameterName, false);
        isTraversing = false;
    }
}

// Called on each frame of the ride, so its steps set states rather than toggle them, and those
// that must happen once, such as the camera snap and the parenting, test for a change first.
void DriveVehicleScript::EnableCarControll() {
    VehicleComponents* car = carComponents.get();
    if (!car) return;
    // A car wrecked or switched off under the hero: take him out rather than leave him on a hidden car.
    if (!car->gameObject().activeInHierarchy()) {
        GetOutOfCarAutomatically();
        return;
    }
    GetInOutVehicleManager* manager = Manager();
    if (manager) {
        SetHeroCamera(false, true);
        SetGettingInCamera(false);
        if (platform::vehiclecam::VehicleCamera* camera = manager->vehicleCamera.get()) {
            const CameraViewSetting& view = car->cameraViewSetting;
            // Compared before the target is overwritten below; the camera then snaps once on
            // switching to this car and follows normally in later frames.
            const bool newTarget = camera->target.get() != &car->transform();
            camera->distance = view.distance;
            camera->height = view.height;
            camera->cameraViews = view.cameraViews;
            camera->angle = view.Angle;
            camera->target = &car->transform();
            camera->gameObject().SetActive(true);
            camera->SetEnabled(true);
            if (newTarget) camera->Snap();
        }
        manager->EnableVehicleControls();
    }
    if (CarController* body = m_CarController.get()) {
        body->DisableTraffic(true);
        body->SetEnabled(true);
    }
    // Ends the hold that OnCarStopped put on the car; it could not be driven by physics while
    // kinematic.
    if (auto* rb = car->GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(false);
    if (hideMesh)
        if (engine::GameObject* mesh = bodyMesh.get()) mesh->SetActive(false);

    // Seated: the hero rides in the car at its sit point.
    engine::Transform* seat = sitPoint ? sitPoint.get() : &car->transform();
    // Parenting on a change of seat leaves his seated pose alone in later frames.
    if (transform().parent() != seat) {
        transform().SetParent(seat, false);
        transform().SetLocalPosition(Vector3());
        transform().SetLocalRotation(engine::Quaternion::identity);
    }

    // Notes where the ride began, for the distance in DumpState. Entering the same car again keeps
    // the first start point.
    if (lastCar_.get() != &car->gameObject()) {
        lastCar_ = &car->gameObject();
        lastCarStart_ = car->transform().position();
    }
    // Raised on each frame of the ride, not just at its start, so subscribers must cope with
    // repeats.
    playerInVehicleEvent.Raise(true, &car->transform());
    // Tells the exit that there is a driving state to undo.
    trafficComponentsDisabled = true;
    // Rearms RaiseOutNotice for this ride.
    getOutEventInvoked = false;
    // A kinematic body without a collider rides along with the seat instead of pushing against the
    // car around it.
    if (engine::Rigidbody* rb = characterComponentsToUpdate.characterRigidbody.get()) rb->SetIsKinematic(true);
    if (engine::Collider* collider = characterComponentsToUpdate.characterCollider.get()) collider->SetEnabled(false);
}

// Sends one notice per ride even though both exit methods call it. It has to run before
// carComponents is cleared, or subscribers receive a null car.
void DriveVehicleScript::RaiseOutNotice() {
    if (getOutEventInvoked) return;
    VehicleComponents* car = carComponents.get();
    playerInVehicleEvent.Raise(false, car ? &car->transform() : nullptr);
    getOutEventInvoked = true;
}

// Keeps the heading and drops the tilt: leaving a car at (10, 90, 5) he ends up at (0, 90, 0).
void DriveVehicleScript::StandUpright() {
    const float heading = transform().eulerAngles().y;
    transform().SetRotation(engine::Quaternion::Euler(0.0f, heading, 0.0f));
}

// Undoes an entry at any stage, walking or seated. The notice and the car's rigid body still need
// carComponents, so it is dropped near the end, while m_CarController stays until ResetWP.
void DriveVehicleScript::GetOutOfCarAutomatically() {
    transform().SetParent(nullptr, true);
    canTraverse = false;
    isTraversing = false;
    CarController* body = m_CarController.get();
    // Up once EnableCarControll has completed, so an exit during the walk skips the animation, the
    // door sound and the traffic switch.
    if (trafficComponentsDisabled) {
        if (engine::Animator* anim = m_Animator.get()) {
            SetFloatIf(anim, "CarStatus", 5.0f);
            SetNormalizedTime(0.0f);
            SetBoolIf(anim, "DriveCar", true);
            if (anim->HasState(0, engine::Animator::StringToHash("Drive Car"))) anim->Play("Drive Car");
        }
        if (body && body->doorOpen) body->doorOpen->Play();
        if (body) body->DisableTraffic(false);
        trafficComponentsDisabled = false;
    }
    GetInOutVehicleManager* manager = Manager();
    SetHeroCamera(true, false);
    if (manager) {
        if (auto* camera = manager->vehicleCamera.get()) camera->SetEnabled(false);
        manager->EnablePlayerControls();
        // Left up, touch mode would take this flag as a new request at the next handle contact.
        manager->driving = false;
    }
    RaiseOutNotice();
    if (hideMesh)
        if (engine::GameObject* mesh = bodyMesh.get()) mesh->SetActive(true);
    // Stops Update from calling EnableCarControll and seating him again on the next frame.
    gettingOnCar = false;
    ClearAnimationFlags();
    // A quest restoring the hero comes here without the drive action's exit: let it put its own state right.
    if (DriveVehicles* action = driveAction()) action->HeroTakenOut();

    transform().SetParent(nullptr, true);
    ComponentsStatus(true);
    StandUpright();
    playerCarStatus = PlayerCarStatus::Idle;
    SetBoolIf(m_Animator.get(), "DriveCar", false);
    if (engine::Collider* collider = characterComponentsToUpdate.characterCollider.get()) collider->SetEnabled(true);

    if (engine::Transform* d = door.get()) {
        const float step = kDoorCloseSpeed * engine::Time::deltaTime();
        d->SetLocalRotation(engine::Quaternion::RotateTowards(d->localRotation(), engine::Quaternion::identity, step));
    }
    if (manager) {
        // Blocks a new entry while the old car is still cached; EnableCarBtn lifts this.
        manager->EnableInteractability(false);
        manager->EnableGetInVehicleButton(false);
    }
    if (VehicleComponents* car = carComponents.get())
        if (auto* rb = car->GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(false);
    playerInVehicleTriggerAreaEvent.Raise(false);

    carComponents = nullptr;
    handleTrigger = nullptr;
    destroyedHandleTriggerTransform = nullptr;
    openDoorOut = false;
    movePlayerOut = false;
    // ResetWP follows after 1 second and EnableCarBtn 0.5 seconds later, so interaction returns
    // about 1.5 seconds after the exit.
    ENGINE_INVOKE(ResetWP, kResetWpDelay);
    GetOutCar();
    caropen = false;
}

// Gives back the hero's camera, collider and rigid body straight away, but completes the exit just
// when playerOutOfCar is up. Calling it again repeats no notice.
void DriveVehicleScript::GetOutCar() {
    SetHeroCamera(true, true);
    GetInOutVehicleManager* manager = Manager();
    if (manager)
        if (auto* camera = manager->vehicleCamera.get()) {
            camera->SetEnabled(false);
            camera->gameObject().SetActive(false);
        }
    if (engine::Collider* collider = characterComponentsToUpdate.characterCollider.get()) collider->SetEnabled(true);
    if (engine::Rigidbody* rb = characterComponentsToUpdate.characterRigidbody.get()) rb->SetIsKinematic(false);
    if (manager) manager->driving = false;
    RaiseOutNotice();
    // ClearAnimationFlags below lowers this flag, so the remaining steps, including the door
    // sound, run once per exit.
    if (!playerOutOfCar) return;
    gettingOnCar = false;
    ClearAnimationFlags();
    transform().SetParent(nullptr, true);
    ComponentsStatus(true);
    if (CarController* body = m_CarController.get(); body && body->doorClose) body->doorClose->Play();
    StandUpright();
    playerCarStatus = PlayerCarStatus::Idle;
    SetBoolIf(m_Animator.get(), "DriveCar", false);
    if (engine::Collider* collider = characterComponentsToUpdate.characterCollider.get()) collider->SetEnabled(true);
    if (manager) manager->EnableInteractability(false);
    ENGINE_INVOKE(ResetWP, kResetWpDelay);
}

// Leaves gettingOnCar and caropen alone; the methods that end an entry lower gettingOnCar beside
// this call.
void DriveVehicleScript::ClearAnimationFlags() {
    openDoor = doorOpened = cansit = seeted = canRollDoor = doorRolled = canGetOutOfCar = openDoorOut =
        movePlayerOut = gettingOutOfCar = closeDoorOut = playerOutOfCar = false;
}

void DriveVehicleScript::ResetAll() { ClearAnimationFlags(); }

void DriveVehicleScript::ResetWP() {
    // Both exit methods can schedule this call; a later one finds the reset already done and does
    // not queue the button again.
    if (wpResetted) return;
    ResetWayPoints();
    // Needed here as well, because ResetWayPoints returns early when no walk was loaded and would
    // leave such a car cached.
    ResetComponents();
    ENGINE_INVOKE(EnableCarBtn, kEnableCarBtnDelay);
}

void DriveVehicleScript::ResetWayPoints() {
    if (!wayPointsListPopulated) return;
    isTraversing = false;
    wayPointsList.clear();
    wayPointsListPopulated = false;
    currentWayPoint = 0;
    totalPoints = 0;
    // Left up, the finished walk would let the next entry skip its own.
    wpTraversed = false;
    ResetComponents();
}

// Forgets the vehicle but not triggeredHandle, which EnableCarBtn reads afterwards to decide on
// the button.
void DriveVehicleScript::ResetComponents() {
    m_CarController = nullptr;
    carComponents = nullptr;
    handleTrigger = nullptr;
    door = nullptr;
    sitPoint = nullptr;
    entrancePoint = nullptr;
    v_Components = nullptr;
    wpResetted = true;
}

void DriveVehicleScript::EnableCarBtn() {
    GetInOutVehicleManager* manager = Manager();
    if (!manager) return;
    if (!triggeredHandle) manager->EnableGetInVehicleButton(false);
    manager->EnableInteractability(true);
}

// Gives up an entry when a way point is gone or the walk takes too long: the walk is dropped, the
// request is withdrawn and the view returns to the hero.
void DriveVehicleScript::ResetWPAndEnableRobotControls() {
    ClearAnimationFlags();
    gettingOnCar = false;
    canTraverse = false;
    SetBoolIf(m_Animator.get(), runningBoolParameterName, false);
    ResetWayPoints();
    // Otherwise touch mode would start the same walk again at the next contact.
    if (GetInOutVehicleManager* manager = Manager()) manager->driving = false;
    SetGettingInCamera(false);
    SetHeroCamera(true, false);
}

// Switches the hero's scripts and his physics together: with his scripts off he is kinematic, so
// gravity and contacts do not disturb the walk or the seat. Empty references are skipped.
void DriveVehicleScript::ComponentsStatus(bool active) {
    for (const auto& ref : characterComponentsToUpdate.characterScriptsToUpdate)
        if (engine::Behaviour* b = ref.get()) b->SetEnabled(active);
    if (!active)
        if (engine::Rigidbody* rb = characterComponentsToUpdate.characterRigidbody.get()) rb->SetIsKinematic(true);
    if (active)
        if (engine::Rigidbody* rb = characterComponentsToUpdate.characterRigidbody.get()) rb->SetIsKinematic(false);
}

void DriveVehicleScript::CacheDestroyedCar(engine::Transform* handle) {
    destroyedHandleTriggerTransform = handle;
    if (!handle) return;
    // The car under the seated hero: out first, so he, the camera and the controls stay with him.
    if (gettingOnCar && handleTrigger.get() == handle) GetOutOfCarAutomatically();
    // The handle may vanish while he is still inside its trigger, so the button is hidden here
    // rather than left to a trigger exit.
    if (triggeredHandle.get() == handle) {
        if (GetInOutVehicleManager* manager = Manager()) manager->EnableGetInVehicleButton(false);
        triggeredHandle = nullptr;
        destroyedHandleTriggerTransform = nullptr;
    }
}

// Replays whatever state layer 0 is in from the given fraction, where 0 is its start and 0.5 its
// middle. An animator without layers has no state to read.
void DriveVehicleScript::SetNormalizedTime(float normalizedTime) {
    engine::Animator* anim = m_Animator.get();
    if (!anim || anim->layerCount() == 0) return;
    anim->Play(anim->GetCurrentAnimatorStateInfo(0).shortNameHash, 0, normalizedTime);
}

float DriveVehicleScript::GetCurrentAnimatorTime() const {
    const engine::Animator* anim = m_Animator.get();
    if (!anim || anim->layerCount() == 0) return 0.0f;
    // A looping state's time keeps growing past 1, so 2.25, a quarter into the third pass, comes
    // back as 0.25.
    return engine::Mathf::Repeat(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

// Enabling the component alone shows nothing while its object is inactive. EnableCarControll
// switches the object off, so GetOutCar has to pass `withObject` to bring the view back.
void DriveVehicleScript::SetHeroCamera(bool on, bool withObject) {
    GetInOutVehicleManager* manager = Manager();
    engine::Behaviour* hero = manager ? manager->playerCamera.get() : nullptr;
    if (!hero) return;
    if (withObject) hero->gameObject().SetActive(on);
    hero->SetEnabled(on);
}

void DriveVehicleScript::SetGettingInCamera(bool on) {
    GetInOutVehicleManager* manager = Manager();
    auto* camera = manager ? manager->gettingInCarCamera.get() : nullptr;
    if (!camera) return;
    camera->SetEnabled(on);
    // The object is activated when needed but stays active when the component goes off.
    if (on) camera->gameObject().SetActive(true);
}

// Acts on the vehicle he last asked at, so it does nothing before a request or after a reset.
void DriveVehicleScript::SetCarKinematic(bool kinematic) {
    VehicleComponents* car = v_Components.get();
    if (!car) return;
    if (auto* rb = car->GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(kinematic);
}

// Reports the ride as JSON. The car entry outlives the exit, because lastCar_ is not cleared with
// the other references, and stays null until a first ride.
nlohmann::json DriveVehicleScript::DumpState() const {
    auto vec = [](const Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); };
    GetInOutVehicleManager* manager = Manager();
    nlohmann::json out{{"driving", manager && manager->driving},
                       {"inVehicle", DriveVehicles::inVehicle},
                       {"seated", isSeated()},
                       {"heroPosition", vec(transform().position())},
                       {"heroParentedToCar", false},
                       {"car", nullptr}};
    if (engine::GameObject* car = lastCar_.get()) {
        // Climbs the whole parent chain, since he hangs under the sit point, which need not be the
        // car's own transform.
        for (const engine::Transform* t = transform().parent(); t; t = t->parent())
            if (t == &car->transform()) out["heroParentedToCar"] = true;
        const auto* rb = car->GetComponent<engine::Rigidbody>();
        const auto* body = car->GetComponent<CarController>();
        // Parked means frozen on all axes with no enabled CarController; a car lacking that
        // component can still qualify.
        const bool parked = rb && rb->constraints() == engine::FreezeAll && !(body && body->enabled());
        out["car"] = {{"name", car->name()},
                      {"position", vec(car->transform().position())},
                      {"moved", Vector3::Distance(car->transform().position(), lastCarStart_)},
                      {"mass", rb ? rb->mass() : 0.0f},
                      {"parked", parked}};
    }
    return out;
}
