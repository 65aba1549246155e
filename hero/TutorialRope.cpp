/*
 * Drives one rope shot at a time through a small state machine. Update turns a "Rope" press into
 * ShootRope, which takes the target at the screen centre and begins a flight for a building or a
 * drag for a car or pedestrian. A flight passes through FlyStart and Flight and ends in Arrive,
 * which hands over to TutorialClimbing, or in CancelFlight; a drag waits out its delay and ends in
 * one pull. The fields target, startTime and ropeState carry the shot from call to call.
 */
#include "hero/TutorialRope.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "city/DestroyablePedestrian.h"
#include "core/LocalGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "hero/RopeMoves.h"
#include "hero/TutorialClimbing.h"

namespace {
constexpr int kCarDragPoints = 10;
constexpr int kPedestrianDragPoints = 20;
// Multiplies the pull towards the hero; the two lifts below multiply dragVerticalSpeedComponent,
// so a pedestrian is thrown up five times as fast as a car.
constexpr float kDragDirection = 1.5f;
constexpr float kCarLift = 1.0f;
constexpr float kPedestrianLift = 5.0f;
// Distance from the wall's surface, along its normal, at which the body is placed on arrival.
constexpr float kArrivalOffset = 0.5f;
// Seconds of flight after which the speed starts to grow with the flight time.
constexpr float kSpeedUpAfter = 1.0f;

void Pay(int points, const engine::Vector3& at) {
    if (LocalGameManager* manager = LocalGameManager::instance.get()) manager->AddPoints(points, at);
}
}  // namespace

void TutorialRope::Start() {
    rayHitComparer = RayHitComparer();
    if (!TP_Input) TP_Input = GetComponent<shooter_kit::ThirdPersonInput>();
    if (!MainAnimator) MainAnimator = GetComponent<engine::Animator>();
    if (!rbody) rbody = GetComponent<engine::Rigidbody>();
    if (!climbing) climbing = GetComponent<TutorialClimbing>();
    motor_ = GetComponent<shooter_kit::CharacterMotor>();
    // The first shot has to wait until more than cooldownTime has passed since this moment.
    cooldownStartTime = engine::Time::time();
}

bool TutorialRope::IsClimbAngle(const engine::Vector3& normal) const {
    return RopeMoves::IsClimbAngle(normal, climbDotParameter);
}

// Points from the hero to the target and is measured anew on each call, so it changes as the hero
// moves. Push relies on this sign.
engine::Vector3 TutorialRope::targetDirection() const {
    return (target.point - transform().position()).normalized();
}
float TutorialRope::targetDistance() const { return (target.point - transform().position()).magnitude(); }

// Limits the ray by its horizontal reach, so a steep aim may go further than a level one. Aimed 60
// degrees up, the horizontal share is 0.5, and a maxRopeXZDistance of 50 allows 100 units, capped
// at kMaxAimLength. Straight up or down the share is 0 and the first return is taken, which keeps
// the division away from zero.
float TutorialRope::AimLength(const engine::Vector3& direction) const {
    const float up = std::clamp(engine::Vector3::Dot(direction.normalized(), engine::Vector3::up), -1.0f, 1.0f);
    const float horizontal = std::sqrt(std::max(0.0f, 1.0f - up * up));
    if (horizontal * kMaxAimLength <= maxRopeXZDistance) return kMaxAimLength;
    return std::min(maxRopeXZDistance / horizontal, kMaxAimLength);
}

// This helper and the three after it do nothing without their component, so the rope's states
// still advance.
void TutorialRope::ActivateFist(bool show) {
    if (TP_Input) TP_Input->ActivatFist(show);
}
void TutorialRope::UpdateRotation() {
    if (TP_Input) TP_Input->UpdateRotation();
}
void TutorialRope::SetInputLocked(bool locked) {
    if (TP_Input) TP_Input->ignoreAllInputsExceptCamera = locked;
}
void TutorialRope::FinishCustomAction() {
    if (motor_) motor_->OnFinishCustomAction();
}

void TutorialRope::Update() {
    // An ended shot may leave any state behind; the reset lets the next one begin.
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    const bool pressed = engine::Input::GetButtonDown("Rope");
    // The same press then reaches the Default case below and shoots in this frame. After a miss
    // the rope stays active in Default, so the next press shoots again without the cooldown test.
    if (pressed && !ropeIsActive && engine::Time::time() - cooldownStartTime > cooldownTime) ropeIsActive = true;
    if (!ropeIsActive || !rbody) return;
    switch (ropeState) {
        case RopeShootState::FlyStarting: FlyStart(); break;
        case RopeShootState::DragStarting: Drag(); break;
        case RopeShootState::Flying: Flight(); break;
        case RopeShootState::Default:
            if (pressed) ShootRope();
            break;
    }
}

void TutorialRope::RopeFlyReshoot() {
    // BeginFly and BeginDrag refuse to start from any state but Default.
    ropeState = RopeShootState::Default;
    ShootRope();
}

