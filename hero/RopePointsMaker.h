#pragma once
// The rope's coil: a corkscrew of points along +z from the hand to the target that narrows toward the
// target. CreateCurve(distance) builds it (it keeps the points); straighteningPoints(progress) answers the
// same points with every radius scaled by (1 - progress), so the coil flattens into a straight line.
#include <vector>

#include "engine/math/Vector3.h"

namespace QRV {

// A point in cylindrical coordinates: x = r cos(phi), y = r sin(phi).
struct CPoint {
    float r = 0.0f;
    float phi = 0.0f;
    float z = 0.0f;

    engine::Vector3 ToVector(float radiusScale = 1.0f) const;
};

class RopePointsMaker {
public:
    float distance = 0.0f;
    float phiSpeed = 0.0f;
    float maxR = 0.0f;
    float maxL = 0.0f;
    float dz = 0.0f;
    float curR = 0.0f;
    float curPhi = 0.0f;
    float curZ = 0.0f;
    std::vector<engine::Vector3> points;

    RopePointsMaker(float phiSpeed, float maxR, float maxL, float dz);

    std::vector<engine::Vector3> CreateCurve(float distance);
    std::vector<engine::Vector3> straighteningPoints(float progress) const;

private:
    std::vector<CPoint> curve_;
};

}  // namespace QRV
