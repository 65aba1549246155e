/*
 * Orbits a camera around a target and shortens the orbit when something blocks it. RotateCamera
 * turns look input into the mouseY (pitch) and mouseX (yaw) angles and eases distance;
 * CameraMovement reads them, probes for ceilings and walls, then places the look-at object and the
 * camera. Both write distance, so a wall pulls it in at once and later RotateCamera calls ease it
 * back toward defaultDistance. Init has to run with a target first, because RotateCamera and the
 * resets do nothing until isInit is set.
 */
#include "hero/TaviroCamera.h"

#include <cmath>

#include "core/TQConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "hero/CameraValues.h"
#include "hero/Extent.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {

using engine::Mathf;
using engine::Vector3;

constexpr float kLookDeadZone = 0.01f;
constexpr float kSteerYawBoost = 4.0f;
constexpr float kWallMargin = 0.2f;
constexpr float kCeilingMargin = 0.2f;
constexpr float kStateBlend = 0.1f;
constexpr float kCustomActionBlend = 0.05f;
constexpr float kCustomActionDistance = 5.0f;
constexpr float kCustomActionHeight = -3.0f;
constexpr float kFlyingSideMultiplier = 5.0f;

// k is the share of the remaining gap closed per call and is not clamped here: from 2 toward 4
// with k at 0.1 gives 2.2, then 2.38.
float Blend(float v, float t, float k) { return v + (t - v) * k; }

// Blends (side, height, distance) toward a triple given in the same order.
void BlendTriple(float& side, float& h, float& dist, const Vector3& to, float k) {
    side = Blend(side, to.x, k);
    h = Blend(h, to.y, k);
    dist = Blend(dist, to.z, k);
}

}  // namespace

void TaviroCamera::Start() { Init(); }

void TaviroCamera::OnDestroy() {
    if (targetLookAt) engine::Destroy(&targetLookAt->gameObject());
}

void TaviroCamera::Init() {
    if (!target) return;
    _camera = GetComponent<engine::Camera>();
    currentTarget = target;
    currentTargetPos = target->position() + Vector3::up * offSetPlayerPivot;
    if (!targetLookAt) targetLookAt = &engine::GameObject::Create("targetLookAt")->transform();
    targetLookAt->SetPositionAndRotation(target->position(), target->rotation());
    const Vector3 angles = target->eulerAngles();
    mouseY = angles.x;
    mouseX = angles.y;
    distance = defaultDistance;
    currentHeight = height;
    originalResetTime = resetTme;
    isInit = true;
}

Vector3 TaviroCamera::TargetRootAngles() const {
    // The hierarchy's root supplies the angles, so following a child transform still lines the
    // camera up with the whole body.
    engine::Transform* t = currentTarget ? currentTarget.get() : target.get();
    return t ? t->root().localEulerAngles() : Vector3::zero;
}

