#pragma once
// Wireframes of every collider in the world and the contact points of the last step.
#include "engine/physics/DebugLines.h"

namespace engine {

class PhysicsDebugDraw {
public:
    static DebugLineList Collect(bool colliders = true, bool contacts = true);
};

}  // namespace engine
