#pragma once
// Facing the camera while aiming or firing the laser. The hero strafes (the controller's isStrafing) while he
// aims, holds the laser button or a custom action runs; then, as also during the laser and in flight, he turns
// toward the camera's flattened forward at rotateSpeed per second. The animator gets "forward" and "strafe"
// (the stick's axes, damped) and "isStrafing"; while strafing or lasering the strafe animation's root motion
// moves the body, which keeps its own vertical speed.
#include "hero/CharacterAbility.h"

namespace QRV {

class StrafeMovementAbility : public CharacterAbility {
public:
    float strafeSpeedMultiplier = 1.0f;
    float rotateSpeed = 8.0f;
    float forward = 0.0f;
    float strafe = 0.0f;
    bool canStrafe = false;

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnDead() override {}
};

}  // namespace QRV