// x and y are references so that a state can replace the look input before RotateCamera smooths
// it. Later checks overwrite or blend over earlier ones, so their order is a priority, with flight
// having the last word.
void TaviroCamera::ApplyStateOffsets(const CameraValues& v, float& x, float& y, float horizontal, float vertical,
                                     float rightLeft) {
    const TaviroController& c = *taviro;
    // Height restarts from normalY on each call, while side offset and distance carry over and
    // converge. An aiming blend therefore yields a fixed height: normalY 1.4 and aimY 1.0 give
    // 1.36 every time.
    height = v.normalY;
    if (!(c.isStrafing && !c.isChangingCloth)) {
        rightOffset = Blend(rightOffset, v.normalX, kStateBlend);
        defaultDistance = Blend(defaultDistance, v.normalZ, kStateBlend);
        height = v.normalY;
    } else if (c.customAction) {
        rightOffset = Blend(rightOffset, 0.0f, kCustomActionBlend);
        defaultDistance = Blend(defaultDistance, kCustomActionDistance, kCustomActionBlend);
        height = Blend(v.normalY, kCustomActionHeight, kCustomActionBlend);
    } else {
        rightOffset = Blend(rightOffset, v.aimX, kStateBlend);
        defaultDistance = Blend(defaultDistance, v.aimZ, kStateBlend);
        height = Blend(v.normalY, v.aimY, kStateBlend);
    }
    if (c.isTornadoActive) {
        rightOffset = v.tornadoX;
        height = v.tornadoY;
        defaultDistance = v.tornadoZ;
        x = 0.0f;
        y = 0.0f;
    }
    if (c.isGliding) BlendTriple(rightOffset, height, defaultDistance, v.glidingValues, kStateBlend);
    if (c.isRopeActive) BlendTriple(rightOffset, height, defaultDistance, v.ropeFlyingValues, kStateBlend);
    if (c.isFlying) {
        BlendTriple(rightOffset, height, defaultDistance, {v.flyingIdleX, v.flyingIdleY, v.flyingIdleZ},
                    kStateBlend);
        // With the look input idle, the flight side axis turns the camera instead.
        if (std::fabs(x) < kLookDeadZone) x = rightLeft * kFlyingSideMultiplier;
        const bool moving = horizontal != 0.0f || vertical != 0.0f;
        if (c.isAiming) {
            if (moving) {
                // Moving while aiming in flight takes its values at once; the other flight cases
                // ease in.
                rightOffset = v.aimMoveX;
                height = v.aimMoveY;
                defaultDistance = v.aimMoveZ;
            } else {
                BlendTriple(rightOffset, height, defaultDistance, {v.aimIdleX, v.aimIdleY, v.aimIdleZ}, kStateBlend);
            }
        } else if (moving) {
            BlendTriple(rightOffset, height, defaultDistance, {v.flyingMoveX, v.flyingMoveY, v.flyingMoveZ},
                        kStateBlend);
        }
    }
}

void TaviroCamera::RotateCamera(float x, float y, float horizontal, float vertical, float rightLeft) {
    if (!isInit || !taviro) return;
    const TaviroController& c = *taviro;
    const float dt = engine::Time::deltaTime();
    if (cameraValues) ApplyStateOffsets(*cameraValues, x, y, horizontal, vertical, rightLeft);

    float yawSensitivity = xMouseSensitivity;
    if (std::fabs(x) >= kLookDeadZone || std::fabs(y) >= kLookDeadZone) {
        resetter = 0.0f;
        lockCamera = false;
    } else {
        const bool onFoot = c.isGrounded && !c.isClimbing;
        if (std::fabs(horizontal) > kLookDeadZone && onFoot) {
            // Steering the hero turns the camera with him.
            x = horizontal;
            yawSensitivity *= kSteerYawBoost;
            resetter = 0.0f;
            lockCamera = false;
        }
        if (vertical != 0.0f && onFoot) {
            resetter = 0.0f;
            lockCamera = false;
        } else {
            // Idle time adds up here, and aiming holds it at zero. Past resetTme CameraMovement
            // switches to autoRotateSpeed whatever the scene, but the lock to the hero's heading
            // is limited to the tutorial scene.
            resetter = c.isAiming ? 0.0f : resetter + dt;
            if (resetter > resetTme &&
                engine::SceneManager::GetActiveScene().name() == TQConstants::TUTORIAL_SCENE_NAME)
                lockCamera = true;
        }
    }

    if (turnSmooth > 0.0f) {
        // SmoothDamp keeps its running speed in the velocity members between calls, so they must
        // persist with smoothX and smoothY.
        smoothX = Mathf::SmoothDamp(smoothX, x, smoothXvelocity, turnSmooth, Mathf::Infinity, dt);
        smoothY = Mathf::SmoothDamp(smoothY, y, smoothYvelocity, turnSmooth, Mathf::Infinity, dt);
    } else {
        smoothX = x;
        smoothY = y;
    }
    // These are degrees per call, not per second: a smoothed x of 0.5 at sensitivity 3 adds 1.5
    // degrees, or 6 when steering has raised the sensitivity fourfold.
    mouseY -= smoothY * yMouseSensitivity;
    mouseX += smoothX * yawSensitivity;
    movementSpeed = engine::Vector2(x, -y);

    if (lockCamera) {
        const Vector3 angles = TargetRootAngles();
        mouseY = angles.x;
        mouseX = angles.y;
        smoothCameraRotation = autoRotateSpeed;
    } else {
        mouseY = ClampAngle(mouseY, yMinLimit, yMaxLimit);
        mouseX = ClampAngle(mouseX, xMinLimit, xMaxLimit);
    }

    const float adaptSpeed = cameraValues ? cameraValues->adaptSpeed : CameraValues{}.adaptSpeed;
    // The clamp makes a long step land on defaultDistance instead of overshooting it.
    distance = Blend(distance, defaultDistance, Mathf::Clamp01(adaptSpeed * dt));
    cullingDistance = Blend(cullingDistance, distance, Mathf::Clamp01(dt));
}

