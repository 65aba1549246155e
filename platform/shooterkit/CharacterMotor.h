#pragma once
// The kit's character motor: a rigid-body capsule moved along its movement input. Each physics step it casts
// a short ray down for the grounded flag, sets the horizontal velocity from the input (none while a custom
// action runs) and pulls the body down by its own gravity `Gravity` (m/s^2, default the engine's).
// Choices: with the body's engine gravity on, the engine's pull is swapped for `Gravity`; with it off the
// motor pulls alone, except while a custom action plays with root motion on (the animation holds the body,
// as on a wall). The gliding lightens the fall by rewriting `Gravity`. The pivot is at the feet. Custom actions are marked
// here and their animator trigger fired; cover is a flag the motor leaves and forgets.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "platform/shooterkit/ShooterKit.h"

namespace shooter_kit {

class CharacterMotor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Animator> animator;
    // The camera the motor follows (its yaw turns the character for a jump) and the camera object of the kit.
    engine::Ref<engine::Transform> followedCamera;
    engine::Ref<engine::Transform> cameraObject;
    engine::Ref<Item> currentWeapon;

    float Gravity = 9.81f;
    bool isGrounded = false;
    bool useIK = true;
    bool isPerformingCustomAction = false;
    bool isInCover = false;
    bool isAboutToJump = false;
    float moveSpeed = 5.0f;
    float jumpSpeed = 6.0f;
    float groundRay = 0.35f;
    // World-space wish direction, magnitude up to 2 (run).
    engine::Vector3 movementInput;
    std::string lastCustomAction;

    void OnCustomAction(const std::string& name);
    void OnFinishCustomAction() { isPerformingCustomAction = false; }
    void RotateInCameraDirection(bool jumping);
    void LeaveCover() { isInCover = false; }
    void Jump();
    // Hides or shows the current weapon's gun model, when it is a gun.
    void ShowWeapon(bool show);

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace shooter_kit
