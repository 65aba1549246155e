#pragma once
// The camera rig's free-look camera: a virtual camera that follows and looks at one target, orbiting it with
// the "Mouse X" axis. `SetTarget(nullptr)` clears both, and the view then stays where it was.
#include "engine/core/Transform.h"
#include "platform/camerarig/VirtualCamera.h"

namespace platform::camerarig {

class FreeLookCamera : public VirtualCamera {
public:
    float orbitSpeed = 120.0f;  // degrees per unit of axis per second

    void SetTarget(engine::Transform* target) {
        follow = target;
        lookAt = target;
    }
    engine::Transform* target() const { return follow.get(); }

    void LateUpdate() override;
};

}  // namespace platform::camerarig