void TutorialRope::ShootRope() {
    if (!unityCamera || !rbody) return;
    UpdateRotation();
    const engine::Ray ray = unityCamera->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    const float length = AimLength(ray.direction);
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(ray.origin, ray.direction, length);
    rayHitComparer.Sort(hits);
    engine::Vector3 flat = ray.direction;
    // The hero takes the camera's heading without its pitch, even if the shot then misses. Looking
    // straight up or down leaves no heading, and the rotation stays.
    flat.y = 0.0f;
    if (flat.sqrMagnitude() > 1e-8f) {
        transform().SetRotation(engine::Quaternion::LookRotation(flat));
        rbody->SetRotation(transform().rotation());
    }
    engine::RaycastHit hit;
    // The nearest hit decides: an object without one of the three tags blocks the shot, even with
    // a building behind it.
    if (!engine::Physics::Raycast(ray, hit, length) || !hit.collider) return;
    engine::GameObject& go = hit.collider->gameObject();
    const bool building = go.CompareTag("Buildings");
    if (!building && !go.CompareTag("TrafficCar") && !go.CompareTag("NPC")) return;
    target = hit;
    // The hero heads for a point one unit below the hit, while the rope to a building is drawn to
    // the hit itself: a hit at height 12 gives a target at 11 and a rope end at 12.
    target.point.y -= 1.0f;
    targetCollider_ = hit.collider;
    if (building) {
        if (rope) rope->ShootTarget(target.point + engine::Vector3::up, ropeExpandTime, ropeStaraighteningTime, false);
        BeginFly();
        return;
    }
    // Kept in world axes. The rope gets it together with the moving transform, and Push reuses it
    // to find where on the body to pull.
    movingTargetOffset = target.point - hit.collider->transform().position();
    if (rope)
        rope->ShootMovingTarget(hit.collider->transform(), movingTargetOffset, ropeExpandTime, ropeStaraighteningTime,
                                false);
    BeginDrag();
}

void TutorialRope::BeginFly() {
    // A shot already under way must not restart its timer or its custom action.
    if (ropeState != RopeShootState::Default) return;
    ropeState = RopeShootState::FlyStarting;
    ActivateFist(false);
    // Flight sets the velocity itself; gravity stays off through the climb until
    // TutorialClimbing::ClimbEnd.
    rbody->SetUseGravity(false);
    // FlyStart measures flyStartDelay from here.
    startTime = engine::Time::time();
    if (rope) rope->PlaySound();
    SetInputLocked(true);
    UpdateRotation();
    if (motor_) motor_->OnCustomAction("RopeFlyingStart");
    if (MainAnimator) MainAnimator->SetBool("RopeFlying", true);
}

void TutorialRope::BeginDrag() {
    if (ropeState != RopeShootState::Default) return;
    // Drag measures dragDelay from here. Gravity and the fists stay as they are, since the hero
    // does not leave its place.
    startTime = engine::Time::time();
    ropeState = RopeShootState::DragStarting;
    SetInputLocked(true);
    if (rope) rope->PlaySound();
    UpdateRotation();
    if (motor_) motor_->OnCustomAction("RopeDrag");
}

void TutorialRope::FlyStart() {
    // Runs on each frame of the wait, so the flight time starts from zero when Flying begins.
    ropeFlyTime = 0.0f;
    if (!RopeMoves::StageOver(engine::Time::time(), startTime, flyStartDelay)) return;
    if (_hasWall) {
        if (rope) rope->Disable();
        ropeIsActive = false;
        return;
    }
    // Clears the old motion so that the impulse alone sets the launch.
    rbody->SetVelocity(engine::Vector3::zero);
    isFlying = true;
    const engine::Vector3 dir = targetDirection();
    if (dir.sqrMagnitude() > 1e-8f) {
        transform().SetRotation(engine::Quaternion::LookRotation(dir));
        rbody->SetRotation(transform().rotation());
    }
    rbody->AddForce(dir * ropeStartForce, engine::ForceMode::Impulse);
    ropeState = RopeShootState::Flying;
}

void TutorialRope::FixedUpdate() {
    // Counted on physics steps, while Flight reads it on frames.
    if (ropeIsActive && ropeState == RopeShootState::Flying) ropeFlyTime += engine::Time::fixedDeltaTime();
}

void TutorialRope::Flight() {
    const engine::Vector3 to = target.point - transform().position();
    if (to.sqrMagnitude() > 1e-8f) {
        // Includes the pitch towards the target, which CancelFlight has to level again.
        transform().SetRotation(engine::Quaternion::LookRotation(to));
        rbody->SetRotation(transform().rotation());
    }
    const float dt = engine::Time::deltaTime();
    // Replaces the whole velocity on each frame, so the impulse from FlyStart lasts only until the
    // first Flight.
    velocity = targetDirection() * ropeForce * dt;
    // The factor is about 1 at the threshold, so the speed does not jump there; after 3 seconds it
    // is tripled.
    if (ropeFlyTime > kSpeedUpAfter) velocity = velocity * ropeFlyTime;
    rbody->SetVelocity(velocity);
    if (_hasWall) {
        CancelFlight();
        return;
    }
    // Arrival counts from ten frames' travel away, so a fast hero does not overshoot: at 30 units
    // per second and 0.02 s frames that is 6 units.
    if (targetDistance() < velocity.magnitude() * dt * 10.0f) Arrive();
}

