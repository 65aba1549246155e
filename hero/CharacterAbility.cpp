/*
 * Links an ability to its controller and fills in a missing animator.
 */
#include "hero/CharacterAbility.h"

#include "hero/TaviroController.h"

namespace QRV {

void CharacterAbility::InitAbility(TaviroController& controller) {
    playerController = &controller;
    if (!anim) anim = controller.mAnimator;
}

}  // namespace QRV
