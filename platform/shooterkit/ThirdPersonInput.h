#pragma once
// The kit's third-person input: reads the axes "Horizontal" and "Vertical" every frame, turns them into a
// camera-relative movement input of its motor (magnitude 2 at full stick: the kit runs), and "Jump" into a
// jump. While `ignoreAllInputsExceptCamera` is set it leaves the motor's input alone (the camera still reads
// the mouse on its own).
// Choice: without a camera the input is taken in world axes.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "platform/shooterkit/CharacterMotor.h"

namespace shooter_kit {

class ThirdPersonInput : public engine::MonoBehaviour {
public:
    engine::Ref<CharacterMotor> motor;
    engine::Ref<engine::Transform> cameraTransform;
    bool ignoreAllInputsExceptCamera = false;
    float minimumDuration = 0.0f;
    bool slowed = false;

    // Runs along the camera: a forward input of 0.5, made camera-relative, at magnitude 2.
    void UpdateRotation();
    void ActivatFist(bool show);

    void Awake() override;
    void Update() override;

private:
    engine::Vector3 CameraRelative(float horizontal, float vertical) const;
};

}  // namespace shooter_kit
