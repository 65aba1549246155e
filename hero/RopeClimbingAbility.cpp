/*
 * Runs the hero's rope shots and wall climbing. A rope press arms a delayed shot; a ray from the
 * camera then picks the target, and a building starts a flight that can end in a climb, while the
 * other accepted targets go through a timed drag. FixedUpdateSteps copies the input, advances the
 * climb and runs the handler for ropeState, with ropeIsActive and isClimbing deciding which parts
 * run. The animator, collision and death steps work on the same flags, so each way out of a flight
 * or climb has to keep flags, gravity and rope in step.
 */
#include "hero/RopeClimbingAbility.h"

#include "hero/RopeMoves.h"

#include <cmath>

#include "city/DestroyablePedestrian.h"
#include "city/HumanoidAi.h"
#include "core/LocalGameManager.h"
#include "core/TextPopupController.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "hero/ClimbingSensors.h"
#include "hero/EventManager.h"
#include "hero/IRopeDragable.h"
#include "hero/PlayerManager.h"
#include "hero/Rope.h"
#include "hero/RopeMoves.h"
#include "hero/TaviroController.h"
#include "hero/Tweener.h"

namespace QRV {

namespace {
// Hashed once at start-up so that the per-frame animator calls need no string lookup.
const int kIsClimbingHash = engine::Animator::StringToHash("isClimbing");
const int kForwardHash = engine::Animator::StringToHash("forward");
const int kStrafeHash = engine::Animator::StringToHash("strafe");
constexpr float kDampTime = 0.1f;

// Looks through the components for the interface, so an object can be dragged whatever its tag.
bool HasDragable(const engine::GameObject& go) {
    for (const auto& c : go.components())
        if (dynamic_cast<const IRopeDragable*>(c.get())) return true;
    return false;
}
}  // namespace

const char* ToString(RopeShootState state) {
    switch (state) {
        case RopeShootState::FlyStarting: return "FlyStarting";
        case RopeShootState::DragStarting: return "DragStarting";
        case RopeShootState::Flying: return "Flying";
        case RopeShootState::Default: return "Default";
    }
    return "Default";
}

// Hero() and Body() dereference without a check, so playerController and both of its references
// must be set before a step uses them.
engine::Transform& RopeClimbingAbility::Hero() const { return *playerController->mTransform; }
engine::Rigidbody& RopeClimbingAbility::Body() const { return *playerController->mRidibody; }

void RopeClimbingAbility::SetGravity(bool on) { Body().SetUseGravity(on); }

void RopeClimbingAbility::CrossFade(const char* state) {
    if (anim) anim->CrossFadeInFixedTime(state, kCrossFade);
}

void RopeClimbingAbility::Trigger(const char* trigger) {
    if (anim) anim->SetTrigger(trigger);
}

void RopeClimbingAbility::ShowHideWeapon(bool val) { EventManager::DoFireShowHideWeapon(val); }

void RopeClimbingAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    TaviroController& c = *playerController;
    ropeInput = c.actualInput.ropeInput;
    jumpInput = c.actualInput.jumpInput;
    sprintInput = c.actualInput.sprintInput;
    horizontal = c.actualInput.horizontal;
    vertical = c.actualInput.vertical;
    dropOffsetApplied = false;
    // Cleared before the sensor runs, so without a sensor the climb sees no wall and no top.
    hasWall = false;
    climbToTop = false;
    if (climbingSensor) climbingSensor->CheckWall(hasWall, climbToTop);
    if (isClimbing) ClimbStep();
    // Runs after the climb step, so a wall reached by a flight here is first climbed on the next
    // step.
    HandleRopeStages();
    c.isClimbing = isClimbing;
    c.isRopeActive = ropeIsActive;
    // Handled last: a press arms the rope now, but its countdown begins on the next step.
    if (ropeInput) RopeButtonClick();
}

