/*
 * Both weights are written again on each IK pass, so a target set or cleared at run time takes
 * effect at the next pass.
 */
#include "city/IKController.h"

#include "engine/core/Transform.h"

void IKController::OnAnimatorIK(int /*layer*/) {
    if (!animator) return;
    if (target) {
        animator->SetIKPositionWeight(ikGoal, ikWeight);
        animator->SetIKRotationWeight(ikGoal, ikWeight);
        animator->SetIKPosition(ikGoal, target->position());
        animator->SetIKRotation(ikGoal, target->rotation());
    } else {
        animator->SetIKPositionWeight(ikGoal, 0.0f);
        animator->SetIKRotationWeight(ikGoal, 0.0f);
    }
}
