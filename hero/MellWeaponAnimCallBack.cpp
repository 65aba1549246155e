/*
 * Turns the entry and exit of an animator state into opening and closing the blade through the
 * melee ability, or does nothing when the lookup finds none.
 */
#include "hero/MellWeaponAnimCallBack.h"

#include "hero/AbilityLookup.h"
#include "hero/MelleAbility.h"

namespace QRV {

void MellWeaponAnimCallBack::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (MelleAbility* ability = AbilityFor(meeleAbility, animator)) ability->EnableDisableTrigger(true);
}

void MellWeaponAnimCallBack::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (MelleAbility* ability = AbilityFor(meeleAbility, animator)) ability->EnableDisableTrigger(false);
}

}  // namespace QRV
