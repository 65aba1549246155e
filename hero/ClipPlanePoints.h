#pragma once
// The four corners of a camera's near plane, in world space.
#include "engine/math/Vector3.h"

namespace QRV {

struct ClipPlanePoints {
    engine::Vector3 UpperLeft;
    engine::Vector3 UpperRight;
    engine::Vector3 LowerLeft;
    engine::Vector3 LowerRight;
};

}  // namespace QRV
