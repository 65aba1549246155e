/*
 * Opens one limb's hitbox for the middle of an attack clip, using enableTrigger to act once at
 * each bound.
 */
#include "hero/CombatAnimCallBack.h"

#include "hero/AbilityLookup.h"
#include "hero/CombatAbility.h"

namespace QRV {

void CombatAnimCallBack::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Called only to refresh the shared reference.
    AbilityFor(combat, animator);
    enableTrigger = false;
}

void CombatAnimCallBack::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    CombatAbility* ability = AbilityFor(combat, animator);
    if (!ability) return;
    const float t = info.normalizedTime;
    // With bounds 0.3 and 0.6, the first update past 0.3 opens the hitbox and the first past 0.6
    // closes it.
    if (t > enableColliderNormalizedTime && t < disableCameraNormalizeTime && !enableTrigger) {
        enableTrigger = true;
        ability->EnableDiableHitbox(true, part);
    } else if (t > disableCameraNormalizeTime && enableTrigger) {
        enableTrigger = false;
        ability->EnableDiableHitbox(false, part);
    }
}

void CombatAnimCallBack::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    enableTrigger = false;
    // Closes without testing enableTrigger, so a clip cut off at 0.4 leaves nothing open.
    if (CombatAbility* ability = AbilityFor(combat, animator)) ability->EnableDiableHitbox(false, part);
}

}  // namespace QRV
