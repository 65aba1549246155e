/*
 * Turns movement input into rigid-body velocity and applies the motor's own gravity in each
 * physics step. The ground check there decides whether input steers the body and whether Jump may
 * start. A custom action blocks steering, jumping and further custom actions until
 * OnFinishCustomAction clears its flag.
 */
#include "platform/shooterkit/CharacterMotor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace shooter_kit {

void CharacterMotor::Awake() {
    if (!body) body = GetComponent<engine::Rigidbody>();
    if (!animator) animator = GetComponent<engine::Animator>();
    // Gravity is a positive strength, so the sign flips: an engine value of -9.81 gives 9.81. This
    // replaces any value set before Awake.
    Gravity = -engine::Physics::gravity().y;
}

void CharacterMotor::OnCustomAction(const std::string& name) {
    if (isPerformingCustomAction) return;
    isPerformingCustomAction = true;
    lastCustomAction = name;
    LeaveCover();
    ShowWeapon(false);
    if (animator) animator->SetTrigger(name);
}

void CharacterMotor::ShowWeapon(bool show) {
    auto* gun = dynamic_cast<Gun*>(currentWeapon.get());
    if (gun && gun->visiblePart) gun->visiblePart->SetActive(show);
}

void CharacterMotor::RotateInCameraDirection(bool jumping) {
    engine::Transform* from = jumping ? followedCamera.get() : cameraObject.get();
    if (!from) return;
    // Passes only between the two flag changes in Jump, which therefore raises isAboutToJump first
    // and clears isGrounded last.
    if (jumping && !(isGrounded && isAboutToJump)) return;
    engine::Vector3 euler = transform().localEulerAngles();
    euler.y = from->eulerAngles().y;
    transform().SetLocalEulerAngles(euler);
    if (body) body->SetRotation(transform().rotation());
}

void CharacterMotor::Jump() {
    if (!isGrounded || !body || isPerformingCustomAction) return;
    isAboutToJump = true;
    RotateInCameraDirection(true);
    engine::Vector3 v = body->velocity();
    v.y = jumpSpeed;
    body->SetVelocity(v);
    isAboutToJump = false;
    // Blocks a second jump until the next physics step checks the ground again.
    isGrounded = false;
}

void CharacterMotor::FixedUpdate() {
    if (!body) return;
    // Starting 0.2 above the feet keeps the ray from beginning at or under the floor; that height
    // is added to its length, so it still reaches groundRay below them.
    const engine::Vector3 origin = transform().position() + engine::Vector3::up * 0.2f;
    isGrounded = false;
    for (const engine::RaycastHit& h : engine::Physics::RaycastAll(origin, engine::Vector3::down, 0.2f + groundRay)) {
        // The ray starts within the character's own height, and a hit on its own collider must not
        // count as ground.
        if (h.collider && &h.collider->gameObject() == &gameObject()) continue;
        isGrounded = true;
        break;
    }
    if (!body->isKinematic()) {
        // Cancels the engine's pull, then adds Gravity: with 9.81 and a Gravity of 3 the force is
        // 6.81 upward, leaving a net pull of 3.
        if (body->useGravity())
            body->AddForce(-engine::Physics::gravity() + engine::Vector3::down * Gravity, engine::ForceMode::Acceleration);
        else if (!(isPerformingCustomAction && animator && animator->applyRootMotion))
            body->AddForce(engine::Vector3::down * Gravity, engine::ForceMode::Acceleration);
    }
    if (isPerformingCustomAction || body->isKinematic()) return;
    if (isGrounded) {
        engine::Vector3 v = body->velocity();
        // Input reaches 2, hence the half: 2 gives the full moveSpeed of 5, 1 gives 2.5. In the
        // air this block is skipped and the horizontal velocity carries on.
        v.x = movementInput.x * moveSpeed * 0.5f;
        v.z = movementInput.z * moveSpeed * 0.5f;
        body->SetVelocity(v);
        engine::Vector3 flat(movementInput.x, 0.0f, movementInput.z);
        // Near-zero input has no direction to face, so the last heading stays.
        if (flat.sqrMagnitude() > 1e-4f) body->SetRotation(engine::Quaternion::LookRotation(flat));
    }
}

}  // namespace shooter_kit
