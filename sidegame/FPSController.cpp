/*
 * Turns accumulated drag into the view's rotation and passes movement input on to the character
 * motor. Aim stores the drag, then Update adds it to the running yaw and pitch in rotationXtemp
 * and rotationYtemp, clamps them and applies base, yaw and pitch in that order. Methods that
 * re-aim the view do so by replacing originalRotation, the base Update builds on.
 */
#include "sidegame/FPSController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "sidegame/CharacterMotor.h"
#include "sidegame/GameManager.h"

using engine::Quaternion;
using engine::Vector3;

void FPSController::Start() {
    if (!FPSCamera) FPSCamera = GetComponentInChildren<engine::Camera>();
    GameManager* manager = GameManager::Instance();
    if (manager) manager->AssignPostions();
    if (!motor) motor = GetComponent<CharacterMotor>();
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetConstraints(body->constraints() | engine::FreezeRotation);
    }
    if (manager) originalRotation = Quaternion::Euler(manager->GetEularAnglesForTheCamera());
}

void FPSController::Update() {
    // A kick of 10 is 9.5 after one frame and about 9.03 after two; the decay counts frames, not
    // time.
    stunY += (0.0f - stunY) / 20.0f;
    float x = rotationXtemp + mouseDirection.x * sensitivityX * sensitivityXMult;
    // The yaw restarts at 0 on a full turn: 355 plus a turn of 10 gives 0, not 5.
    if (x >= 360.0f || x <= -360.0f) x = 0.0f;
    rotationX = rotationXtemp = ClampAngle(x, minimumX, maximumX);
    const float y = rotationYtemp + mouseDirection.y * sensitivityY * sensitivityYMult;
    rotationY = rotationYtemp = ClampAngle(y, minimumY, maximumY);
    xQuaternion = Quaternion::AngleAxis(rotationX, Vector3::up);
    // The kick is added after the pitch clamp, so it can pass the limits for a moment and leaves
    // the stored pitch unchanged.
    yQuaternion = Quaternion::AngleAxis(rotationY + stunY, Vector3::left);
    if (FPSmain) {
        // Only applying the rotation is held back here; drag still accumulates meanwhile.
        if (canUpdateRotation) FPSmain->transform().SetLocalRotation(originalRotation * xQuaternion * yQuaternion);
    } else {
        transform().SetLocalRotation(originalRotation * xQuaternion * yQuaternion);
    }
    breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10.0f;
}

void FPSController::Aim(const engine::Vector2& delta) {
    GameManager* manager = GameManager::Instance();
    mouseDirection = manager && manager->isCompleted ? engine::Vector2{} : delta;
}

void FPSController::Stun(float power) {
    GameManager* manager = GameManager::Instance();
    stunY = manager && manager->GetCurrentSelectedModeNo() == 3 ? power / 2.0f : power;
}

void FPSController::HideGun(bool show) {
    if (GunView) GunView->SetEnabled(show);
}

void FPSController::LockToZombie() {
    // A turn about the up axis, from the controller's forward to the zombie, both flattened: the view faces the
    // target with the horizon level.
    engine::Transform& root = ViewRoot();
    float yaw = 0.0f;
    if (targetZombie) {
        Vector3 to = targetZombie->transform().position() - root.position();
        Vector3 forward = transform().forward();
        to.y = forward.y = 0.0f;
        // A target straight above or below has no flat direction to measure, so yaw stays 0.
        if (to.sqrMagnitude() > 1e-10f && forward.sqrMagnitude() > 1e-10f)
            yaw = Vector3::SignedAngle(forward, to, Vector3::up);
    }
    root.SetLocalEulerAngles({0.0f, yaw, 0.0f});
    rotationX = rotationY = 0.0f;
    originalRotation = Quaternion::Euler(root.localEulerAngles());
}

void FPSController::UpdateCameraRotation() {
    originalRotation = Quaternion{0.47f, -0.06f, 0.0f, 1.0f};
    mouseDirection = {};
}

void FPSController::Move(Vector3 direction) {
    const float length = direction.magnitude();
    if (direction.sqrMagnitude() >= 1e-10f) {
        // Squaring the length softens small input: 0.5 becomes 0.25, and anything from 1 up
        // becomes 1.
        const float limited = std::min(length, 1.0f);
        direction = direction / length * (limited * limited);
    }
    // Only the yaw is used, so looking up or down does not tilt the movement.
    const float yaw = ViewRoot().eulerAngles().y;
    if (motor) motor->inputMoveDirection = Quaternion::Euler(0.0f, yaw, 0.0f) * direction;
}

void FPSController::Jump(bool jump) {
    if (motor) motor->inputJump = jump;
}

void FPSController::Boost(float value) {
    if (motor) motor->boost = value;
}

// Wraps by one turn at most, then clamps: 400 becomes 40 with limits of plus and minus 360.
float FPSController::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}

engine::Transform& FPSController::ViewRoot() { return FPSmain ? FPSmain->transform() : transform(); }
