/*
 * Drives one character's rope as a state machine. While ropeIsActive is set, Update steps it: in
 * Default a shot is tried along the screen centre, a building leads through FlyStarting to Flying,
 * and a car, enemy or pedestrian leads to DragStarting. Flying ends in OnCollisionEnter, which
 * puts the character on the wall and starts climbing, or in FixedUpdate, which cancels when a
 * probe meets something other than a building. startTime is shared by both waiting stages, and
 * target holds what the shot found until the flight or drag is over.
 */
#include "hero/RopeManager.h"

#include "city/DestroyablePedestrian.h"
#include "city/HumanoidAi.h"
#include "core/LocalGameManager.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "hero/Climbing.h"
#include "hero/RopeMoves.h"

namespace {
constexpr int kCarDragPoints = 10;
constexpr int kPedestrianDragPoints = 20;
constexpr float kArrivalOffset = 0.5f;

nlohmann::json ToJson(const engine::Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

const char* StateName(RopeManager::RopeShootState s) {
    switch (s) {
        case RopeManager::RopeShootState::FlyStarting: return "FlyStarting";
        case RopeManager::RopeShootState::DragStarting: return "DragStarting";
        case RopeManager::RopeShootState::Flying: return "Flying";
        case RopeManager::RopeShootState::Default: return "Default";
    }
    return "Default";
}

void Pay(int points, const engine::Vector3& at) {
    if (LocalGameManager* manager = LocalGameManager::instance.get()) manager->AddPoints(points, at);
}
}  // namespace

RopeManager::RopeManager()
    : dump_("kit", [this] {
          // The lambda reads the fields when it is called, so the snapshot shows the current
          // state. Both climbing flags read false while no Climbing is bound.
          return nlohmann::json{{"position", ToJson(transform().position())},
                                {"ropeShootState", StateName(ropeState)},
                                {"ropeIsActive", ropeIsActive},
                                {"climbing", climbing && climbing->startClimbing},
                                {"gliding", climbing && climbing->isGliding}};
      }) {}

// References that were set beforehand are kept; only empty ones are filled from components on the
// same object. The motor has no such outside setting and is looked up each time.
void RopeManager::Start() {
    rayHitComparer = RayHitComparer();
    if (!TP_Input) TP_Input = GetComponent<shooter_kit::ThirdPersonInput>();
    if (!MainAnimator) MainAnimator = GetComponent<engine::Animator>();
    if (!climbing) climbing = GetComponent<Climbing>();
    if (!rbody) rbody = GetComponent<engine::Rigidbody>();
    motor_ = GetComponent<shooter_kit::CharacterMotor>();
}

// Requires a bound rbody. Update tests it before stepping any state, and the steps here reach
// Flying only through that test, so the flight code calls this without a check of its own.
engine::Rigidbody& RopeManager::Body() { return *rbody; }

void RopeManager::SetGravity(bool on) {
    if (rbody) rbody->SetUseGravity(on);
}

void RopeManager::CustomAction(const char* name) {
    if (motor_) motor_->OnCustomAction(name);
}
void RopeManager::FinishCustomAction() {
    if (motor_) motor_->OnFinishCustomAction();
}

// Returns false without a camera and leaves ray and hit untouched. With a camera the ray is filled
// in even when nothing is hit, and ShootRope relies on that to turn the character on a miss.
bool RopeManager::AimRay(engine::Ray& ray, engine::RaycastHit& hit) const {
    if (!unityCamera) return false;
    ray = unityCamera->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    return engine::Physics::Raycast(ray, hit, maxDistance, ropeRayLayer, engine::QueryTriggerInteraction::Ignore);
}

// The switch picks one step per frame, so a state set inside a step takes effect on the next
// frame: a shot that finds a building sets FlyStarting now, and FlyStart first runs one Update
// later.
void RopeManager::Update() {
    if (ropeIsActive && rbody) {
        switch (ropeState) {
            case RopeShootState::FlyStarting: FlyStart(); break;
            case RopeShootState::DragStarting: Drag(); break;
            case RopeShootState::Flying: Flight(); break;
            case RopeShootState::Default: ShootRope(); break;
        }
    }
    engine::Ray ray;
    engine::RaycastHit hit;
    const bool aimed = AimRay(ray, hit);
    HideShowButtons(aimed && hit.collider && !hit.collider->gameObject().CompareTag("DisableRope") &&
                    enableRopeButton);
}

void RopeManager::HideShowButtons(bool show) {
    buttonShown_ = show;
    if (button) button->SetActive(show);
}

void RopeManager::ActivateFist(bool show) {
    if (TP_Input) TP_Input->ActivatFist(show);
}

// A press does not shoot by itself. It sets Default and ropeIsActive, and the next Update calls
// ShootRope. The climbing flag is read before the building switch, so the choice of trigger rests
// on the state at the moment of the press.
void RopeManager::RopeButtonClicked() {
    const bool wasClimbing = climbing && climbing->startClimbing;
    if (wasClimbing) climbing->SwitchBuildingDuringClimbing();
    if (MainAnimator) MainAnimator->SetTrigger(wasClimbing ? "switchBuilding" : "ReshootRope");
    ropeIsActive = true;
    ropeState = RopeShootState::Default;
    enableRopeButton = false;
    HideShowButtons(false);
    // Until EnableRope runs, Update keeps the button hidden even over a good target. The default
    // wait is one second.
    ENGINE_INVOKE(EnableRope, waitBeforeEnablingRopeButtonAgain);
}

void RopeManager::EnableRope() { enableRopeButton = true; }

void RopeManager::RopeFlyReshoot() {
    ropeState = RopeShootState::Default;
    ShootRope();
}

engine::Vector3 RopeManager::targetDirection() const {
    return (target.point - transform().position()).normalized();
}
float RopeManager::targetDistance() const { return (target.point - transform().position()).magnitude(); }

// Turns the character to the camera's heading, then sorts the hit by tag. A miss or an unlisted
// tag returns with ropeIsActive still set, so Update tries again on the next frame.
void RopeManager::ShootRope() {
    if (!unityCamera || !rbody) return;
    engine::Ray ray;
    engine::RaycastHit hit;
    const bool aimed = AimRay(ray, hit);
    engine::Vector3 flat = ray.direction;
    flat.y = 0.0f;
    // Looking straight up or down leaves almost no horizontal part and so no heading to turn to;
    // the old rotation then stays.
    if (flat.sqrMagnitude() > 1e-8f) {
        transform().SetRotation(engine::Quaternion::LookRotation(flat));
        rbody->SetRotation(transform().rotation());
    }
    if (!aimed || !hit.collider) return;
    engine::GameObject& go = hit.collider->gameObject();
    if (go.CompareTag("Buildings")) {
        buildingRopeShootingPosition = transform().position();
        buildingRopeShootEulerAngles = transform().localEulerAngles();
        target = hit;
        // The character is pulled to a point 1 m below the hit, while the rope is drawn to the hit
        // itself: for a hit at height 30 he heads for 29.
        target.point.y -= 1.0f;
        targetCollider_ = hit.collider;
        if (rope) rope->ShootTarget(hit.point, ropeExpandTime, ropeStaraighteningTime, false);
        BeginFly();
        return;
    }
    float lift = 0.0f;
    if (go.CompareTag("TrafficCar") || go.CompareTag("Police")) {
        // Clears the frozen axes, so that the later throw can move and turn the car freely.
        if (hit.rigidbody) hit.rigidbody->SetConstraints(0);
        lift = 2.0f;
    } else if (go.CompareTag("Enemy") || go.CompareTag("NPC")) {
        lift = 1.0f;
    } else {
        return;
    }
    target = hit;
    targetCollider_ = hit.collider;
    target.point.y -= 1.0f;
    // The point was already lowered by 1 m, so a lift of 2 puts the rope's end 1 m above the hit
    // on a car, and a lift of 1 puts it exactly on the hit for a person. For a car at height 0 hit
    // at 1.2, the offset is 0.2 + 2 = 2.2. Taking it relative to the collider lets the rope follow
    // a moving target.
    movingTargetOffset = target.point - hit.collider->transform().position() + engine::Vector3(0.0f, lift, 0.0f);
    if (rope)
        rope->ShootMovingTarget(hit.collider->transform(), movingTargetOffset, ropeExpandTime, ropeStaraighteningTime,
                                false);
    BeginDrag();
}

// Works only from Default, so a running flight or drag is not started over. It takes away the
// fist, gravity and all input but the camera, and starts the clock that FlyStart waits on.
void RopeManager::BeginFly() {
    if (ropeState != RopeShootState::Default) return;
    HideShowButtons(false);
    if (transformationButton) transformationButton->SetActive(false);
    ropeState = RopeShootState::FlyStarting;
    ActivateFist(false);
    SetGravity(false);
    startTime = engine::Time::time();
    if (rope) rope->PlaySound();
    if (TP_Input) TP_Input->ignoreAllInputsExceptCamera = true;
    CustomAction("RopeFlyingStart");
    if (MainAnimator) MainAnimator->SetBool("RopeFlying", true);
}

void RopeManager::BeginDrag() {
    if (ropeState != RopeShootState::Default) return;
    HideShowButtons(false);
    startTime = engine::Time::time();
    ropeState = RopeShootState::DragStarting;
    if (TP_Input) TP_Input->ignoreAllInputsExceptCamera = true;
    if (rope) rope->PlaySound();
    CustomAction("RopeDrag");
}

// Runs each frame but does nothing more than zero the flight time until flyStartDelay has passed
// since BeginFly.
void RopeManager::FlyStart() {
    ropeFlyTime = 0.0f;
    if (!RopeMoves::StageOver(engine::Time::time(), startTime, flyStartDelay)) return;
    if (_hasWall) {
        if (rope) rope->Disable();
        ropeIsActive = false;
        return;
    }
    // Old motion is cleared first, so the launch does not depend on how the character was moving
    // before.
    Body().SetVelocity(engine::Vector3::zero);
    isFlying = true;
    const engine::Vector3 dir = targetDirection();
    if (dir.sqrMagnitude() > 1e-8f) {
        transform().SetRotation(engine::Quaternion::LookRotation(dir));
        Body().SetRotation(transform().rotation());
    }
    // An impulse changes speed by force divided by mass: 1720 on a body of mass 80 gives 21.5 m/s.
    // From the next Update on, Flight sets the velocity outright.
    Body().AddForce(dir * ropeStartForce, engine::ForceMode::Impulse);
    ropeState = RopeShootState::Flying;
}

// Direction and velocity are worked out anew each frame from the current position, so a character
// knocked off his line is steered back to the target.
void RopeManager::Flight() {
    robotAirborneEvent.Raise(true);
    const engine::Vector3 to = target.point - transform().position();
    if (to.sqrMagnitude() > 1e-8f) {
        transform().SetRotation(engine::Quaternion::LookRotation(to));
        Body().SetRotation(transform().rotation());
    }
    velocity = targetDirection() * ropeForce * engine::Time::deltaTime();
    Body().SetVelocity(velocity);
}

// Probes rayLength ahead along the character's facing, which Flight keeps on the target. The first
// listed hit that is not on his own object decides: a building lets the flight go on, anything
// else cancels it. No hit changes nothing.
void RopeManager::FixedUpdate() {
    if (!ropeIsActive || ropeState != RopeShootState::Flying) return;
    ropeFlyTime += engine::Time::fixedDeltaTime();
    const engine::Transform& from = cancelFlyingRayCastPoint ? *cancelFlyingRayCastPoint : transform();
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from.position(), transform().forward(), rayLength,
                                                                     ropeCancelLayer,
                                                                     engine::QueryTriggerInteraction::Ignore)) {
        if (!hit.collider || &hit.collider->gameObject() == &gameObject()) continue;
        if (hit.collider->gameObject().CompareTag("Buildings")) return;
        CancelFlight();
        return;
    }
}