void RopeClimbingAbility::ClimbStep() {
    if (climbToTop) {
        // climbingDelay is set to 1 by the rope press and runs down in OnAnimatorMoveStep only
        // while climbing, so the hero stays on the wall for about a second before going over the
        // top.
        if (climbingDelay > 0.0f) return;
        ClimbOver();
        return;
    }
    // `vertical` is copied afresh from the input on each step, so the boost does not add up.
    if (sprintInput) vertical += kSprintClimbBoost;
    sprintDuringClimbingEvent.Raise(sprintInput);
    engine::Transform& hero = Hero();
    engine::RaycastHit hit;
    if (engine::Physics::SphereCast(hero.position() + engine::Vector3::up * kProbeHeight, kProbeRadius, hero.forward(),
                                    hit, kClimbProbeDistance, ropeLayerMask, engine::QueryTriggerInteraction::Ignore)) {
        // During the delay the hero is held at the rope's end, moved out along the wall normal by
        // wallOffset.
        if (climbingDelay > 0.0f && actualRope) hero.SetPosition(actualRope->target() + hit.normal * wallOffset);
        FaceWall(hit.normal);
    }
    // Waits for the delay to run out, so a sensor that has not found the wall just after landing
    // does not drop the hero.
    if (!hasWall && climbingDelay < 0.0f) DropFromLostWall();
    if (jumpInput) {
        PushOff(ropeStartForce);
        if (!dropOffsetApplied) {
            CrossFade("JumpFromWall");
            dropOffsetApplied = true;
            DropOffsetRoutine();
        }
    }
}

void RopeClimbingAbility::ClimbOver() {
    isClimbing = false;
    engine::Transform& hero = Hero();
    engine::Vector3 local(0.0f, 0.0f, 10.0f);
    // The offset is in the hero's local space: a TopPoint at (0, 2, 0.5) gives (0, 2, 10.5), which
    // TransformPoint turns into a world position from the hero's current pose.
    if (climbingSensor && climbingSensor->TopPoint) local = local + climbingSensor->TopPoint->localPosition();
    const engine::Vector3 landing = hero.TransformPoint(local);
    Trigger(sprintInput ? "climbUpSprint" : "climbUpNormal");
    isTweening = true;
    SetGravity(true);
    Body().SetVelocity(engine::Vector3::zero);
    // Captures `this`, so the ability must still exist when the tween finishes. The weapon stays
    // hidden until then.
    auto done = [this] {
        isTweening = false;
        ShowHideWeapon(true);
    };
    if (Tweener::Instance) {
        Tweener::Instance->MoveTo(hero, landing, kClimbOverTime, done);
    } else {
        // Without a tweener the hero moves at once and `done` runs directly, so isTweening cannot
        // stay set.
        hero.SetPosition(landing);
        done();
    }
}

void RopeClimbingAbility::DropFromLostWall() {
    isClimbing = false;
    SetGravity(true);
    CrossFade("JumpFromWall");
    PushOff(ropeStartForce);
    ShowHideWeapon(true);
}

// Pushes against the current facing, so callers push before TurnAround; after the turn the same
// force would point into the wall.
void RopeClimbingAbility::PushOff(float force) { Body().AddForce(-Hero().forward() * force); }

void RopeClimbingAbility::TurnAround() {
    engine::Transform& hero = Hero();
    const engine::Quaternion back = engine::Quaternion::LookRotation(-hero.forward(), engine::Vector3::up);
    if (Tweener::Instance)
        Tweener::Instance->RotateTo(hero, back, kTurnTime);
    else
        hero.SetRotation(back);
}

// Only the turn is immediate. Gravity, the camera lock, the weapon and the end of the climb follow
// after waitBeforeDropping, and isClimbing stays true until then.
void RopeClimbingAbility::DropOffsetRoutine() {
    TurnAround();
    Invoke("DropOffsetRoutine", waitBeforeDropping, [this] {
        SetGravity(true);
        if (PlayerManager::instance) PlayerManager::instance->LockCameraToPlayer();
        isClimbing = false;
        ShowHideWeapon(true);
    });
}

void RopeClimbingAbility::RopeButtonClick() {
    if (playerController->isDead) return;
    if (isClimbing) {
        isClimbing = false;
        // Added to what the last countdown left, which is zero or slightly less: -0.02 plus an
        // extra delay of 0.5 waits 0.48 seconds.
        shootDelay += extraDelayForReshoot;
        PushOff(5.0f * ropeStartForce);
        TurnAround();
        CrossFade("JumpFromWall");
    } else {
        shootDelay = 0.0f;
    }
    climbingDelay = 1.0f;
    ropeIsActive = true;
    resetTime = ropeResetTime + shootDelay;
    // Default together with ropeIsActive means a shot is waiting, so a press during a flight or
    // drag starts over with a new shot.
    ropeState = RopeShootState::Default;
}

void RopeClimbingAbility::HandleRopeStages() {
    if (!ropeIsActive) return;
    switch (ropeState) {
        case RopeShootState::FlyStarting: FlyStart(); break;
        case RopeShootState::DragStarting: Drag(); break;
        case RopeShootState::Flying: Flying(); break;
        case RopeShootState::Default: Shoot(); break;
    }
    // Raised after the handler, so listeners get the state it left behind, not the one it ran in.
    getRopeStateEvent.Raise(ropeState);
}

