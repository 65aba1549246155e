/*
 * Keeps one flight flag and spreads its effects: Apply sets buttons and gravity, the physics step
 * sets the body's velocity and the controller's copy, and UpdateAnimator informs the animator. The
 * flag changes by a button toggle or through HardEndFlying, which an event or the hero's death can
 * trigger.
 */
#include "hero/FlyingAbility.h"

#include "hero/EventManager.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
const int kIsFlyingHash = engine::Animator::StringToHash("isFlying");
const int kIsStrafingHash = engine::Animator::StringToHash("isStrafing");
}  // namespace

void FlyingAbility::InitAbility(TaviroController& controller) {
    CharacterAbility::InitAbility(controller);
    // The handler captures this object, so OnDestroy resets the token to keep it from running on a
    // destroyed ability.
    endFlyingSubscription_ = EventManager::endFlyingEvent.Subscribe(engine::Ref<engine::Object>(this),
                                                                    [this] { HardEndFlying(); });
}

void FlyingAbility::OnDestroy() { endFlyingSubscription_.Reset(); }

void FlyingAbility::Apply() {
    for (const auto& b : buttonToTurnOn)
        if (b) b->SetActive(isFlying);
    for (const auto& b : buttonToTurnOff)
        if (b) b->SetActive(!isFlying);
    if (playerController && playerController->mRidibody) playerController->mRidibody->SetUseGravity(!isFlying);
}

void FlyingAbility::FixedUpdateSteps() {
    if (!isAbilityActive) return;
    TaviroController& c = *playerController;
    flyInput = c.actualInput.flyingInput;
    up = c.actualInput.upDown;
    if (flyInput) {
        const bool canTakeOff =
            !c.customAction && c.isGrounded && !c.isGliding && !c.isRopeActive && !c.isClimbing && !c.isDead;
        // While flying the take-off conditions are not asked, so flight can be ended in mid-air or
        // during a custom action.
        if (canTakeOff || isFlying) {
            isFlying = !isFlying;
            EventManager::DoFireOnFlyUpdated(isFlying);
            Apply();
        }
    }
    if (isFlying && !c.customAction) {
        // The velocity is replaced, not added to. A direction with y = 0.5 at speed 10 gives 5
        // upward, and up = 1 with upDownSpeed 4 raises that to 9.
        engine::Vector3 v = c.actualInput.freeMoveDirection * flyingMovementSpeed;
        v.y += up * upDownSpeed;
        c.mRidibody->SetVelocity(v);
    }
    c.isFlying = isFlying;
}

void FlyingAbility::HardEndFlying() {
    isFlying = false;
    Apply();
    EventManager::DoFireOnFlyUpdated(false);
}

void FlyingAbility::UpdateAnimator() {
    if (!isAbilityActive || !anim) return;
    anim->SetBool(kIsFlyingHash, isFlying);
}

void FlyingAbility::OnDead() {
    // The check spares listeners an end-of-flight event when he died on foot.
    if (isFlying) HardEndFlying();
}

void FlyingAbility::flyState() {
    if (anim) anim->SetBool(kIsFlyingHash, true);
}

void FlyingAbility::GroundState() {
    if (!anim) return;
    anim->SetBool(kIsFlyingHash, false);
    anim->SetBool(kIsStrafingHash, false);
}

}  // namespace QRV