void TutorialRope::OnCollisionEnter(engine::Collision& collision) {
    if (!ropeIsActive || ropeState != RopeShootState::Flying || collision.contacts().empty()) return;
    const engine::ContactPoint& first = collision.contacts().front();
    // Arrive places the hero by this point and normal, so the real contact has to replace the
    // aimed one first.
    target.point = first.point;
    target.normal = first.normal;
    const engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag("Buildings"))
        Arrive();
    else
        CancelFlight();
}

// Ends the flight on the wall and hands the hero to the climb. The input stays locked and the
// fists hidden, because TutorialClimbing::ClimbEnd releases both.
void TutorialRope::Arrive() {
    rbody->SetVelocity(engine::Vector3::zero);
    rbody->SetAngularVelocity(engine::Vector3::zero);
    ropeState = RopeShootState::Default;
    if (MainAnimator) {
        MainAnimator->SetBool("RopeFlying", false);
        MainAnimator->Play("FreeClimb");
    }
    if (!climbing) climbing = engine::FindObjectOfType<TutorialClimbing>();
    if (climbing) climbing->startClimbing = true;
    isFlying = false;
    ropeIsActive = false;
    // With a contact at (20, 11, 5) and normal (1, 0, 0), the body goes to (20.5, 11, 5) and turns
    // to face -x, into the wall.
    const engine::Vector3 at = target.point + target.normal * kArrivalOffset;
    transform().SetPosition(at);
    rbody->SetPosition(at);
    if (target.normal.sqrMagnitude() > 1e-8f) {
        transform().SetRotation(engine::Quaternion::LookRotation(-target.normal, engine::Vector3::up));
        rbody->SetRotation(transform().rotation());
    }
    if (rope) rope->Disable();
}

// Ends the flight without a climb. As no ClimbEnd follows, the fists, the motor's custom action
// and the input lock are released here.
void TutorialRope::CancelFlight() {
    engine::Vector3 flat = transform().forward();
    flat.y = 0.0f;
    if (flat.sqrMagnitude() > 1e-8f) {
        transform().SetRotation(engine::Quaternion::LookRotation(flat));
        rbody->SetRotation(transform().rotation());
    }
    isFlying = false;
    if (MainAnimator) MainAnimator->SetBool("RopeFlying", false);
    ActivateFist(true);
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    if (rope) rope->Disable();
    UpdateRotation();
    FinishCustomAction();
    SetInputLocked(false);
}

void TutorialRope::Drag() {
    if (!RopeMoves::StageOver(engine::Time::time(), startTime, dragDelay)) return;
    if (rope) {
        // The rope's clock restarts together with its new state.
        rope->startTime = engine::Time::time();
        rope->state = Rope::State::dragDecreasing;
    }
    // Leaving DragStarting before the payout makes a shot pull and pay once.
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    // Without the collider nothing is paid or pushed, but the hero still gets its input back
    // below.
    if (engine::Collider* collider = targetCollider_.get()) {
        engine::GameObject& go = collider->gameObject();
        if (go.CompareTag("TrafficCar")) {
            Pay(kCarDragPoints, go.transform().position());
            // The points for a car do not depend on its having a body to push.
            if (target.rigidbody) Push(*target.rigidbody, kDragDirection, kCarLift);
        } else if (go.CompareTag("NPC")) {
            if (auto* pedestrian = go.GetComponent<DestroyablePedestrian>()) {
                pedestrian->RopeKill();
                Pay(kPedestrianDragPoints, go.transform().position());
                if (auto* body = pedestrian->GetComponent<engine::Rigidbody>()) Push(*body, kDragDirection, kPedestrianLift);
            }
        }
    }
    // Turns the hero to face the side that was struck.
    if (target.normal.sqrMagnitude() > 1e-8f) {
        transform().SetRotation(engine::Quaternion::LookRotation(-target.normal, engine::Vector3::up));
        rbody->SetRotation(transform().rotation());
    }
    UpdateRotation();
    SetInputLocked(false);
    FinishCustomAction();
}

void TutorialRope::Push(engine::Rigidbody& body, float directionMultiplier, float upMultiplier) {
    // The old motion is cleared so that the pull looks the same for a standing and a speeding
    // target.
    body.SetVelocity(engine::Vector3::zero);
    body.SetAngularVelocity(engine::Vector3::zero);
    const float d = targetDistance();
    // The direction runs from hero to target, so subtracting it pulls the body back. With
    // dragVerticalSpeedComponent 2, a car gets 2 upwards and a pedestrian 10.
    const engine::Vector3 change = engine::Vector3::up * dragVerticalSpeedComponent * upMultiplier -
                                   targetDirection() * RopeMoves::ForceScale(d) * directionMultiplier;
    // VelocityChange leaves the body's mass out of the result, and pulling at the struck point
    // instead of the centre can also make the body spin.
    body.AddForceAtPosition(change, body.position() + movingTargetOffset, engine::ForceMode::VelocityChange);
}
