#pragma once
// A second, simpler hero camera rig: the rig follows the hero, a pivot under it tilts, and the camera under
// the pivot keeps its line of sight. Nothing drives its physics tick (FixedTick); the rig only follows.
//
// Choices: the yaw turn speed is the values' x_rotate_Speed, steering with the stick multiplies it by
// YRotateSpeedNormalMultiplier (YRotateSpeedAimingMultiplier while aiming); the pivot and camera ease at
// clamp01(d * adaptSpeed) per tick.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {
class Camera;
}

namespace QRV {

struct CameraValues;
class TaviroController;

class CameraHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> camTrans;
    engine::Ref<TaviroController> target;
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::Transform> mTransform;
    bool leftPivot = false;
    engine::Ref<engine::Camera> Camera;
    float delta = 0.0f;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    float smoothX = 0.0f;
    float smoothY = 0.0f;
    float smoothXvelocity = 0.0f;
    float smoothYvelocity = 0.0f;
    float lookAngle = 0.0f;
    float tiltAngle = 0.0f;
    const CameraValues* values = nullptr;
    bool isAiming = false;
    int cameraCulling = engine::Physics::DefaultRaycastLayers;
    float resetTme = 1.0f;
    float resetter = 0.0f;
    bool lockCamera = false;
    float YRotateSpeedNormalMultiplier = 10.0f;
    float YRotateSpeedAimingMultiplier = 5.0f;
    int lineOfSightMask = 0;

    void Start() override;
    void LateUpdate() override;
    void FixedTick(float d, bool aiming);

private:
    void HandlePosition(const CameraValues& v, float d);
    void HandleRotation(const CameraValues& v, float d);
};

}  // namespace QRV
