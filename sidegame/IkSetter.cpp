/*
 * Start finds the animator that each IK pass then writes to. The pass handles both hands in one
 * loop over a small table, so they follow the same rules.
 */
#include "sidegame/IkSetter.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void IkSetter::Start() { anim = GetComponent<engine::Animator>(); }

void IkSetter::OnAnimatorIK(int /*layerIndex*/) {
    if (!anim) return;
    using engine::AvatarIKGoal;
    const struct {
        AvatarIKGoal goal;
        engine::Transform* mark;
    } hands[] = {{AvatarIKGoal::LeftHand, leftHandPosition.get()}, {AvatarIKGoal::RightHand, rightHandPosition.get()}};
    for (const auto& hand : hands) {
        // A hand without a mark gets weight 0 even while useIk is on, which leaves it to the plain
        // animation.
        const float weight = useIk && hand.mark ? 1.0f : 0.0f;
        anim->SetIKPositionWeight(hand.goal, weight);
        anim->SetIKRotationWeight(hand.goal, weight);
        if (weight > 0.0f) {
            anim->SetIKPosition(hand.goal, hand.mark->position());
            anim->SetIKRotation(hand.goal, hand.mark->rotation());
        }
    }
}
