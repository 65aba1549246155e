#pragma once
// An authoring aid for pedestrian graphs: while the primary pointer button is held, a ray from the main camera
// through the pointer drops a cube marker where it hits. Nothing calls it at run time.
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// The marker dropped, or none when the button is up or the ray hits nothing.
engine::GameObject* CreatingWayPointSystem(const engine::Camera& camera, const engine::Vector2& pointer,
                                           bool primaryHeld);