void TaviroCamera::CameraMovement() {
    if (!target || !targetLookAt || !currentTarget || !_camera) return;
    engine::Transform& look = *targetLookAt;
    engine::Transform& self = transform();

    // With forward at its default of -1 the direction points behind the look-at object.
    // Normalizing makes rightOffset change the angle and not the orbit length: -1 and 0.5 become
    // about -0.89 and 0.45.
    Vector3 d = look.forward() * forward + look.right() * rightOffset;
    d = d.sqrMagnitude() > 0.0f ? d.normalized() : Vector3::zero;

    currentTargetPos = currentTarget->position() + Vector3::up * offSetPlayerPivot;
    desired_cPos = currentTargetPos + Vector3::up * height;
    current_cPos = currentTargetPos + Vector3::up * currentHeight;

    // Both near planes are taken before the wall tests, which go on to change distance and
    // currentHeight.
    const ClipPlanePoints nearAtCurrent =
        Extent::NearClipPlanePoints(*_camera, current_cPos + d * distance, clipPlaneMargin);
    const ClipPlanePoints nearAtDesired =
        Extent::NearClipPlanePoints(*_camera, desired_cPos + d * distance, clipPlaneMargin);

    engine::RaycastHit hit;
    if (engine::Physics::SphereCast(currentTargetPos, checkHeightRadius, Vector3::up, hit,
                                    cullingHeight + kCeilingMargin, cullingLayer,
                                    engine::QueryTriggerInteraction::Ignore))
        cullingHeight = CeilingCullingHeight(height, cullingHeight, hit.distance);

    if (Extent::CullingRayCast(desired_cPos, nearAtDesired, hit, distance + kWallMargin, cullingLayer,
                               cullingDistance)) {
        // The margin keeps the camera off the surface: a hit at 1.5 leaves a distance of 1.3.
        distance = hit.distance - kWallMargin;
        if (distance < defaultDistance) {
            currentHeight = WallOrbitHeight(currentHeight, height, cullingHeight, hit.distance, cullingMinDist);
            current_cPos = currentTargetPos + Vector3::up * currentHeight;
        }
    } else {
        currentHeight = height;
    }

    // This second test starts from the height just chosen above, since moving the orbit point can
    // bring a different obstacle into the way.
    if (Extent::CullingRayCast(current_cPos, nearAtCurrent, hit, distance, cullingLayer, cullingDistance))
        distance = Mathf::Clamp(cullingDistance, 0.0f, defaultDistance);

    // The look point gets the same sideways shift as the camera, so the view runs parallel to the
    // look-at object's forward instead of turning in toward the hero. It has to be computed before
    // the rotation below, because d also comes from the old orientation.
    lookPoint = current_cPos + look.forward() * 2.0f + look.right() * Vector3::Dot(d * distance, look.right());
    look.SetPosition(current_cPos);
    smoothCameraRotation = resetter > resetTme ? autoRotateSpeed : normalSmoothRotation;
    look.SetRotation(engine::Quaternion::Slerp(look.rotation(), engine::Quaternion::Euler(mouseY, mouseX, 0.0f),
                                               smoothCameraRotation));

    self.SetPosition(current_cPos + d * distance);
    self.LookAt(lookPoint);
    // LookAt replaces the whole rotation, so the extra offset can only be added after it.
    self.SetEulerAngles(self.eulerAngles() + rotationOffset);
    movementSpeed = engine::Vector2(0.0f, 0.0f);
}

