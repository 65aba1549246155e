#include "tutorials/ThrowFireBallTutorial.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tutorials/TutorialWebThrow.h"

void ThrowFireBallTutorial::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The behaviour belongs to this animator alone, so the lesson on its object is the one to find.
    if (!fireBallAbility) fireBallAbility = animator.gameObject().GetComponent<TutorialWebThrow>();
    firedLeftHand = false;
    fireRightHand = false;
}

void ThrowFireBallTutorial::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    if (!fireBallAbility) return;
    if (info.normalizedTime >= normalizeLeftHandTime && !firedLeftHand) {
        firedLeftHand = true;
        fireBallAbility->ThrowRopeHere(false);
    } else if (info.normalizedTime >= normalizeRightHandTime && !fireRightHand) {
        fireRightHand = true;
        fireBallAbility->ThrowRopeHere(true);
    }
}
