/*
 * Follows the kick animation's normalized time to open and close the ability's hitbox, with
 * enableTrigger remembering whether it is open. Leaving the state releases superKickActive, which
 * allows the next kick.
 */
#include "hero/SuperKickCallBack.h"

#include "hero/AbilityLookup.h"
#include "hero/Hitbox.h"
#include "hero/SuperKickAbility.h"

namespace QRV {

void SuperKickCallBack::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    AbilityFor(superKick, animator);
    enableTrigger = false;
}

void SuperKickCallBack::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    SuperKickAbility* kick = AbilityFor(superKick, animator);
    if (!kick || !kick->triggerCollider) return;
    const float t = info.normalizedTime;
    // With the defaults, an update at 0.35 opens the hitbox and the first one past 0.6 closes it;
    // enableTrigger keeps the updates between from repeating the call.
    if (t > enableColliderNormalizedTime && t < disableCameraNormalizeTime && !enableTrigger) {
        enableTrigger = true;
        kick->triggerCollider->EnableHitbox(true);
    } else if (t > disableCameraNormalizeTime && enableTrigger) {
        enableTrigger = false;
        kick->triggerCollider->EnableHitbox(false);
    }
}

void SuperKickCallBack::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    enableTrigger = false;
    SuperKickAbility* kick = AbilityFor(superKick, animator);
    if (!kick) return;
    kick->superKickActive = false;
    // An interrupted kick can leave before the closing time, so exit closes the hitbox regardless.
    if (kick->triggerCollider) kick->triggerCollider->EnableHitbox(false);
}

}  // namespace QRV
