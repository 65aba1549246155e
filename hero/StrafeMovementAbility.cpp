/*
 * Turns the hero toward the camera's heading and lets the strafe animation drive his horizontal
 * velocity. The physics step copies the stick axes and decides canStrafe, which it also publishes
 * on the controller. The animator and root-motion steps then work from those stored values instead
 * of reading the input again.
 */
#include "hero/StrafeMovementAbility.h"

#include "engine/core/Time.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kForwardHash = engine::Animator::StringToHash("forward");
const int kStrafeHash = engine::Animator::StringToHash("strafe");
const int kIsStrafingHash = engine::Animator::StringToHash("isStrafing");
constexpr float kDampTime = 0.1f;
}  // namespace

void StrafeMovementAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    TaviroController& c = *playerController;
    forward = c.actualInput.vertical;
    strafe = c.actualInput.horizontal;
    canStrafe = c.isAiming || c.actualInput.lazerAttack || c.customAction;
    c.isStrafing = canStrafe;
    if (!(canStrafe || c.lazerEyeActive || c.isFlying) || c.isDead || !c.cameraTrans) return;
    const engine::Vector3 look = c.cameraTrans->transform().forward();
    const engine::Vector3 flat(look.x, 0.0f, look.z);
    // A camera looking straight up or down leaves no horizontal direction to face, so the hero
    // keeps his rotation.
    if (flat.sqrMagnitude() < 1e-10f) return;
    engine::Transform& hero = *c.mTransform;
    hero.SetRotation(engine::Quaternion::Slerp(hero.rotation(), engine::Quaternion::LookRotation(flat),
                                               rotateSpeed * engine::Time::deltaTime()));
}

void StrafeMovementAbility::UpdateAnimator() {
    if (playerController->isClimbing || !anim) return;
    const float dt = engine::Time::deltaTime();
    anim->SetFloat(kForwardHash, forward, kDampTime, dt);
    anim->SetFloat(kStrafeHash, strafe, kDampTime, dt);
    anim->SetBool(kIsStrafingHash, canStrafe);
}

void StrafeMovementAbility::OnAnimatorMoveStep() {
    if (!isAbilityActive || !anim) return;
    TaviroController& c = *playerController;
    const float dt = engine::Time::deltaTime();
    if (!(canStrafe || c.lazerEyeActive) || c.isDead || dt <= 0.0f) return;
    const engine::Vector3 step = anim->deltaPosition();
    const engine::Vector3 v = c.mRidibody->velocity();
    // Root motion is a displacement, so dividing by dt makes it a velocity: 0.05 units over 0.02 s
    // gives 2.5 units per second at multiplier 1. The dt test above protects this division.
    c.mRidibody->SetVelocity(
        engine::Vector3(step.x * strafeSpeedMultiplier / dt, v.y, step.z * strafeSpeedMultiplier / dt));
}

}  // namespace QRV
