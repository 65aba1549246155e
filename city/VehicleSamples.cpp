/*
 * Keeps a chase camera behind and above its target, in LateUpdate so that it follows the target's
 * movement from Update.
 */
#include "city/VehicleSamples.h"

#include "engine/core/GameObject.h"

void CarCamera::LateUpdate() {
    if (!cameraTarget) return;
    const engine::Vector3 at = cameraTarget->position();
    const engine::Vector3 forward = cameraTarget->forward();
    transform().SetPosition({at.x - forward.x * cameraDistance, at.y + cameraHeight, at.z - forward.z * cameraDistance});
    transform().LookAt(at + forward * targetOffset);
}
