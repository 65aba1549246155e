/*
 * Starts the super kick and switches its hitbox. Each physics step copies the button into
 * superKickInp before testing it, and superKickActive then blocks a restart until the animation
 * state's callback clears it on exit.
 */
#include "hero/SuperKickAbility.h"

#include "hero/Hitbox.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kSuperKickHash = engine::Animator::StringToHash("SuperKick");
constexpr float kCrossFade = 0.02f;
}  // namespace

bool SuperKickAbility::CanKickInCurrentState() const {
    if (!playerController) return false;
    const TaviroController& c = *playerController;
    return superKickInp && c.isGrounded && !c.lazerEyeActive && !c.customAction && !c.isDead;
}

void SuperKickAbility::FixedUpdateSteps() {
    if (!isAbilityActive || !playerController) return;
    superKickInp = playerController->actualInput.superKickInput;
    if (!superKickActive && CanKickInCurrentState()) SuperKickAttact();
}

void SuperKickAbility::SuperKickAttact() {
    superKickActive = true;
    if (anim) anim->CrossFadeInFixedTime(kSuperKickHash, kCrossFade);
}

void SuperKickAbility::HandleTriggers(bool val) {
    if (triggerCollider) triggerCollider->EnableHitbox(val);
}

// Death can cut the kick short while the hitbox is open, so it is closed here too.
void SuperKickAbility::OnDead() { HandleTriggers(false); }

}  // namespace QRV
