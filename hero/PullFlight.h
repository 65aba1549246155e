#pragma once
// The flight of a pulled object toward its current waypoint and its step to the next one, shared by enemies and
// pedestrians.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "hero/wypointIndex.h"

namespace QRV {

inline void FlyToWaypoint(engine::Transform& self, const std::vector<engine::Ref<engine::GameObject>>& wp,
                          const std::vector<float>& speeds, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= wp.size() || !wp[static_cast<std::size_t>(index)]) return;
    const auto at = static_cast<std::size_t>(index);
    self.LookAt(wp[at]->transform().position());
    const float speed = at < speeds.size() ? speeds[at] : 0.0f;
    self.Translate(engine::Vector3::forward * (speed * engine::Time::deltaTime()));
}

enum class WaypointStep { Ignored, Advanced, ReachedLast };

// A waypoint trigger entered during the pull: at the last waypoint the pull is over; the current one's marker moves
// the object on to the next, under which it then flies.
inline WaypointStep StepOnWaypoint(engine::Transform& self, const std::vector<engine::Ref<engine::GameObject>>& wp,
                                   int& index, engine::Collider& other) {
    if (!other.gameObject().CompareTag("WP")) return WaypointStep::Ignored;
    if (index >= static_cast<int>(wp.size()) - 1) return WaypointStep::ReachedLast;
    auto* marker = other.gameObject().GetComponent<wypointIndex>();
    if (!marker || marker->index != index) return WaypointStep::Ignored;
    ++index;
    if (engine::GameObject* next = wp[static_cast<std::size_t>(index)].get()) self.SetParent(&next->transform());
    return WaypointStep::Advanced;
}

}  // namespace QRV
