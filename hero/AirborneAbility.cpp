/*
 * Each fixed step settles the glide state first and then adds the fall force that depends on it;
 * UpdateAnimator only copies the result to the animator. SetGliding is the one place here that
 * switches a glide, so the ability's flag, the controller's flag and the particles change
 * together.
 */
#include "hero/AirborneAbility.h"

#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kIsGlidingHash = engine::Animator::StringToHash("isGliding");
}  // namespace

void AirborneAbility::SetGliding(bool on) {
    isGliding = on;
    playerController->isGliding = on;
    if (particles) particles->SetActive(on);
}

bool AirborneAbility::EnoughHeight() const {
    if (isGliding) return true;
    // The ray starts 0.1 above the hero's position, so with minHeightForGlide at 5 it reaches 4.9
    // below it.
    const engine::Vector3 origin = playerController->mTransform->position() + engine::Vector3::up * kProbeLift;
    return !engine::Physics::Raycast(origin, engine::Vector3::down, minHeightForGlide, groundCheckLayerMask,
                                     engine::QueryTriggerInteraction::Ignore);
}

void AirborneAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    TaviroController& c = *playerController;
    if (c.isGrounded || c.isClimbing || c.isRopeActive || c.isFlying) {
        // Testing both flags also clears a glide flag left set on the controller alone.
        if (isGliding || c.isGliding) SetGliding(false);
        return;
    }
    engine::Rigidbody& body = *c.mRidibody;
    const float vy = body.velocity().y;
    if (vy < -fallToGlideSpeed && !isGliding && EnoughHeight()) SetGliding(true);
    const engine::Vector3 extra = engine::Physics::gravity() * (m_GravityMultiplier - 1.0f) * (isGliding ? 0.25f : 1.0f);
    body.AddForce(extra, engine::ForceMode::Force);
    c.groundCheckDistance = vy >= 0.0f ? kRisingGroundCheckDistance : c.m_OrigGroundCheckDistance;
}

void AirborneAbility::UpdateAnimator() {
    if (!isAbilityActive || !anim) return;
    anim->SetBool(kIsGlidingHash, isGliding);
}

}  // namespace QRV
