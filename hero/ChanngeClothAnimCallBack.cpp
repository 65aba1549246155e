/*
 * Times the suit change by the progress of its animation state. Entry raises isChangingCloth and
 * rearms the blast; later updates fire the blast and lower the flag.
 */
#include "hero/ChanngeClothAnimCallBack.h"

#include "hero/AbilityLookup.h"
#include "hero/ChangeCharacterMaterialAbility.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
constexpr float kChangeEndsAt = 0.9f;
}

void ChanngeClothAnimCallBack::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    AbilityFor(changeCloth, animator);
    if (!taviroController) taviroController = animator.GetComponent<TaviroController>();
    if (taviroController) taviroController->isChangingCloth = true;
    effectCalled = false;
}

void ChanngeClothAnimCallBack::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    const float t = info.normalizedTime;
    // Both bounds are exclusive, so by default 0.4 and 0.6 themselves do not count. effectCalled
    // keeps later frames inside the window from repeating the blast.
    if (!effectCalled && t > minTime && t < maxTime) {
        effectCalled = true;
        if (ChangeCharacterMaterialAbility* ability = AbilityFor(changeCloth, animator)) ability->PlayParticle();
    }
    if (t > kChangeEndsAt && taviroController) taviroController->isChangingCloth = false;
}

}  // namespace QRV
