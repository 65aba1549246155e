// Recast bake: rasterize the sources' triangles, keep what an agent can stand on, carve obstacles, build
// polygons and hand them to Detour. Areas travel as Recast area id = our area + 1 (0 is Recast's "none").
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavInternal.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The free function is a template argument, so the deleter holds no data, and every early return
// of the bake releases its Recast objects through the matching call.
template <class T, void (*Free)(T*)>
struct RcDeleter {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RcDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, RcDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContoursPtr = std::unique_ptr<rcContourSet, RcDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RcDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, RcDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Six faces as corner indices (bit 0 = +x, bit 1 = +y, bit 2 = +z).
constexpr int kBoxFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};

// Splits each face into two triangles that share its first corner: face {0, 1, 3, 2} gives 0, 1, 3
// and then 0, 3, 2. The point mid must lie inside the shape, because it decides which way is
// outwards.
void AddCorners(NavGeometry& g, const Vector3 (&corners)[8], const Vector3& mid, int area) {
    for (const auto& f : kBoxFaces) {
        for (int tri = 0; tri < 2; ++tri) {
            Vector3 a = corners[f[0]], b = corners[f[1 + tri]], c = corners[f[2 + tri]];
            // Recast reads a triangle as facing along (b - a) x (c - a): make every face point outwards.
            const Vector3 n = Vector3::Cross(b - a, c - a);
            // A normal pointing back towards the middle means the winding is reversed, as a
            // mirrored transform makes it; swapping two corners turns it round. Without this a top
            // face could look downwards and fail the slope test in BakeNavMeshData.
            if (Vector3::Dot(n, (a + b + c) / 3.0f - mid) < 0.0f) std::swap(b, c);
            g.AddTriangle(a, b, c, area);
        }
    }
}

// Each bit of i picks the plus or minus half of one axis. For size (2, 4, 6) around the origin, i
// = 5 has bits 0 and 2 set and gives (1, -2, 3).
Vector3 Corner(const Vector3& center, const Vector3& size, int i) {
    return {center.x + size.x * ((i & 1) ? 0.5f : -0.5f), center.y + size.y * ((i & 2) ? 0.5f : -0.5f),
            center.z + size.z * ((i & 4) ? 0.5f : -0.5f)};
}

void AddBox(NavGeometry& g, const Transform& t, const Vector3& center, const Vector3& size, int area) {
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) corners[i] = t.TransformPoint(Corner(center, size, i));
    AddCorners(g, corners, t.TransformPoint(center), area);
    // A solid is stored as a flat footprint with one bottom and one top height, which fits only an
    // upright box. One tilted by more than about 2.6 degrees (cosine 0.999) adds its triangles
    // alone.
    if (t.up().y > 0.999f) g.AddSolid(corners);
}

}  // namespace

// Vertices are not shared between triangles, so the indices simply count up: the second triangle
// gets 3, 4 and 5. One area is pushed per triangle, which keeps areas and tris in step for the
// bake.
void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area) {
    const int base = static_cast<int>(verts.size() / 3);
    for (const Vector3* v : {&a, &b, &c}) {
        verts.push_back(v->x);
        verts.push_back(v->y);
        verts.push_back(v->z);
    }
    tris.insert(tris.end(), {base, base + 1, base + 2});
    areas.push_back(static_cast<unsigned char>(area));
}

void NavGeometry::AddSolid(const Vector3 (&c)[8]) {
    // Corners 0, 1, 5, 4 are the bottom face in order around it (bit 0 = +x, bit 2 = +z).
    Solid s{};
    const int ring[4] = {0, 1, 5, 4};
    s.ymin = c[0].y;
    s.ymax = c[0].y;
    // The heights come from all eight corners, while the footprint takes x and z from the bottom
    // four only.
    for (const Vector3& v : c) {
        s.ymin = std::min(s.ymin, v.y);
        s.ymax = std::max(s.ymax, v.y);
    }
    for (int i = 0; i < 4; ++i) {
        s.footprint[i * 3] = c[ring[i]].x;
        s.footprint[i * 3 + 1] = s.ymin;
        s.footprint[i * 3 + 2] = c[ring[i]].z;
    }
    solids.push_back(s);
}

