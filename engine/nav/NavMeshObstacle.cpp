/*
 * Gives the navigation bake an obstacle's world box and registers the obstacle while it is
 * enabled.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavWorld.h"

namespace engine {

Bounds NavMeshObstacle::carvedBounds() const {
    const Transform& t = transform();
    // A capsule is carved as its enclosing box: radius 0.5 and height 2 give 1 x 2 x 1.
    const Vector3 local = shape == NavMeshObstacleShape::Box ? size : Vector3(2 * radius, height, 2 * radius);
    Bounds b(t.TransformPoint(center), Vector3::zero);
    // The world box around the rotated, scaled local box.
    for (int i = 0; i < 8; ++i)
        b.Encapsulate(t.TransformPoint(center + Vector3(local.x * ((i & 1) ? 0.5f : -0.5f),
                                                        local.y * ((i & 2) ? 0.5f : -0.5f),
                                                        local.z * ((i & 4) ? 0.5f : -0.5f))));
    return b;
}

void NavMeshObstacle::OnEnable() { NavWorld::Get().AddObstacle(*this); }

void NavMeshObstacle::OnDisable() {
    // Find may return null, so disabling does nothing once the world is gone.
    if (NavWorld* nav = NavWorld::Find()) nav->RemoveObstacle(*this);
}

}  // namespace engine
