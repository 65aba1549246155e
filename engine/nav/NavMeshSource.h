#pragma once
// Marks an object's static colliders (its own and its children's) as navigation geometry of `area`.
// Colliders under a Rigidbody, triggers and character controllers are not baked.
#include "engine/core/Component.h"
#include "engine/nav/NavAreas.h"

namespace engine {

class NavMeshSource : public Behaviour {
public:
    int area = NavAreas::kWalkable;
};

}  // namespace engine
