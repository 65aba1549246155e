#pragma once
// Detour side of the navigation service. Only engine/nav sources include this header.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct NavQueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;
using NavQueryPtr = std::unique_ptr<dtNavMeshQuery, NavQueryDeleter>;
using CrowdPtr = std::unique_ptr<dtCrowd, CrowdDeleter>;

// Triangle soup of the navigation sources, kept so carving can re-bake without walking the scene again.
struct NavGeometry {
    std::vector<float> verts;  // x, y, z per vertex
    std::vector<int> tris;
    std::vector<unsigned char> areas;  // our area index per triangle
    // Upright boxes are solid: nothing inside them is walkable (their surfaces alone would leave the floor
    // inside a building open). Footprint corners x, z and the height range.
    struct Solid {
        float footprint[12];
        float ymin, ymax;
    };
    std::vector<Solid> solids;
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area);
    void AddSolid(const Vector3 (&corners)[8]);
};

// Collects the geometry of every active NavMeshSource in the loaded scenes.
NavGeometry CollectNavGeometry();
// Bakes a single-tile mesh as Detour tile data; empty (with a log line) when there is nothing walkable.
std::vector<std::uint8_t> BakeNavMeshData(const NavGeometry& geometry, const std::vector<Bounds>& carved,
                                          const NavMeshBuildSettings& settings);
// A mesh over a copy of baked tile data; null (with a log line) when Detour refuses it.
NavMeshPtr LoadNavMesh(std::span<const std::uint8_t> tile);

inline constexpr int kCrowdMaxAgents = 1024;
inline constexpr float kPathExtents[3] = {2.0f, 4.0f, 2.0f};

struct NavWorldImpl {
    NavMeshBuildSettings settings;
    NavGeometry geometry;
    NavMeshPtr mesh;
    NavQueryPtr query;
    CrowdPtr crowd;
    // Crowd filter slot per area mask in use (slot 0 is every area).
    std::vector<int> filterMasks{-1};
    bool carveDirty = false;

    dtQueryFilter MakeFilter(int areaMask, const float* costs) const;
    int FilterSlot(int areaMask, const float* costs);
};

inline const float* toDt(const Vector3& v) { return &v.x; }
inline Vector3 fromDt(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace engine
