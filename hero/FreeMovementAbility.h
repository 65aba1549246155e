#pragma once
// Walking and sprinting on foot. Each physics step the hero turns toward the joystick direction (projected onto
// the ground under him, then flattened), at rotateSpeed per second or 15 while sprinting; the animator's
// "moveAmount" follows the stick (plus sprintAddition while sprinting). Every frame the animation's root motion
// of that frame becomes the body's horizontal velocity; the body keeps its own vertical speed.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hero/CharacterAbility.h"

namespace QRV {

class FreeMovementAbility : public CharacterAbility {
public:
    float freeMoveMultiplier = 1.0f;
    float sprintAddition = 1.5f;
    float rotateSpeed = 8.0f;
    float moveAmount = 0.0f;
    float tornadoMovement = 1.0f;
    engine::Ref<engine::GameObject> sprintParticles;

    static constexpr float kSprintRotateSpeed = 15.0f;

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnDead() override {}

private:
    bool CanTurn() const;
    bool CanMove() const;
};

}  // namespace QRV
