/*
 * Turns the throw clip's progress into two throws, using one flag per hand that is cleared on
 * entering the state.
 */
#include "hero/ThowFireBalls.h"

#include "hero/AbilityLookup.h"
#include "hero/FireBallAbility.h"

namespace QRV {

void ThowFireBalls::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    AbilityFor(fireBallAbility, animator);
    firedLeftHand = false;
    fireRightHand = false;
}

void ThowFireBalls::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    FireBallAbility* ability = AbilityFor(fireBallAbility, animator);
    if (!ability) return;
    // With marks 0.05 and 0.12, an update landing at 0.2 throws left; the next one finds
    // firedLeftHand set and throws right.
    if (info.normalizedTime >= normalizeLeftHandTime && !firedLeftHand) {
        firedLeftHand = true;
        ability->ThrowFireBall(false);
    } else if (info.normalizedTime >= normalizeRightHandTime && !fireRightHand) {
        fireRightHand = true;
        ability->ThrowFireBall(true);
    }
}

}  // namespace QRV
