#include "content/quests/SidewalkBay.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"

namespace content::quests {

namespace {

using engine::Vector3;

// The crossings and the corner of the ring lie this close to a block's corner.
constexpr float kCornerClear = 8.0f;
constexpr float kSearchStep = 0.5f;
// The kerb side of the sidewalk a car crosses pulling in or out: trees and poles stand in it.
constexpr float kKerbSide = 1.8f;

}  // namespace

std::optional<city::Pose> SidewalkBayNear(const city::CityLayout& layout, const city::Pose& kerbSpot, float clearBehind,
                                          float clearAhead, float reach) {
    const Vector3 f = engine::Quaternion::Euler(0, kerbSpot.yaw, 0) * Vector3(0, 0, 1);
    const Vector3 in = engine::Quaternion::Euler(0, kerbSpot.yaw, 0) * Vector3(1, 0, 0);  // a kerb spot's kerb is on its right
    const Vector3 probe = kerbSpot.position + in * 4.0f;
    const city::CityBlock* block = nullptr;
    for (const city::CityBlock& b : layout.blocks)
        if (b.area.Contains(probe.x, probe.z)) {
            block = &b;
            break;
        }
    if (!block) return std::nullopt;
    const city::Rect& a = block->area;
    const bool alongX = std::fabs(f.x) > std::fabs(f.z);
    // The kerb line is the block's edge facing the road, `across` the distance into the block from it.
    const float kerb = alongX ? (in.z > 0 ? a.minZ : a.maxZ) : (in.x > 0 ? a.minX : a.maxX);
    const float inSign = alongX ? (in.z > 0 ? 1.0f : -1.0f) : (in.x > 0 ? 1.0f : -1.0f);
    auto across = [&](const Vector3& p) { return ((alongX ? p.z : p.x) - kerb) * inSign; };
    auto along = [&](const Vector3& p) { return alongX ? p.x : p.z; };
    const float forward = (alongX ? f.x : f.z) > 0 ? 1.0f : -1.0f;
    const float lo = (alongX ? a.minX : a.minZ) + kCornerClear + kBayHalfLength;
    const float hi = (alongX ? a.maxX : a.maxZ) - kCornerClear - kBayHalfLength;
    if (lo > hi) return std::nullopt;
    auto clear = [&](float s) {
        for (const city::CityPoint& p : layout.points) {
            const float c = across(p.pose.position);
            if (c < -0.5f || c > 3.5f) continue;  // out in the road, or past the sidewalk
            const float ahead = (along(p.pose.position) - s) * forward;
            if (std::fabs(ahead) < kBayHalfLength) return false;
            if (c < kKerbSide && ahead > -clearBehind && ahead < clearAhead) return false;
        }
        return true;
    };
    const float start = std::clamp(along(kerbSpot.position), lo, hi);
    for (float d = 0.0f; d <= reach; d += kSearchStep)
        for (float s : {start + d, start - d}) {
            if (s < lo || s > hi || !clear(s)) continue;
            city::Pose bay;
            const float c = kerb + inSign * kBayInset;
            bay.position = alongX ? Vector3(s, layout.sidewalkHeight, c) : Vector3(c, layout.sidewalkHeight, s);
            bay.yaw = kerbSpot.yaw;
            return bay;
        }
    return std::nullopt;
}

}  // namespace content::quests