void TaviroCamera::LateUpdate() { CameraMovement(); }

void TaviroCamera::SetTarget(engine::Transform* newTarget) { currentTarget = newTarget ? newTarget : target.get(); }

void TaviroCamera::SetMainTarget(engine::Transform* newTarget) {
    // A null target is stored as well: Init then returns early and CameraMovement leaves the
    // camera where it is until a target is set.
    target = newTarget;
    currentTarget = newTarget;
    if (newTarget) {
        const Vector3 angles = newTarget->eulerAngles();
        mouseY = angles.x;
        mouseX = angles.y;
    }
    Init();
}

void TaviroCamera::HaradResetCamera() {
    if (!isInit) return;
    const Vector3 angles = TargetRootAngles();
    mouseY = angles.x;
    mouseX = angles.y;
}

void TaviroCamera::SoftReset(float resetTime) {
    if (!isInit) return;
    const Vector3 angles = TargetRootAngles();
    pitchReset_.Kill();
    yawReset_.Kill();
    // The lambdas hold a Ref and test it, so a tween step that runs after the camera is gone
    // changes nothing. The end angles are read once, so a hero who turns during the reset is not
    // followed.
    engine::Ref<TaviroCamera> self = this;
    pitchReset_ = engine::Tweens::To([self] { return self ? self->mouseY : 0.0f; },
                                     [self](float v) { if (self) self->mouseY = v; }, angles.x, resetTime)
                      .SetTarget(this);
    yawReset_ = engine::Tweens::To([self] { return self ? self->mouseX : 0.0f; },
                                   [self](float v) { if (self) self->mouseX = v; }, angles.y, resetTime)
                    .SetTarget(this);
}

engine::Ray TaviroCamera::ScreenPointToRay(const engine::Vector3& point) const {
    return _camera ? _camera->ScreenPointToRay(point) : engine::Ray(transform().position(), transform().forward());
}

// None of this is pinned: later RotateCamera calls ease distance back toward defaultDistance and,
// with a CameraValues asset, set the height again.
void TaviroCamera::SetOffset(const Vector3& v) {
    rightOffset = v.x;
    height = v.y;
    distance = v.z;
}

// Inside the range the blend works out to hitDistance minus the margin: height 1.4, cullingHeight
// 0.2 and a hit at 1.0 give a factor of 0.5 and a result of 0.8. The clamp keeps the result
// between the two heights.
float TaviroCamera::CeilingCullingHeight(float height, float cullingHeight, float hitDistance) {
    if (cullingHeight == height) return cullingHeight;
    return Blend(height, cullingHeight, Mathf::Clamp01((hitDistance - kCeilingMargin - height) / (cullingHeight - height)));
}

// A hit at cullingMinDist or nearer gives cullingHeight, and one at twice that distance or more
// gives the full height. With cullingMinDist 0.1, a hit at 0.15 lands halfway, so 0.2 and 1.4 give
// 0.8.
float TaviroCamera::WallOrbitHeight(float currentHeight, float height, float cullingHeight, float hitDistance,
                                    float cullingMinDist) {
    if (cullingMinDist == 0.0f) return currentHeight;
    return Blend(cullingHeight, height, Mathf::Clamp01((hitDistance - cullingMinDist) / cullingMinDist));
}

float TaviroCamera::ClampAngle(float angle, float min, float max) {
    while (angle < -360.0f) angle += 360.0f;
    while (angle > 360.0f) angle -= 360.0f;
    // Whole turns are removed before the clamp, so 370 is limited as 10, while exactly 360 or -360
    // stays as it is.
    return Mathf::Clamp(angle, min, max);
}

}  // namespace QRV