// Only a building touched in Flying counts as arrival. A report without contacts is passed over,
// because Arrive needs a point and a normal to place the character.
void RopeManager::OnCollisionEnter(engine::Collision& collision) {
    if (!ropeIsActive || ropeState != RopeShootState::Flying) return;
    const engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("Buildings") || collision.contacts().empty()) return;
    const engine::ContactPoint& first = collision.contacts().front();
    // Contact normals point toward the character, out of the wall.
    Arrive(first.point, first.normal);
}

// The real contact replaces the aimed point in target, since the character may touch the wall
// somewhere else.
void RopeManager::Arrive(const engine::Vector3& point, const engine::Vector3& normal) {
    target.point = point;
    target.normal = normal;
    robotAirborneEvent.Raise(false);
    // Both velocities are cleared so that leftover flight speed does not carry him off the spot
    // where he is placed.
    Body().SetVelocity(engine::Vector3::zero);
    Body().SetAngularVelocity(engine::Vector3::zero);
    // Leaving Flying makes OnCollisionEnter ignore further contacts of the same landing.
    ropeState = RopeShootState::Default;
    if (MainAnimator) {
        MainAnimator->SetBool("RopeFlying", false);
        MainAnimator->Play("FreeClimb");
    }
    if (climbing) climbing->startClimbing = true;
    isFlying = false;
    ropeIsActive = false;
    // Places him half a metre out along the normal and then faces him into the wall. A contact at
    // (10, 4, 2) with normal (-1, 0, 0) puts him at (9.5, 4, 2), looking along +x.
    const engine::Vector3 at = point + normal * kArrivalOffset;
    transform().SetPosition(at);
    Body().SetPosition(at);
    if (normal.sqrMagnitude() > 1e-8f) {
        transform().SetRotation(engine::Quaternion::LookRotation(-normal, engine::Vector3::up));
        Body().SetRotation(transform().rotation());
    }
    if (rope) rope->Disable();
}

