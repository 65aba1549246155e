/*
 * Finds a target at start if asked to, then places the camera behind it after each frame's
 * updates, easing yaw and height separately.
 */
#include "core/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

void CameraFollow::Start() {
    if (target || !findPlayer) return;
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player")) {
        targetmp = player;
        target = &player->transform();
    }
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    engine::Transform& self = transform();
    const float dt = engine::Time::deltaTime();
    // LerpAngle takes the shorter way round, so easing from 350 to 10 degrees passes through 0
    // rather than 180.
    const float yaw = engine::Mathf::LerpAngle(self.eulerAngles().y, target->eulerAngles().y, rotationDamping * dt);
    const float y = engine::Mathf::Lerp(self.position().y, target->position().y + height, heightDamping * dt);
    engine::Vector3 position =
        target->position() - (engine::Quaternion::Euler(0.0f, yaw, 0.0f) * engine::Vector3::forward) * distance;
    // The offset is purely horizontal, so the eased height has to replace the target's own.
    position.y = y;
    self.SetPosition(position);
    self.LookAt(*target);
}