// Gathers the world-space input of the bake from the enabled sources. Triangles are what gets
// rasterized; solids are volumes whose inside is later marked unwalkable, and a collider may add
// both.
NavGeometry CollectNavGeometry() {
    NavGeometry g;
    for (NavMeshSource* source : FindObjectsOfType<NavMeshSource>()) {
        if (!source->enabled()) continue;
        const int area = source->area;
        // These boxes are given in the source's local space and add no triangles, so they only
        // block ground that other geometry provides.
        for (const Bounds& solid : source->solids) {
            Vector3 corners[8];
            for (int i = 0; i < 8; ++i) corners[i] = source->transform().TransformPoint(Corner(solid.center, solid.size(), i));
            g.AddSolid(corners);
        }
        for (Collider* c : source->GetComponentsInChildren<Collider>()) {
            if (!c->isActiveAndEnabled() || c->isTrigger() || c->isController()) continue;
            // A collider with a Rigidbody found on this search can move, so it is kept out of a
            // mesh baked once.
            if (c->GetComponentInParent<Rigidbody>()) continue;
            const Transform& t = c->transform();
            if (auto* box = dynamic_cast<BoxCollider*>(c)) {
                AddBox(g, t, box->center(), box->size(), area);
            } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
                const auto& v = mesh->vertices();
                const auto& tri = mesh->triangles();
                // The bound i + 2 drops an incomplete triangle at the end of the index list.
                for (std::size_t i = 0; i + 2 < tri.size(); i += 3)
                    g.AddTriangle(t.TransformPoint(v[static_cast<std::size_t>(tri[i])]),
                                  t.TransformPoint(v[static_cast<std::size_t>(tri[i + 1])]),
                                  t.TransformPoint(v[static_cast<std::size_t>(tri[i + 2])]), area);
            } else {
                // Round shapes bake as their world bounds.
                const Bounds b = c->bounds();
                // Bounds without any size would add only triangles with no area.
                if (b.extents.sqrMagnitude() == 0.0f) continue;
                Vector3 corners[8];
                // The bounds are in world space already, so these corners must not go through the
                // transform again.
                for (int i = 0; i < 8; ++i) corners[i] = Corner(b.center, b.size(), i);
                AddCorners(g, corners, b.center, area);
                g.AddSolid(corners);
            }
        }
    }
    return g;
}

