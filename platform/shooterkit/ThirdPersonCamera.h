#pragma once
// The kit's third-person camera: orbits the followed character at `distance`, `Horizontal` degrees of yaw and
// `Vertical` degrees of pitch, looking at a point `height` above its feet; "Mouse X" and "Mouse Y" turn it.
// The set's locks put it behind the character.
// Choice: the locks tween `Horizontal` through the engine's tweens; a new lock replaces a running one.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace shooter_kit {

class ThirdPersonCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    float Horizontal = 0.0f;
    float Vertical = 15.0f;
    float distance = 6.0f;
    float height = 1.6f;
    float lookSpeed = 3.0f;

    void LockToPlayer() { Lock(0.5f, 5.0f); }
    void GlidingLock() { Lock(2.0f, 23.0f); }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Lock(float seconds, float vertical);
    engine::Tween lock_;
};

}  // namespace shooter_kit
