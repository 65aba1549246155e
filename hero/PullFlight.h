#pragma once
// The flight of a pulled object toward its current waypoint, shared by enemies and pedestrians.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace QRV {

inline void FlyToWaypoint(engine::Transform& self, const std::vector<engine::Ref<engine::GameObject>>& wp,
                          const std::vector<float>& speeds, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= wp.size() || !wp[static_cast<std::size_t>(index)]) return;
    const auto at = static_cast<std::size_t>(index);
    self.LookAt(wp[at]->transform().position());
    const float speed = at < speeds.size() ? speeds[at] : 0.0f;
    self.Translate(engine::Vector3::forward * (speed * engine::Time::deltaTime()));
}

}  // namespace QRV
