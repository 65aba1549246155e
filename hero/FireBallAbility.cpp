/*
 * Each physics step reads the throw input and, when the hero's state allows it, starts the throw
 * animation. The balls leave later, through separate calls: ShowEffect lights the hands, then
 * ThrowFireBall takes a ball from the pool, places it at the hand and pushes it toward a point
 * found by a camera ray. The hand's particle system is thus both the glow and the launch position.
 */
#include "hero/FireBallAbility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ObjectPooler.h"
#include "hero/ObjectPoolerHandler.h"
#include "hero/TaviroController.h"

namespace QRV {

using engine::Vector3;

namespace {
const int kFireBallHash = engine::Animator::StringToHash("FireBall");
constexpr float kCrossFade = 0.02f;

// Walks up the parents starting with t itself, so a collider on a child object such as a limb
// counts as the hero's own. A null t gives false.
bool IsUnder(const engine::Transform* t, const engine::Transform& root) {
    for (; t; t = t->parent())
        if (t == &root) return true;
    return false;
}
}  // namespace

bool FireBallAbility::CanThrowFireBall() const {
    if (!playerController) return false;
    const TaviroController& c = *playerController;
    // Grounded or flying is enough, so a hero who is falling without flight cannot throw.
    // customAction keeps a new throw from cutting into a one-shot action that is still playing.
    return !c.customAction && (c.isGrounded || c.isFlying) && !c.isRopeActive && fireBallInput && !c.isAiming &&
           !c.isDead;
}

void FireBallAbility::FixedUpdateSteps() {
    if (!isAbilityActive || !playerController) return;
    fireBallInput = playerController->actualInput.fireBallThrowInput;
    if (CanThrowFireBall()) StartThrowFireBall();
}

void FireBallAbility::StartThrowFireBall() {
    TaviroController& c = *playerController;
    // The whole velocity goes, its vertical part included, so a flying hero stops in the air as
    // well.
    if (c.mRidibody) c.mRidibody->SetVelocity(Vector3::zero);
    if (anim) anim->CrossFadeInFixedTime(kFireBallHash, kCrossFade);
    isFireBallActive = true;
    // In flight he keeps his heading, and without a camera there is no aim to turn to; the
    // animation has already started either way.
    if (!c.cameraTrans || c.isFlying) return;
    const engine::Transform& cam = c.cameraTrans->transform();
    // He turns to a point 100 units ahead of the camera instead of copying its direction, because
    // the camera stands apart from him. Dropping y keeps him upright, and the length check below
    // skips the turn when no horizontal direction is left.
    Vector3 face = cam.position() + cam.forward().normalized() * kAimDistance - c.transform().position();
    face.y = 0.0f;
    if (face.magnitude() > 1e-4f) c.transform().SetRotation(engine::Quaternion::LookRotation(face));
}

void FireBallAbility::ShowEffect(bool bothHand) {
    if (leftHandCastSpell) leftHandCastSpell->Play();
    if (bothHand && rightHandCastSpell) rightHandCastSpell->Play();
}

// The camera ray skips the hero's own colliders, as the gun's aim does, so a ball is not aimed at his back.
Vector3 FireBallAbility::AimTarget() const {
    const TaviroController& c = *playerController;
    if (!c.cameraTrans) return c.transform().position() + c.transform().forward() * kAimDistance;
    const engine::Transform& cam = c.cameraTrans->transform();
    const Vector3 origin = cam.position();
    const Vector3 forward = cam.forward().normalized();
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, forward, kAimDistance)) {
        if (hit.collider && IsUnder(&hit.collider->transform(), c.transform())) continue;
        return hit.point;
    }
    // With nothing in range the far end of the ray is the target, so a ball thrown at the sky
    // still has a direction.
    return origin + forward * kAimDistance;
}

engine::GameObject* FireBallAbility::ThrowFireBall(bool rightHand) {
    engine::ParticleSystem* hand = rightHand ? rightHandCastSpell.get() : leftHandCastSpell.get();
    // Stopped before the pool is asked, so the glow ends even when the throw is skipped.
    if (hand) hand->Stop();
    if (!playerController) return nullptr;
    ObjectPooler* pool = ObjectPoolerHandler::objectPooler();
    engine::GameObject* ball = pool ? pool->GetObject(kPoolId) : nullptr;
    if (!ball) {
        engine::Debug::LogWarning("[hero] the pool has no \"FireBall\"; the throw is skipped");
        return nullptr;
    }
    auto* body = ball->GetComponent<engine::Rigidbody>();
    const Vector3 target = AimTarget();
    const Vector3 from = hand ? hand->transform().position() : playerController->transform().position();
    // Position and rotation are set before activation, so the ball appears at the hand and not
    // where its last flight ended.
    ball->transform().SetPosition(from);
    Vector3 dir = target - from;
    if (dir.magnitude() > 1e-4f) ball->transform().SetRotation(engine::Quaternion::LookRotation(dir));
    ball->SetActive(true);
    // Zeroed once the ball is back in the world, so a reused ball does not keep its last flight's speed.
    if (body) body->SetVelocity(Vector3::zero);
    // The push follows the ball's forward axis, so the rotation must be set first. This mode
    // divides by mass and acts over one physics step: on a body of mass 1 with a 0.02 s step, 3000
    // adds a speed of 60 and 2000 adds 40.
    if (body) body->AddForce(ball->transform().forward() * (rightHand ? kRightHandForce : kLeftHandForce),
                             engine::ForceMode::Force);
    return ball;
}

void FireBallAbility::OnDead() {
    if (leftHandCastSpell) leftHandCastSpell->Stop();
    if (rightHandCastSpell) rightHandCastSpell->Stop();
}

}  // namespace QRV
