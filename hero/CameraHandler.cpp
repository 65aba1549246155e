/*
 * LateUpdate moves the rig toward the hero, while FixedTick stores the aim state, eases the pivot
 * and camera, and then turns the rig and tilts the pivot. The yaw and tilt persist in lookAngle
 * and tiltAngle, which Start takes from the existing transforms so that the first tick continues
 * from them. Default CameraValues stand in when none are assigned.
 */
#include "hero/CameraHandler.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "hero/CameraValues.h"
#include "hero/InputHandler.h"
#include "hero/TaviroController.h"

namespace QRV {

namespace {
using engine::Mathf;
using engine::Vector3;
constexpr float kLookDeadZone = 0.01f;
constexpr float kIdleTurnRate = 5.0f;
}  // namespace

void CameraHandler::Start() {
    if (!mTransform) mTransform = &transform();
    if (pivot) tiltAngle = pivot->localEulerAngles().x;
    lookAngle = mTransform->localEulerAngles().y;
}

void CameraHandler::LateUpdate() {
    if (!target || !target->mTransform || !mTransform) return;
    const CameraValues defaults;
    const CameraValues& v = values ? *values : defaults;
    const float speed = isAiming ? v.aimSpeed : v.moveSpeed;
    mTransform->SetPosition(
        Vector3::Slerp(mTransform->position(), target->mTransform->position(), speed * engine::Time::deltaTime()));
}

void CameraHandler::FixedTick(float d, bool /*aiming*/) {
    delta = d;
    if (!target || !mTransform) return;
    // The aiming argument is ignored; the controller's flags decide, and LateUpdate picks its
    // follow speed from the value stored here.
    isAiming = target->isAiming || target->lazerEyeActive;
    const CameraValues defaults;
    const CameraValues& v = values ? *values : defaults;
    HandlePosition(v, d);
    HandleRotation(v, d);
}

void CameraHandler::HandlePosition(const CameraValues& v, float d) {
    // With d at 0.02 and an adaptSpeed of 10, k is 0.2, a fifth of the remaining gap per tick. The
    // clamp keeps a long tick from overshooting.
    const float k = Mathf::Clamp01(d * v.adaptSpeed);
    if (pivot) {
        float x = isAiming ? v.aimX : v.normalX;
        if (leftPivot) x = -x;
        const Vector3 p = pivot->localPosition();
        pivot->SetLocalPosition(Vector3::Lerp(p, Vector3(x, v.normalY, p.z), k));
    }
    if (!camTrans) return;
    float z = isAiming ? v.aimZ : v.normalZ;
    const Vector3 wanted = mTransform->TransformPoint(Vector3(0.0f, 0.0f, z));
    engine::RaycastHit hit;
    // The camera sits at negative local z, so a hit 1.5 units from the pivot gives a z of -1.5.
    // The lerp below still eases toward it over several ticks.
    if (pivot && engine::Physics::Linecast(pivot->position(), wanted, hit, cameraCulling)) z = -hit.distance;
    const Vector3 local = camTrans->localPosition();
    camTrans->SetLocalPosition(Vector3(local.x, local.y, Mathf::Lerp(local.z, z, k)));
}

void CameraHandler::HandleRotation(const CameraValues& v, float d) {
    mouseX = InputHandler::GetAxis("Mouse X");
    mouseY = InputHandler::GetAxis("Mouse Y");
    float turnSpeed = v.x_rotate_Speed;
    // Steering turns the camera only while both mouse axes are quiet. The idle timer grows only
    // when the horizontal axis is within the dead zone too and the vertical one is exactly zero;
    // other input restarts it.
    if (std::fabs(mouseX) < kLookDeadZone && std::fabs(mouseY) < kLookDeadZone) {
        const float horizontal = InputHandler::GetAxis("Horizontal");
        if (std::fabs(horizontal) > kLookDeadZone) {
            mouseX = horizontal;
            turnSpeed *= isAiming ? YRotateSpeedAimingMultiplier : YRotateSpeedNormalMultiplier;
            resetter = 0.0f;
        } else if (InputHandler::GetAxis("Vertical") == 0.0f) {
            resetter += d;
        } else {
            resetter = 0.0f;
        }
    } else {
        resetter = 0.0f;
    }
    if (v.turnSmooth > 0.0f) {
        smoothX = Mathf::SmoothDamp(smoothX, mouseX, smoothXvelocity, v.turnSmooth, Mathf::Infinity, d);
        smoothY = Mathf::SmoothDamp(smoothY, mouseY, smoothYvelocity, v.turnSmooth, Mathf::Infinity, d);
    } else {
        smoothX = mouseX;
        smoothY = mouseY;
    }
    lookAngle += smoothX * turnSpeed;
    // After more than resetTme seconds idle, the rig swings round behind the hero by a fraction of
    // the remaining angle per tick.
    if (resetter > resetTme && target->mTransform) {
        const engine::Quaternion heroYaw = engine::Quaternion::Euler(0.0f, target->mTransform->eulerAngles().y, 0.0f);
        mTransform->SetRotation(engine::Quaternion::Slerp(mTransform->rotation(), heroYaw, d * kIdleTurnRate));
        // Storing the reached yaw lets the next manual look start from here; otherwise the rig
        // would snap back to the old angle.
        lookAngle = mTransform->eulerAngles().y;
    } else {
        mTransform->SetRotation(engine::Quaternion::Euler(0.0f, lookAngle, 0.0f));
    }
    // Clamping the stored angle means pushing against a limit builds up no excess that must be
    // undone before the tilt moves back.
    tiltAngle = Mathf::Clamp(tiltAngle - smoothY * v.y_rotate_Speed, v.minAngle, v.maxAngle);
    if (pivot) pivot->SetLocalRotation(engine::Quaternion::Euler(tiltAngle, 0.0f, 0.0f));
}

}  // namespace QRV
