#pragma once
// Marks an object's static colliders (its own and its children's) as navigation geometry of `area`.
// Colliders under a Rigidbody, triggers and character controllers are not baked.
// `solids` are closed boxes in the object's local space whose inside is never walkable, for mesh colliders
// that merge many boxes (upright box colliders are solid by themselves).
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/nav/NavAreas.h"

namespace engine {

class NavMeshSource : public Behaviour {
public:
    int area = NavAreas::kWalkable;
    std::vector<Bounds> solids;
};

}  // namespace engine