// The ray starts at the camera and may pass through the hero, so hits on the hero or its children
// are skipped. `hit` is written only when the result is true.
bool RopeClimbingAbility::CastRope(engine::RaycastHit& hit) const {
    const engine::Transform& cam = playerController->cameraTrans->transform();
    const engine::Vector3 dir = cam.forward().normalized();
    const engine::Transform& hero = Hero();
    for (const engine::RaycastHit& h : engine::Physics::RaycastAll(cam.position(), dir, ropeCheckDistance,
                                                                   ropeLayerMask,
                                                                   engine::QueryTriggerInteraction::Ignore)) {
        if (h.transform && (h.transform == &hero || h.transform->IsChildOf(hero))) continue;
        hit = h;
        return true;
    }
    return false;
}

void RopeClimbingAbility::Shoot() {
    // Runs on each step while the rope is armed, so this is the countdown itself; the ray is cast
    // once it reaches zero.
    shootDelay -= engine::Time::deltaTime();
    if (shootDelay > 0.0f) return;
    engine::RaycastHit hit;
    // The camera check must come first, because CastRope dereferences it. A miss disarms the rope
    // and turns gravity on, since a press in mid-flight may have left it off.
    if (!playerController->cameraTrans || !CastRope(hit) || !hit.collider) {
        ropeIsActive = false;
        SetGravity(true);
        return;
    }
    target = {hit.point, hit.normal, hit.collider, hit.rigidbody, true};
    engine::GameObject& go = hit.collider->gameObject();
    engine::Transform& where = go.transform();
    // Lowers the stored point by one unit but keeps the rope's end on the real hit: for a hit at
    // height 5 on an object at height 1, the point becomes 4 and the offset 4 - 1 + 1 = 4, which
    // is height 5 again.
    auto lowerAndOffset = [&] {
        target.point = target.point - engine::Vector3::up;
        movingTargetOffset = target.point - where.position() + engine::Vector3::up;
    };
    // Tested before the tags, so a dragable component wins over them.
    if (HasDragable(go)) {
        if (actualRope) actualRope->ShootMovingTarget(where, movingTargetOffset, ropeExpandTime, ropeStaraighteningTime);
        FaceHorizontally(target.point);
        ShowHideWeapon(false);
        BeginDrag();
    } else if (go.CompareTag("Buildings")) {
        if (actualRope) actualRope->ShootMovingTarget(where, movingTargetOffset, ropeExpandTime, ropeStaraighteningTime);
        FaceHorizontally(target.point);
        ShowHideWeapon(false);
        // The hero flies to one unit below the hit while the rope ends on the hit itself: a hit at
        // height 12 gives a flight target at 11 and a rope end at 12.
        target.point = target.point - engine::Vector3::up;
        if (actualRope)
            actualRope->ShootTarget(target.point + engine::Vector3::up, ropeExpandTime, ropeStaraighteningTime);
        BeginFly();
    } else if (go.CompareTag("TrafficCar") || go.CompareTag("Police")) {
        // Lifts frozen axes so that the body can move and turn freely when it is pulled.
        if (hit.rigidbody) hit.rigidbody->SetConstraints(engine::RigidbodyConstraintsNone);
        ShowHideWeapon(false);
        lowerAndOffset();
        if (actualRope) actualRope->ShootMovingTarget(where, movingTargetOffset, ropeExpandTime, ropeStaraighteningTime);
        BeginDrag();
    } else if (go.CompareTag("Enemy") || go.CompareTag("NPC")) {
        lowerAndOffset();
        if (actualRope) actualRope->ShootMovingTarget(where, movingTargetOffset, ropeExpandTime, ropeStaraighteningTime);
        ShowHideWeapon(false);
        BeginDrag();
    } else {
        // ropeState is still Default here, so clearing the flag is enough to drop the shot.
        ropeIsActive = false;
    }
}

void RopeClimbingAbility::BeginFly() {
    if (ropeState != RopeShootState::Default) return;
    ropeState = RopeShootState::FlyStarting;
    // Without gravity the hero does not sink while FlyStart waits out its delay.
    SetGravity(false);
    startTime = engine::Time::time();
    if (actualRope) actualRope->PlaySound();
    CrossFade("rope_Flying");
    isFlying = true;
}

void RopeClimbingAbility::BeginDrag() {
    if (ropeState != RopeShootState::Default) return;
    // Drag measures dragDelay from here. Gravity is left alone, as the hero does not leave its
    // place for a drag.
    startTime = engine::Time::time();
    ropeState = RopeShootState::DragStarting;
    CrossFade("rope_drag");
    if (actualRope) actualRope->PlaySound();
}

