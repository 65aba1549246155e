/*
 * Places two kinds of trailing camera in LateUpdate. VehicleCamera either copies a listed view or
 * eases toward a spot behind its target, and SmoothFollow eases only heading and height. Both
 * leave the camera alone when there is no target to follow.
 */
#include "platform/vehiclecam/VehicleCamera.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/vehiclecam/SmoothFollow.h"

namespace platform::vehiclecam {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void VehicleCamera::Snap() { Follow(1.0f); }

void VehicleCamera::LateUpdate() {
    const int views = static_cast<int>(cameraViews.size());
    // Index 1 is the first list entry; an index out of range or an empty entry falls through to
    // the follow view.
    if (cameraIndex > 0 && cameraIndex <= views) {
        if (engine::Transform* view = cameraViews[static_cast<std::size_t>(cameraIndex - 1)].get()) {
            transform().SetPositionAndRotation(view->position(), view->rotation());
            return;
        }
    }
    // A 0.02 second frame at damping 6 covers 0.12 of the way; the clamp stops a long frame from
    // overshooting.
    Follow(Mathf::Clamp01(engine::Time::deltaTime() * followDamping));
}

void VehicleCamera::Follow(float t) {
    engine::Transform* car = target.get();
    if (!car) return;
    const float heading = car->eulerAngles().y;
    const float current = transform().eulerAngles().y;
    // A full step takes the heading directly, which lets Snap skip both easings.
    const float yaw = t >= 1.0f ? heading
                                : Mathf::LerpAngle(current, heading,
                                                   Mathf::Clamp01(engine::Time::deltaTime() * rotationDamping));
    const Quaternion look = Quaternion::Euler(angle, yaw, 0.0f);
    // Stepping back along the tilted view also lifts the camera: 20 degrees at distance 5 adds
    // about 1.7 to the height.
    const Vector3 goal = car->position() + Vector3(0.0f, height, 0.0f) - (look * Vector3(0.0f, 0.0f, 1.0f)) * distance;
    transform().SetPositionAndRotation(Vector3::Lerp(transform().position(), goal, t), look);
}

void SmoothFollow::LateUpdate() {
    engine::Transform* t = target.get();
    if (!t) return;
    const float dt = engine::Time::deltaTime();
    const float yaw = Mathf::LerpAngle(transform().eulerAngles().y, t->eulerAngles().y, rotationDamping * dt);
    const float y = Mathf::Lerp(transform().position().y, t->position().y + height, heightDamping * dt);
    // The flat distance is exact every frame.
    Vector3 pos = t->position() - (Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3(0.0f, 0.0f, 1.0f)) * distance;
    pos.y = y;
    transform().SetPosition(pos);
    transform().LookAt(*t);
}

}  // namespace platform::vehiclecam
