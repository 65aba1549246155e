#include "content/city/KerbSpots.h"

#include <algorithm>

namespace content::city {

namespace {
// Half a car's width and a little room from the kerb stone.
constexpr float kKerbOffset = 1.6f;
}  // namespace

std::optional<Pose> KerbSpotNear(const CityLayout& layout, const engine::Vector3& near, float along) {
    const Rect* best = nullptr;
    float bestDistance = 0.0f;
    for (const Rect& road : layout.roads) {
        // Long, straight stretches only: an intersection square has no kerb to park along.
        if (std::max(road.width(), road.depth()) < 3.0f * std::min(road.width(), road.depth())) continue;
        const float x = std::clamp(near.x, road.minX, road.maxX);
        const float z = std::clamp(near.z, road.minZ, road.maxZ);
        const float d = (x - near.x) * (x - near.x) + (z - near.z) * (z - near.z);
        if (!best || d < bestDistance) {
            best = &road;
            bestDistance = d;
        }
    }
    if (!best) return std::nullopt;
    Pose pose;
    if (best->depth() >= best->width()) {  // the road runs along z
        const bool east = near.x > best->center().x;
        const float z = std::clamp(near.z + along, best->minZ + 4.0f, best->maxZ - 4.0f);
        pose.position = {east ? best->maxX - kKerbOffset : best->minX + kKerbOffset, 0.0f, z};
        pose.yaw = east ? 0.0f : 180.0f;
    } else {
        const bool north = near.z > best->center().z;
        const float x = std::clamp(near.x + along, best->minX + 4.0f, best->maxX - 4.0f);
        pose.position = {x, 0.0f, north ? best->maxZ - kKerbOffset : best->minZ + kKerbOffset};
        pose.yaw = north ? 270.0f : 90.0f;
    }
    return pose;
}

}  // namespace content::city
