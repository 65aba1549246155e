/*
 * Turns the input direction, jump flag and boost into one controller move per frame, keeping only
 * the vertical speed between frames.
 */
#include "sidegame/CharacterMotor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"

void CharacterMotor::Awake() { controller_ = GetComponent<engine::CharacterController>(); }

void CharacterMotor::Update() {
    engine::CharacterController* controller = controller_.get();
    if (!controller) return;
    const float dt = engine::Time::deltaTime();
    // Nothing moves while time is frozen.
    if (dt <= 0.0f) return;
    if (controller->isGrounded()) {
        // Reset on the ground so that gravity does not build up while standing.
        verticalSpeed_ = inputJump ? jumpSpeed : 0.0f;
    } else {
        verticalSpeed_ -= gravity * dt;
    }
    // A boost below 1 counts as 1, so it can never slow the character.
    engine::Vector3 motion = inputMoveDirection * (maxSpeed * (boost > 1.0f ? boost : 1.0f));
    motion.y = verticalSpeed_;
    controller->Move(motion * dt);
}

engine::Vector3 CharacterMotor::velocity() const {
    return controller_ ? controller_->velocity() : engine::Vector3::zero;
}
