/*
 * Turns the "Mouse X" axis into a yaw of followOffset, then lets the base class place the camera.
 */
#include "platform/camerarig/FreeLookCamera.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace platform::camerarig {

void FreeLookCamera::LateUpdate() {
    const float orbit = ReadInputAxis("Mouse X") * orbitSpeed * engine::Time::unscaledDeltaTime();
    if (orbit != 0.0f) followOffset = engine::Quaternion::Euler(0.0f, orbit, 0.0f) * followOffset;
    // Comes last so this frame's pose uses the turned offset.
    VirtualCamera::LateUpdate();
}

}  // namespace platform::camerarig
