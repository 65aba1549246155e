/*
 * Turns jump input into a take-off and feeds the animator's jump parameters. FixedUpdateSteps
 * stores the move amount that UpdateAnimator later uses for the legs; both need playerController
 * set while the ability is active.
 */
#include "hero/JumpAbility.h"

#include <cmath>

#include "hero/EventManager.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kJumpHash = engine::Animator::StringToHash("jump");
const int kJumpLegHash = engine::Animator::StringToHash("jumpLeg");
}  // namespace

void JumpAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    TaviroController& c = *playerController;
    moveAmount = c.actualInput.MoveAmount();
    if (!c.actualInput.jumpInput || !c.isGrounded || c.isClimbing || c.isRopeActive || c.customAction || c.isDead)
        return;
    const engine::Vector3 v = c.mRidibody->velocity();
    // Replaces the vertical speed instead of adding to it, so each jump leaves at jumpPower while
    // the horizontal run carries on.
    c.mRidibody->SetVelocity(engine::Vector3(v.x, jumpPower, v.z));
    c.isGrounded = false;
    c.groundCheckDistance = kTakeOffGroundCheckDistance;
    EventManager::DoFireOnJumpStarted();
}

void JumpAbility::UpdateAnimator() {
    if (!isAbilityActive || !anim) return;
    const TaviroController& c = *playerController;
    anim->SetFloat(kJumpHash, c.mRidibody->velocity().y);
    if (!c.isGrounded) return;
    // fmod drops completed loops: a sum of 2.3 becomes 0.3 of the current cycle. The sign of the
    // move amount then tells the animator which part of the cycle the legs are in.
    const float phase = std::fmod(anim->GetCurrentAnimatorStateInfo(0).normalizedTime + m_RunCycleLegOffset, 1.0f);
    anim->SetFloat(kJumpLegHash, phase < kHalf ? moveAmount : -moveAmount);
}

}  // namespace QRV
