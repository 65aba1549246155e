/*
 * Input does not set the walking speed directly: the physics step computes moveAmount and turns
 * the hero, UpdateAnimator hands moveAmount to the animator, and OnAnimatorMoveStep converts the
 * animation's displacement into velocity. Turning and moving have separate conditions, so a hero
 * in the air may turn but gets no velocity from here.
 */
#include "hero/FreeMovementAbility.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kMoveAmountHash = engine::Animator::StringToHash("moveAmount");
constexpr float kDampTime = 0.1f;
constexpr float kAlmostZero = 1e-10f;
}  // namespace

bool FreeMovementAbility::CanTurn() const {
    const TaviroController& c = *playerController;
    return !c.lazerEyeActive && !c.isStrafing && !c.isClimbing && !c.isRopeActive && !c.customAction &&
           !c.isFlying && !c.isDead;
}

bool FreeMovementAbility::CanMove() const {
    const TaviroController& c = *playerController;
    return c.isGrounded && !c.isStrafing && !c.lazerEyeActive && !c.isClimbing && !c.customAction &&
           !c.isRopeActive && !c.isDead;
}

void FreeMovementAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    TaviroController& c = *playerController;
    const InputModel& input = c.actualInput;
    // Computed before the CanTurn check, so the animator and the sprint particles follow the stick
    // even when he may not turn. A stick amount of 1 while sprinting gives 2.5.
    moveAmount = input.MoveAmount() + (input.sprintInput ? sprintAddition : 0.0f);
    if (!CanTurn()) return;

    engine::Transform& hero = *c.mTransform;
    engine::Vector3 heading = input.freeMoveDirection;
    if (heading.sqrMagnitude() > 1.0f) heading = heading.normalized();
    // A zero ground normal defines no plane, so the heading is then used unprojected.
    if (c.groundNormal.sqrMagnitude() >= engine::Mathf::Epsilon)
        heading = engine::Vector3::ProjectOnPlane(heading, c.groundNormal);
    // With no input he aims at his own forward, which the next line flattens, so a tilted hero
    // still levels out.
    if (heading.sqrMagnitude() < kAlmostZero) heading = hero.forward();
    heading = engine::Vector3(heading.x, 0.0f, heading.z);
    // A heading straight up or down has no direction on the ground: keep facing where he faces.
    if (heading.sqrMagnitude() < kAlmostZero) return;
    // This is the share of the remaining angle covered in one step: at 0.02 s, 8 gives 0.16 and 15
    // gives 0.3, so the turn slows as it nears the heading.
    const float turn = (input.sprintInput ? kSprintRotateSpeed : rotateSpeed) * engine::Time::deltaTime();
    hero.SetRotation(engine::Quaternion::Slerp(hero.rotation(), engine::Quaternion::LookRotation(heading), turn));
}

void FreeMovementAbility::UpdateAnimator() {
    if (!isAbilityActive || !anim) return;
    anim->SetFloat(kMoveAmountHash, moveAmount, kDampTime, engine::Time::deltaTime());
}

void FreeMovementAbility::OnAnimatorMoveStep() {
    TaviroController& c = *playerController;
    const float dt = engine::Time::deltaTime();
    // The time check prevents a division by zero when the frame time is 0, as in a pause.
    if (CanMove() && dt > 0.0f && anim) {
        const engine::Vector3 step = anim->deltaPosition();
        const float k = c.isTornadoActive ? tornadoMovement : freeMoveMultiplier;
        const engine::Vector3 v = c.mRidibody->velocity();
        // A displacement of 0.05 in 0.02 s with k = 1 becomes a speed of 2.5. Keeping v.y lets
        // gravity go on acting.
        c.mRidibody->SetVelocity(engine::Vector3(step.x * k / dt, v.y, step.z * k / dt));
    }
    if (sprintParticles) sprintParticles->SetActive(moveAmount > 1.0f);
}

}  // namespace QRV
