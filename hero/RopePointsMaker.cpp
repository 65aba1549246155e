/*
 * Keeps the coil in cylindrical form and turns it into vectors on demand, so one factor on the
 * radius flattens it without touching angle or depth. CreateCurve must run first; before that,
 * straighteningPoints returns an empty list.
 */
#include "hero/RopePointsMaker.h"

#include <algorithm>
#include <cmath>

namespace QRV {

engine::Vector3 CPoint::ToVector(float radiusScale) const {
    const float radius = r * radiusScale;
    return {radius * std::cos(phi), radius * std::sin(phi), z};
}

RopePointsMaker::RopePointsMaker(float phiSpeed_, float maxR_, float maxL_, float dz_)
    : phiSpeed(phiSpeed_), maxR(maxR_), maxL(maxL_), dz(dz_) {}

std::vector<engine::Vector3> RopePointsMaker::CreateCurve(float distance_) {
    distance = distance_;
    curve_.clear();
    const float length = std::min(distance, maxL);
    // A zero step would never end; such a maker draws a straight line.
    const int n = dz > 0.0f && length > 0.0f ? static_cast<int>(std::floor(length / dz)) : 0;
    const float k = maxL > 0.0f ? std::tan(maxR / maxL) : 0.0f;
    curve_.push_back({0.0f, 0.0f, 0.0f});
    for (int i = 1; i <= n; ++i) {
        curPhi = static_cast<float>(i) * phiSpeed;
        curZ = static_cast<float>(i) * dz;
        // The radius shrinks evenly to zero at length: with k 0.1, length 10 and dz 0.5, step 1
        // gives 0.95 and step 20 gives 0. Beyond maxL the rope runs straight to the last point.
        curR = curve_.back().r < 0.0f ? 0.0f : k * (length - curZ);
        curve_.push_back({curR, curPhi, curZ});
    }
    curve_.push_back({0.0f, 0.0f, distance});
    points = straighteningPoints(0.0f);
    return points;
}

std::vector<engine::Vector3> RopePointsMaker::straighteningPoints(float progress) const {
    std::vector<engine::Vector3> out;
    out.reserve(curve_.size());
    for (const CPoint& p : curve_) out.push_back(p.ToVector(1.0f - progress));
    return out;
}

}  // namespace QRV
