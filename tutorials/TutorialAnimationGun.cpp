/*
 * Polls the state's progress and, from Grab onwards, calls TurnOnWeapon on every update, with no
 * latch to stop the repeats.
 */
#include "tutorials/TutorialAnimationGun.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tutorials/ChangeWeaponTutorial.h"

void TutorialAnimationGun::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    if (info.normalizedTime < Grab) return;
    if (auto* lesson = animator.gameObject().GetComponent<ChangeWeaponTutorial>()) lesson->TurnOnWeapon();
}
