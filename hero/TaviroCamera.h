#pragma once
// The third-person orbit camera that follows the hero on foot.
//
// Once per physics step the input reader turns it (RotateCamera): the side offset, orbit height and distance
// follow the hero's state (normal, aiming, custom action, tornado, gliding, rope, flying) from the
// CameraValues asset, and the look input is smoothed into pitch and yaw. Every frame after the updates it
// places itself (CameraMovement, from LateUpdate): behind and beside a hidden "targetLookAt" object above the
// hero, pulled in when walls or a ceiling come between camera and hero.
//
// Choices:
// - Without the CameraValues asset (cameraValues empty) the per-state offsets are skipped: the camera keeps
//   its own height, side offset and default distance, and eases distance at the asset's default adapt speed.
// - No blend of the ceiling probe when cullingHeight equals height, and no height change near walls when
//   cullingMinDist is 0: both would divide by zero.
// - Init on a camera that already has its look-at object moves that object instead of making another; the
//   look-at object dies with the camera.
// - A new soft reset replaces a running one.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

namespace QRV {

struct CameraValues;
class TaviroController;

class TaviroCamera : public engine::MonoBehaviour {
public:
    engine::Vector3 distanceOffset;
    engine::Ref<engine::Transform> target;
    float smoothCameraRotation = 12.0f;
    int cullingLayer = 1 << 0;
    bool lockCamera = false;
    float rightOffset = 0.0f;
    float defaultDistance = 2.5f;
    float height = 1.4f;
    float smoothFollow = 10.0f;
    float xMouseSensitivity = 3.0f;
    float yMouseSensitivity = 3.0f;
    float yMinLimit = -40.0f;
    float yMaxLimit = 80.0f;
    float resetTme = 1.0f;
    float resetter = 0.0f;
    float autoRotateSpeed = 0.02f;
    float normalSmoothRotation = 5.0f;
    int indexList = 0;
    int indexLookPoint = 0;
    float offSetPlayerPivot = 0.0f;
    std::string currentStateName;
    engine::Ref<engine::Transform> currentTarget;
    engine::Vector2 movementSpeed;
    engine::Ref<engine::Transform> targetLookAt;
    engine::Vector3 currentTargetPos;
    engine::Vector3 lookPoint;
    engine::Vector3 current_cPos;
    engine::Vector3 desired_cPos;
    engine::Ref<engine::Camera> _camera;
    float distance = 5.0f;
    float mouseY = 0.0f;
    float mouseX = 0.0f;
    float currentHeight = 0.0f;
    float cullingDistance = 0.0f;
    float checkHeightRadius = 0.4f;
    float clipPlaneMargin = 0.0f;
    float forward = -1.0f;
    float xMinLimit = -360.0f;
    float xMaxLimit = 360.0f;
    float cullingHeight = 0.2f;
    float cullingMinDist = 0.1f;
    float smoothX = 0.0f;
    float smoothY = 0.0f;
    float smoothXvelocity = 0.0f;
    float smoothYvelocity = 0.0f;
    float turnSmooth = 0.1f;
    float originalResetTime = 0.0f;
    const CameraValues* cameraValues = nullptr;
    engine::Ref<TaviroController> taviro;
    bool isInit = false;
    engine::Vector3 rotationOffset;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Init();
    // Look x and y, then the joystick axes and the flight side axis (already scaled for flight).
    virtual void RotateCamera(float x, float y, float horizontal, float vertical, float rightLeft);
    void CameraMovement();
    // Follow newTarget, or the main target when none is given.
    void SetTarget(engine::Transform* newTarget);
    void SetMainTarget(engine::Transform* newTarget);
    void HaradResetCamera();
    void SoftReset(float resetTime);
    engine::Ray ScreenPointToRay(const engine::Vector3& point) const;
    // (distance, height, side offset); SetOffset takes (side offset, height, distance).
    engine::Vector3 GetOffsetVector() const { return {distance, height, rightOffset}; }
    void SetOffset(const engine::Vector3& v);

    static float ClampAngle(float angle, float min, float max);
    // The culling height after a ceiling probe hit at hitDistance; unchanged when cullingHeight equals height.
    static float CeilingCullingHeight(float height, float cullingHeight, float hitDistance);
    // The orbit height after a wall hit at hitDistance nearer than the default distance; currentHeight
    // unchanged when cullingMinDist is 0.
    static float WallOrbitHeight(float currentHeight, float height, float cullingHeight, float hitDistance,
                                 float cullingMinDist);

private:
    void ApplyStateOffsets(const CameraValues& v, float& x, float& y, float horizontal, float vertical,
                           float rightLeft);
    engine::Vector3 TargetRootAngles() const;

    engine::Tween pitchReset_;
    engine::Tween yawReset_;
};

}  // namespace QRV
