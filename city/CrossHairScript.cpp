/*
 * Listens to the shooting event while enabled; each event counts a shot and restarts the crosshair
 * animation, whatever flag it carries.
 */
#include "city/CrossHairScript.h"

#include "core/TQConstants.h"
#include "engine/anim/Animator.h"
#include "hero/ShooterAbility.h"

void CrossHairScript::OnEnable() {
    shootingSub_ = QRV::ShooterAbility::shootingEvent.Subscribe([this](bool shooting) { AnimateCrossHair(shooting); });
}

void CrossHairScript::OnDisable() { shootingSub_.Reset(); }

void CrossHairScript::AnimateCrossHair(bool /*isShooting*/) {
    ++shots_;
    // Time 0 restarts the state even when the last shot is still playing.
    if (crossHairAnim) crossHairAnim->Play(TQConstants::ShootingAnimCrossHair, -1, 0.0f);
}
