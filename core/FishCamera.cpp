/*
 * Each frame turns the camera towards the target's angles first, then places it along the new
 * rotation, so position and view agree.
 */
#include "core/FishCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

void FishCamera::Update() {
    if (!target) return;
    engine::Transform& self = transform();
    const engine::Vector3 own = self.eulerAngles();
    const engine::Vector3 wanted = target->eulerAngles();
    // `smooth` counts fixed steps, not seconds: 0.3 with a 0.02 s step gives 0.006 s.
    const float smoothTime = smooth * engine::Time::fixedDeltaTime();
    const float dt = engine::Time::deltaTime();
    // The velocity fields carry the damping state between frames; resetting them would make the
    // motion jerk.
    const float pitch = engine::Mathf::SmoothDampAngle(own.x, wanted.x + Angle, xVelocity, smoothTime,
                                                       engine::Mathf::Infinity, dt);
    const float yaw =
        engine::Mathf::SmoothDampAngle(own.y, wanted.y, yVelocity, smoothTime, engine::Mathf::Infinity, dt);
    const engine::Quaternion rotation = engine::Quaternion::Euler(pitch, yaw, 0.0f);
    self.SetRotation(rotation);

    const engine::Vector3 pivot = target->position() + engine::Vector3(0.0f, height, 0.0f);
    const engine::Vector3 direction = rotation * -engine::Vector3::forward;
    // Full distance applies unless the ray hits something nearer.
    float reach = distance;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(pivot, direction, hit, distance, lineOfSightMask)) reach = hit.distance;
    self.SetPosition(pivot + direction * reach);
}
