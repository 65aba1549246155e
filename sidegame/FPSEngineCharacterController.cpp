/*
 * Turns the drags and slider values raised by an input manager into a view rotation and a zoom
 * request. Each drag adds to the stored yaw and pitch, and the view root is then set from the
 * start rotation taken in Start plus those two angles. A slider value goes to the shooter's
 * current gun, which calls back UpdateUi when its camera move reaches the point where the
 * crosshair should change.
 */
#include "sidegame/FPSEngineCharacterController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sidegame/FPSEngineGun.h"
#include "sidegame/FPSEngineInputManager.h"
#include "sidegame/FPSEngineShooterController.h"
#include "sidegame/GameManager.h"

namespace Sarvik::Hero {

// subscribedTo_ doubles as the "already listening" mark, so a repeated enable adds no second pair
// of listeners. OnDisable uses it too, and so reaches the right manager even if inputManager was
// reassigned meanwhile.
void FPSEngineCharacterController::OnEnable() {
    if (!inputManager) inputManager = GetComponent<FPSEngineInputManager>();
    if (!inputManager || subscribedTo_) return;
    subscribedTo_ = inputManager;
    const engine::Ref<FPSEngineCharacterController> self(this);
    sliderListener_ = inputManager->zoomSliderEvent.AddListener([self](float v) {
        if (self) self->OnSliderValueChange(v);
    });
    mouseListener_ = inputManager->mouseInputEvent.AddListener([self](engine::Vector2 drag) {
        if (self) self->CameraMovement(drag);
    });
}

void FPSEngineCharacterController::OnDisable() {
    if (subscribedTo_) {
        subscribedTo_->zoomSliderEvent.RemoveListener(sliderListener_);
        subscribedTo_->mouseInputEvent.RemoveListener(mouseListener_);
    }
    subscribedTo_ = nullptr;
}

void FPSEngineCharacterController::Start() {
    if (GameManager* level = GameManager::Instance())
        originalRotation = engine::Quaternion::Euler(level->GetEularAnglesForTheCamera());
    else
        originalRotation = (FPSmain ? FPSmain->transform() : transform()).localRotation();
}

void FPSEngineCharacterController::CameraMovement(engine::Vector2 mouseInput) {
    mouseDirection = mouseInput;
    float yaw = rotationXtemp + mouseInput.x * mouseXSensity * sensitivityXMult;
    // A full turn in either direction restarts the yaw at 0 before the limits apply: 350 plus a
    // drag of 10 gives 360, stored as 0.
    if (yaw >= 360.0f || yaw <= -360.0f) yaw = 0.0f;
    yaw = ClampAngle(yaw, minX, maxX);
    const float pitch = ClampAngle(rotationYtemp + mouseInput.y * mouseYSensitivity * sensitivityYMult, minY, maxY);
    rotationX = rotationXtemp = yaw;
    rotationY = rotationYtemp = pitch;
    engine::Transform& root = FPSmain ? FPSmain->transform() : transform();
    // Yaw is multiplied in before pitch, so the pitch tilts about the already turned right axis
    // and the view does not roll.
    root.SetLocalRotation(originalRotation * engine::Quaternion::AngleAxis(yaw, engine::Vector3::up) *
                          engine::Quaternion::AngleAxis(pitch, -engine::Vector3::right));
}

void FPSEngineCharacterController::OnSliderValueChange(float value) {
    zoom = value > 0.0f;
    if (auto* shooter = GetComponent<FPSEngineShooterController>(); shooter && shooter->currentGun)
        shooter->currentGun->CameraToZoom(zoom);
}

void FPSEngineCharacterController::UpdateUi(bool normal) {
    if (normalCrossHair) normalCrossHair->SetActive(normal);
    if (zoomedCrossHair) zoomedCrossHair->SetActive(!normal);
}

// Takes off or adds at most one turn, then applies the limits: 400 with limits -360 and 360
// becomes 40, and 70 with limits -60 and 60 becomes 60.
float FPSEngineCharacterController::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::min(std::max(angle, min), max);
}

}  // namespace Sarvik::Hero