// Flight may have pitched the character toward a high target, so he is levelled first. Then the
// fist, the input and the transformation button that BeginFly took away are given back.
void RopeManager::CancelFlight() {
    robotAirborneEvent.Raise(false);
    engine::Vector3 flat = transform().forward();
    flat.y = 0.0f;
    if (flat.sqrMagnitude() > 1e-8f) {
        transform().SetRotation(engine::Quaternion::LookRotation(flat));
        Body().SetRotation(transform().rotation());
    }
    isFlying = false;
    if (MainAnimator) MainAnimator->SetBool("RopeFlying", false);
    ActivateFist(true);
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    if (rope) rope->Disable();
    FinishCustomAction();
    if (TP_Input) TP_Input->ignoreAllInputsExceptCamera = false;
    if (transformationButton) transformationButton->SetActive(true);
}

// Waits for dragDelay, then lets go of the rope and acts on the target once; going back to Default
// with ropeIsActive off keeps it from running again.
void RopeManager::Drag() {
    if (!RopeMoves::StageOver(engine::Time::time(), startTime, dragDelay)) return;
    if (rope) {
        rope->startTime = engine::Time::time();
        rope->state = Rope::State::dragDecreasing;
    }
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    // The collider is followed through a Ref, so this is null once the target is gone. Input is
    // still given back below.
    if (engine::Collider* collider = targetCollider_.get()) {
        engine::GameObject& go = collider->gameObject();
        engine::Rigidbody* body = target.rigidbody;
        if (go.CompareTag("TrafficCar")) {
            Pay(kCarDragPoints, go.transform().position());
            if (body) Push(*body);
        } else if (go.CompareTag("Enemy")) {
            if (auto* ai = go.GetComponent<HumanoidAi>()) ai->OnRopeDeath();
            if (body) Push(*body);
        } else if (go.CompareTag("NPC")) {
            // Without this component a pedestrian is neither paid for nor thrown. The body to
            // throw is looked up on the pedestrian after RopeKill instead of being taken from the
            // hit.
            if (auto* pedestrian = go.GetComponent<DestroyablePedestrian>()) {
                pedestrian->RopeKill();
                Pay(kPedestrianDragPoints, go.transform().position());
                if (auto* pedBody = pedestrian->GetComponent<engine::Rigidbody>()) Push(*pedBody);
            }
        }
    }
    if (TP_Input) {
        TP_Input->ignoreAllInputsExceptCamera = false;
        FinishCustomAction();
    }
}

// ForceToPull acts as a speed, not a force: Throw sets the velocity directly, so the body's mass
// plays no part.
void RopeManager::Push(engine::Rigidbody& body) { RopeMoves::Throw(body, transform().position(), ForceToPull); }
