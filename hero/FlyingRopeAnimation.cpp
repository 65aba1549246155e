/*
 * Advances a pose counter on entry, wrapping at kPoses; an entry without the flag leaves the
 * counter where it was.
 */
#include "hero/FlyingRopeAnimation.h"

#include "engine/anim/Animator.h"

namespace QRV {

void FlyingRopeAnimation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*info*/,
                                       int /*layerIndex*/) {
    if (!animator.GetBool("canPlayAddition")) return;
    index = (index + 1) % kPoses;
    animator.SetInteger("ropeRandomAnimations", index);
}

}  // namespace QRV
