/*
 * Hands the animator a new attack number on each visit to the state.
 */
#include "hero/CombatAttackSequencer.h"

#include "engine/anim/Animator.h"

namespace QRV {

namespace {
const int kCombatIdHash = engine::Animator::StringToHash("combatId");
}

void CombatAttackSequencer::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.SetInteger(kCombatIdHash, index);
}

void CombatAttackSequencer::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // With max 3 the index runs 0, 1, 2, 0.
    index = max > 0 && index + 1 < max ? index + 1 : 0;
}

}  // namespace QRV
