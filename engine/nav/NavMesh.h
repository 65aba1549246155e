#pragma once
// The navigation mesh of the running engine, baked by Recast and queried through Detour.
//
// Choices:
// - Build bakes one tile over the geometry of every active NavMeshSource's static colliders; box, mesh
//   colliders exactly, spheres and capsules as their bounds. One tile holds a whole city at half-metre cells
//   (Detour's limit is 65535 vertices a tile; the city's bench reports the count).
// - Given a cache file, Build loads the mesh baked earlier from the same geometry and settings, and writes
//   a fresh bake there (NavMeshCache); a damaged or foreign file is logged and baked over.
// - Carving obstacles (NavMeshObstacle) re-bake the whole mesh when they appear, move or go; fine for a few
//   obstacles on a block-sized mesh.
// - Queries search within `maxDistance` (SamplePosition) or within 2 m across and 4 m up and down for the
//   ends of a path.
// - Area costs are per run, starting at each area's default cost.
#include <string>
#include <string_view>

#include "engine/nav/NavMeshTypes.h"
#include "engine/physics/DebugLines.h"

namespace engine {

class NavMesh {
public:
    static constexpr int AllAreas = -1;

    static bool Build(const NavMeshBuildSettings& settings = {}, const std::string& cacheFile = {});
    static void Clear();
    static bool hasMesh();

    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // True for a complete or partial path; the path's status tells which.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // True when something stops the walk from source to target; hit tells where.
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);

    static int GetAreaFromName(std::string_view name);
    static void SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);

    // Outlines of the mesh's polygons.
    static DebugLineList DebugLines();
};

}  // namespace engine