void RopeClimbingAbility::FaceHorizontally(const engine::Vector3& point) {
    engine::Transform& hero = Hero();
    engine::Vector3 to = point - hero.position();
    // Dropping the height keeps the hero upright. A point straight above or below leaves no
    // direction, and the rotation then stays as it is.
    to.y = 0.0f;
    if (to.sqrMagnitude() > 1e-8f) hero.SetRotation(engine::Quaternion::LookRotation(to));
}

void RopeClimbingAbility::FaceWall(const engine::Vector3& normal) {
    // The normal points out of the wall, so its reverse faces the hero towards it; a floor or
    // ceiling normal flattens to nothing and is ignored.
    engine::Vector3 into = -normal;
    into.y = 0.0f;
    if (into.sqrMagnitude() > 1e-8f) Hero().SetRotation(engine::Quaternion::LookRotation(into));
}

// Does nothing but wait until StageOver reports flyStartDelay as passed, then gives a single
// impulse and hands over to Flying.
void RopeClimbingAbility::FlyStart() {
    ropeFlyTime = 0.0f;
    if (!RopeMoves::StageOver(engine::Time::time(), startTime, flyStartDelay)) return;
    engine::Rigidbody& body = Body();
    body.SetVelocity(engine::Vector3::zero);
    isFlying = true;
    const engine::Vector3 to = target.point - Hero().position();
    if (to.sqrMagnitude() > 1e-8f) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(to);
        // Body and transform both get the rotation, so physics and the code that reads the
        // transform agree within this step.
        body.SetRotation(look);
        Hero().SetRotation(look);
        body.AddForce(to.normalized() * ropeStartForce, engine::ForceMode::Impulse);
    }
    ropeState = RopeShootState::Flying;
}

void RopeClimbingAbility::Flying() {
    const float dt = engine::Time::fixedDeltaTime();
    ropeFlyTime += dt;
    engine::Transform& hero = Hero();
    if ((target.point - hero.position()).sqrMagnitude() > 1e-8f) hero.LookAt(target.point);
    // Worked out anew each step, so it replaces the starting impulse and follows the target: a
    // ropeForce of 1500 with a step of 0.02 gives a speed of 30.
    velocity = (target.point - hero.position()).normalized() * ropeForce * dt;
    Body().SetVelocity(velocity);
    engine::RaycastHit hit;
    // The probe follows hero.forward(), which LookAt has just turned to the target, so it looks
    // along the flight path.
    if (engine::Physics::SphereCast(hero.position() + engine::Vector3::up * kProbeHeight, kProbeRadius, hero.forward(),
                                    hit, kFlightProbeDistance, ropeLayerMask, engine::QueryTriggerInteraction::Ignore)) {
        // The aimed point gives way to the surface really met, and RopeFlyFinish places the hero
        // from these two values.
        target.point = hit.point;
        target.normal = hit.normal;
        Body().SetVelocity(engine::Vector3::zero);
        if (RopeMoves::IsClimbAngle(hit.normal, climbDotParameter))
            RopeFlyFinish();
        else
            CancelRopeFly();
    }
    // Reads the controller's copy, which FixedUpdateSteps writes only after the rope stages, so it
    // does not yet show a climb started just above.
    if (playerController->isClimbing) {
        isFlying = false;
        ropeState = RopeShootState::Default;
        ropeIsActive = false;
        if (actualRope) actualRope->Disable();
    }
}

// Turns a flight into a climb. Gravity stays off from BeginFly and the weapon stays hidden, so
// each way of ending the climb has to restore them.
void RopeClimbingAbility::RopeFlyFinish() {
    isFlying = false;
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    engine::Rigidbody& body = Body();
    body.SetVelocity(engine::Vector3::zero);
    body.SetAngularVelocity(engine::Vector3::zero);
    if (actualRope) actualRope->Disable();
    // Keeps the body clear of the surface: a wall at x = 10 with normal (-1, 0, 0) and a
    // wallOffset of 0.3 puts the hero at 9.7.
    Hero().SetPosition(target.point + target.normal * wallOffset);
    FaceWall(target.normal);
    isClimbing = true;
}

void RopeClimbingAbility::CancelRopeFly() {
    engine::Transform& hero = Hero();
    // The flight may have pitched the hero up or down, so only the flat part of its facing is
    // kept.
    engine::Vector3 flat = hero.forward();
    flat.y = 0.0f;
    if (flat.sqrMagnitude() > 1e-8f) hero.SetRotation(engine::Quaternion::LookRotation(flat));
    Trigger("ropeFlyCancel");
    SetGravity(true);
    isFlying = false;
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    if (actualRope) actualRope->Disable();
    ShowHideWeapon(true);
}

