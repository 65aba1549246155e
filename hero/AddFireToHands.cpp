/*
 * Entering the state asks AbilityFor for the ability on each entry, but looks the controller up
 * only while its reference is empty, on the animator's own object.
 */
#include "hero/AddFireToHands.h"

#include "hero/AbilityLookup.h"
#include "hero/FireBallAbility.h"
#include "hero/TaviroController.h"

namespace QRV {

void AddFireToHands::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (FireBallAbility* ability = AbilityFor(fireBallAbility, animator)) ability->ShowEffect(true);
    if (!playerController) playerController = animator.GetComponent<TaviroController>();
    if (playerController) playerController->customAction = true;
}

}  // namespace QRV
