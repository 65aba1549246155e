#pragma once
// Line lists for the renderer's debug overlay (colliders, contacts, navigation polygons).
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

using DebugLineList = std::vector<DebugLine>;

}  // namespace engine