void RopeClimbingAbility::OnCollisonEnterSteps(engine::Collision& collision) {
    if (!ropeIsActive || ropeState != RopeShootState::Flying) return;
    const engine::GameObject* other = collision.gameObject();
    // Touching a building is expected at the end of a flight; the probe in Flying decides what
    // happens there.
    if (other && other->CompareTag("Buildings")) return;
    // Each counted contact adds one fixed step: with a limit of 0.05 and a step of 0.02, the third
    // contact (0.06) cancels the flight.
    elapsedCancelingTime += engine::Time::fixedDeltaTime();
    if (elapsedCancelingTime > timeBeforeCancelingRope) {
        CancelRopeFly();
        elapsedCancelingTime = 0.0f;
    }
}

void RopeClimbingAbility::EndDrag() {
    // Decrease lets the rope be seen retracting, where Disable would hide it at once.
    if (actualRope) actualRope->Decrease();
    ropeIsActive = false;
    ropeState = RopeShootState::Default;
}

void RopeClimbingAbility::Drag() {
    if (!target.collider) {
        // The target went during the pull (killed, despawned): nothing is left to yank.
        EndDrag();
        ShowHideWeapon(true);
        return;
    }
    // Checked after the lost-target test, so a vanished target ends the drag without waiting for
    // the delay.
    if (!RopeMoves::StageOver(engine::Time::time(), startTime, dragDelay)) return;
    EndDrag();
    engine::Rigidbody* body = target.rigidbody.get();
    // The collider may sit on a child object, so the tag and the components are taken from the
    // rigidbody's object when there is one.
    engine::GameObject& go = body ? body->gameObject() : target.collider->gameObject();
    if (go.CompareTag("TrafficCar")) {
        Push(body);
    } else if (go.CompareTag("Enemy")) {
        if (auto* ai = go.GetComponent<HumanoidAi>()) ai->OnRopeDeath();
        Push(body);
    } else if (go.CompareTag("NPC")) {
        if (auto* pedestrian = go.GetComponent<DestroyablePedestrian>()) {
            pedestrian->RopeKill();
            // Without a game manager both popup and points are skipped, but the push still
            // happens. The popup text is a fixed string and does not follow kDragPoints, so change
            // the two together.
            if (LocalGameManager::instance) {
                if (TextPopupController* popups = TextPopupController::Instance())
                    popups->CreatePopup(go.transform().position(), "20+");
                LocalGameManager::instance->AddPoints(kDragPoints);
            }
            Push(body);
        }
    }
    ShowHideWeapon(true);
}

void RopeClimbingAbility::Push(engine::Rigidbody* body) {
    // Accepts null, so Drag can pass on a target that has no rigidbody.
    if (body) RopeMoves::Yank(*body, Hero().position(), forceToPull);
}

void RopeClimbingAbility::UpdateAnimator() {
    if (!isAbilityActive || !anim) return;
    // Sent even when not climbing, so that the animator learns the climb is over; the two movement
    // values matter only during one.
    anim->SetBool(kIsClimbingHash, isClimbing);
    if (!isClimbing) return;
    const float dt = engine::Time::deltaTime();
    anim->SetFloat(kForwardHash, vertical, kDampTime, dt);
    anim->SetFloat(kStrafeHash, horizontal, kDampTime, dt);
}

void RopeClimbingAbility::OnAnimatorMoveStep() {
    if (!isAbilityActive || !isClimbing) return;
    const float dt = engine::Time::deltaTime();
    climbingDelay -= dt;
    // Root motion is held back until the delay is over. The `dt` test also prevents a division by
    // zero when time stands still.
    if (climbingDelay >= 0.0f || !anim || dt <= 0.0f) return;
    // Turns the animation's step into a speed: 0.04 units in 0.02 seconds is 2 units per second,
    // times kRootMotionScale.
    Body().SetVelocity(anim->deltaPosition() * kRootMotionScale / dt);
}

// Death ends whichever activity is running. Both branches restore gravity, which a flight or climb
// had turned off; an active rope is hidden at once, while a climber is pushed off the wall.
void RopeClimbingAbility::OnDead() {
    if (ropeIsActive) {
        ropeState = RopeShootState::Default;
        ropeIsActive = false;
        Trigger("ropeFlyCancel");
        isFlying = false;
        SetGravity(true);
        if (actualRope) actualRope->Disable();
    } else if (isClimbing) {
        isClimbing = false;
        SetGravity(true);
        CrossFade("JumpFromWall");
        PushOff(ropeStartForce);
    }
}

}  // namespace QRV
