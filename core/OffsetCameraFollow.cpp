/*
 * Eases the camera toward the target plus the offset measured in Start, while the trigger
 * callbacks flip zMove, which FixedUpdate reads.
 */
#include "core/OffsetCameraFollow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

void OffsetCameraFollow::Start() {
    zMove = true;
    if (target) offset = transform().position() - target->position();
}

void OffsetCameraFollow::FixedUpdate() {
    if (!target) return;
    engine::Transform& self = transform();
    const engine::Vector3 current = self.position();
    engine::Vector3 desired = target->position() + offset;
    // Only the goal's z is held, so x and y keep following: current z 10 and desired z 8 give 10.
    if (!zMove && desired.z < current.z) desired.z = current.z;
    self.SetPosition(engine::Vector3::Lerp(current, desired, smoothing * engine::Time::fixedDeltaTime()));
    self.LookAt(target->position());
}

void OffsetCameraFollow::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Finish")) zMove = false;
}

void OffsetCameraFollow::OnTriggerExit(engine::Collider& /*other*/) { zMove = true; }
