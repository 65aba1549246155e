/*
 * Casts a ray down from the hero each physics step and shares the result. The controller's flag
 * and normal are written before the event is raised, so subscribers that read them see current
 * values.
 */
#include "hero/CheckGrounded.h"

#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kGroundedHash = engine::Animator::StringToHash("isGrounded");
constexpr float kRayLift = 0.1f;
}  // namespace

void CheckGrounded::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    TaviroController& c = *playerController;
    // The lift uses up part of the ray's length: a groundCheckDistance of 0.3 reaches 0.2 below
    // the hero's position.
    const engine::Vector3 origin = c.mTransform->position() + engine::Vector3::up * kRayLift;
    engine::RaycastHit hit;
    isGrounded = engine::Physics::Raycast(origin, engine::Vector3::down, hit, c.groundCheckDistance, groundedLayerMask);
    // A miss gives straight up, so a normal from earlier ground does not linger in the air.
    c.groundNormal = isGrounded ? hit.normal : engine::Vector3::up;
    c.isGrounded = isGrounded;
    if (onGroundedEvent.HasSubscribers()) onGroundedEvent.Raise(isGrounded);
}

void CheckGrounded::UpdateAnimator() {
    if (isAbilityActive && anim) anim->SetBool(kGroundedHash, isGrounded);
}

}  // namespace QRV