// Turns triangles into the bytes of one Detour tile: heightfield, filters, erosion, carving,
// regions, contours, polygons, then Detour's format. Every failure is logged and gives an empty
// vector, which LoadNavMesh answers with null.
std::vector<std::uint8_t> BakeNavMeshData(const NavGeometry& geometry, const std::vector<Bounds>& carved,
                                          const NavMeshBuildSettings& s) {
    const int nverts = static_cast<int>(geometry.verts.size() / 3);
    const int ntris = static_cast<int>(geometry.tris.size() / 3);
    if (ntris == 0) {
        Debug::LogWarning("[nav] no navigation sources to bake");
        return {};
    }
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast wants these three in whole cells. Height and radius round up so that the agent never
    // gets less room than it needs, and climb rounds down so that it never steps higher than
    // allowed. With 0.25 m cell height, 1.9 m of agent becomes 8 cells and a 0.4 m climb becomes
    // 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Twelve world units, turned into cells: 24 at a cell size of 0.5.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells, so their real size follows the cell size. At 0.5 m, isolated
    // regions under 64 cells, or 16 square metres, are dropped.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Six is also the most vertices Detour accepts in a polygon.
    cfg.maxVertsPerPoly = 6;
    // The detail values are world distances, unlike the cell counts above.
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(geometry.verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    // Walkable triangles carry their area; steep ones stay solid but not walkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), RC_NULL_AREA);
    // The normal's y is the cosine of the slope, so larger means flatter. With a 45 degree limit
    // the threshold is about 0.707: a 30 degree ramp (0.866) passes, a 60 degree one (0.5) does
    // not, and faces looking down have a negative y.
    const float cosSlope = std::cos(s.agentSlope * 3.14159265f / 180.0f);
    for (int i = 0; i < ntris; ++i) {
        const float* a = &geometry.verts[static_cast<std::size_t>(geometry.tris[3 * i]) * 3];
        const float* b = &geometry.verts[static_cast<std::size_t>(geometry.tris[3 * i + 1]) * 3];
        const float* c = &geometry.verts[static_cast<std::size_t>(geometry.tris[3 * i + 2]) * 3];
        const Vector3 n = Vector3::Cross(fromDt(b) - fromDt(a), fromDt(c) - fromDt(a)).normalized();
        const int area = geometry.areas[static_cast<std::size_t>(i)];
        if (n.y > cosSlope && area != NavAreas::kNotWalkable) areas[static_cast<std::size_t>(i)] = static_cast<unsigned char>(area + 1);
    }
    HeightfieldPtr hf(rcAllocHeightfield());
    CompactPtr chf(rcAllocCompactHeightfield());
    ContoursPtr cset(rcAllocContourSet());
    PolyMeshPtr pmesh(rcAllocPolyMesh());
    DetailPtr dmesh(rcAllocPolyMeshDetail());
    // The chain stops at the first failure, so no Recast call dereferences an object that could
    // not be allocated.
    bool ok = hf && chf && cset && pmesh && dmesh &&
              rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) &&
              rcRasterizeTriangles(&ctx, geometry.verts.data(), nverts, geometry.tris.data(), areas.data(), ntris, *hf,
                                   cfg.walkableClimb);
    if (ok) {
        // The order matters: low obstacles such as kerbs are made walkable first, and the ledge
        // and headroom filters then judge the result. Run later, this filter could undo what the
        // ledge filter removed.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf) &&
             rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
    }
    if (ok) {
        // The inside of solid boxes, up to just under their top (which stays walkable).
        for (const NavGeometry::Solid& solid : geometry.solids)
            rcMarkConvexPolyArea(&ctx, solid.footprint, 4, solid.ymin - cfg.ch, solid.ymax - 2.0f * cfg.ch, RC_NULL_AREA, *chf);
        // Carved volumes grow by the agent radius, as the walls were eroded by it.
        for (const Bounds& b : carved) {
            Bounds grown = b;
            // Expand takes the change in full size, so twice the radius adds one radius on each
            // side. Height stays as it was.
            grown.Expand(Vector3(2.0f * s.agentRadius, 0.0f, 2.0f * s.agentRadius));
            const Vector3 lo = grown.min(), hi = grown.max();
            // Passing the address of x relies on Vector3 keeping x, y and z next to each other as
            // floats.
            rcMarkBoxArea(&ctx, &lo.x, &hi.x, RC_NULL_AREA, *chf);
        }
        // Marking has to be finished by now, since regions grow only over cells that are still
        // walkable. Each stage reads the one before it, and the border size is 0 because there are
        // no neighbouring tiles.
        ok = rcBuildDistanceField(&ctx, *chf) && rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
             rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
             rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
    }
    if (!ok || pmesh->npolys == 0) {
        Debug::LogWarning("[nav] nothing walkable in the navigation sources");
        return {};
    }
    for (int i = 0; i < pmesh->npolys; ++i) {
        // Takes back the shift by one and gives each area its own flag bit for filtering by mask:
        // Recast id 4 becomes area 3 with flag 8. Flags are 16 bits wide, so only areas 0 to 15
        // get a bit.
        const int area = pmesh->areas[i] > 0 ? pmesh->areas[i] - 1 : 0;
        pmesh->areas[i] = static_cast<unsigned char>(area);
        pmesh->flags[i] = static_cast<unsigned short>(1u << area);
    }
    // The fields not set below stay zero, which means no off-mesh links and tile position 0, 0;
    // NavMeshCache::ValidTile counts on the absence of links.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these in world units, so the settings are used and not the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Debug::LogError("[nav] Detour could not take the baked polygons (too many vertices for one tile?)");
        return {};
    }
    // Detour allocated the buffer, so it is copied out and then returned with dtFree.
    std::vector<std::uint8_t> out(data, data + size);
    dtFree(data);
    return out;
}

NavMeshPtr LoadNavMesh(std::span<const std::uint8_t> tile) {
    if (tile.empty()) return nullptr;
    // The mesh needs a copy of its own: Detour writes links into the tile while it is in use, and
    // DT_TILE_FREE_DATA makes the mesh release it with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!data) return nullptr;
    std::memcpy(data, tile.data(), tile.size());
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        // Ownership passes only when init succeeds, so on failure the buffer is still ours to
        // free.
        dtFree(data);
        Debug::LogError("[nav] Detour could not load the baked mesh");
        return nullptr;
    }
    return mesh;
}

}  // namespace engine
