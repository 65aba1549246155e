/*
 * Stores a baked tile in a file and gives it back only if it still belongs to the same input. Key
 * hashes all that goes into a bake, Write puts that key and a checksum ahead of the tile, and Read
 * compares both before ValidTile walks the tile's own structure. A missing, outdated or damaged
 * file ends as an empty optional, which tells the caller to bake. Encode and Decode must keep the
 * same field order.
 */
#include "engine/nav/NavMeshCache.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/BinaryReader.h"
#include "engine/storage/BinaryWriter.h"
#include "engine/storage/File.h"

namespace engine {
namespace {

constexpr const char* kTag = "RTNAVMSH";
// Far above any mesh the game bakes, low enough that no size sum below can overflow.
constexpr int kMaxCount = 1 << 22;

// Running 64-bit hash that takes one byte at a time, xor first and then multiply, wrapping on
// overflow. It serves both the key and the checksum, so a change to either constant makes existing
// cache files unusable.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        // Hashes the raw bytes of the value, so T must have no padding, whose content could differ
        // between equal values.
        Bytes(&v, sizeof v);
    }
    template <class T>
    void Array(const std::vector<T>& v) {
        // The length goes in first, so that elements moving from the end of one array to the start
        // of the next change the hash.
        Value(static_cast<std::uint64_t>(v.size()));
        if (!v.empty()) Bytes(v.data(), v.size() * sizeof(T));
    }
};

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
    Fnv f;
    f.Bytes(bytes.data(), bytes.size());
    return f.h;
}

// Structs read by copy: the bytes need not be aligned.
template <class T>
T Load(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // There is no range check here: the caller must know that the whole struct lies inside bytes.
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

bool Finite(const float* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

// Always returns false, so a check can record its reason and leave in one statement. A null why
// drops the text.
bool Fail(std::string* why, const char* text) {
    if (why) *why = text;
    return false;
}

}  // namespace

// Covers the settings, triangles, solids and carved boxes, in order, so the same objects collected
// in another order give another key. The fixed numbers inside BakeNavMeshData are not hashed:
// after changing one, raise kFormatVersion, or old caches keep being accepted.
std::uint64_t NavMeshCache::Key(const NavGeometry& geometry, const std::vector<Bounds>& carved,
                                const NavMeshBuildSettings& s) {
    Fnv f;
    f.Value(kFormatVersion);
    f.Value(DT_NAVMESH_VERSION);
    for (float v : {s.agentRadius, s.agentHeight, s.agentSlope, s.agentClimb, s.cellSize, s.cellHeight}) f.Value(v);
    f.Array(geometry.verts);
    f.Array(geometry.tris);
    f.Array(geometry.areas);
    f.Value(static_cast<std::uint64_t>(geometry.solids.size()));
    for (const NavGeometry::Solid& solid : geometry.solids) {
        // Field by field, so padding in the struct can never reach the hash.
        f.Bytes(solid.footprint, sizeof solid.footprint);
        f.Value(solid.ymin);
        f.Value(solid.ymax);
    }
    f.Value(static_cast<std::uint64_t>(carved.size()));
    for (const Bounds& b : carved) {
        f.Value(b.center);
        f.Value(b.extents);
    }
    return f.h;
}

std::vector<std::uint8_t> NavMeshCache::Encode(std::uint64_t key, std::span<const std::uint8_t> tile) {
    BinaryWriter w;
    w.WriteTag(kTag);
    w.WriteUInt32(kFormatVersion);
    w.WriteUInt64(key);
    w.WriteUInt64(Checksum(tile));
    w.WriteUInt32(static_cast<std::uint32_t>(tile.size()));
    w.WriteBytes(tile);
    return w.Take();
}

// Checks run from the header to the content, and the first failure gives the reason: tag,
// completeness, version, key, length, checksum, structure.
std::optional<std::vector<std::uint8_t>> NavMeshCache::Decode(std::span<const std::uint8_t> file, std::uint64_t key,
                                                              std::string* why) {
    BinaryReader r(file);
    if (!r.ExpectTag(kTag)) {
        Fail(why, "not a navigation mesh file");
        return std::nullopt;
    }
    const auto version = r.ReadUInt32();
    const auto fileKey = r.ReadUInt64();
    const auto sum = r.ReadUInt64();
    const auto length = r.ReadUInt32();
    // This must come before the values are dereferenced, as a header that ends early leaves some
    // of them empty.
    if (r.failed() || !length) {
        Fail(why, "the file is cut short");
        return std::nullopt;
    }
    if (*version != kFormatVersion) {
        Fail(why, "written by another version");
        return std::nullopt;
    }
    if (*fileKey != key) {
        Fail(why, "baked from other geometry");
        return std::nullopt;
    }
    const auto tile = r.ReadBytes(*length);
    // Bytes left over after the tile are refused as well as too few.
    if (!tile || !r.AtEnd()) {
        Fail(why, "the file's length does not match its header");
        return std::nullopt;
    }
    if (Checksum(*tile) != *sum) {
        Fail(why, "the checksum does not match");
        return std::nullopt;
    }
    // A matching checksum shows only that the bytes are the ones written; whether their indices
    // make sense is a separate question.
    if (!ValidTile(*tile, why)) return std::nullopt;
    return std::vector<std::uint8_t>(tile->begin(), tile->end());
}

// Detour follows the indices in a tile without checking them, so each one is tested here first.
// Header counts are bounded, then the section sizes must add up, and only then are the sections
// read.
bool NavMeshCache::ValidTile(std::span<const std::uint8_t> tile, std::string* why) {
    if (tile.size() < sizeof(dtMeshHeader)) return Fail(why, "tile shorter than its header");
    const auto h = Load<dtMeshHeader>(tile, 0);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return Fail(why, "not a Detour tile");
    for (int n : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                  h.bvNodeCount})
        if (n < 0 || n > kMaxCount) return Fail(why, "a count is out of range");
    // The mesh is baked without off-mesh links; each ground polygon has its detail mesh.
    if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount) return Fail(why, "unexpected off-mesh links");
    // Equal counts let the polygon loop below use one index for both tables.
    if (h.polyCount == 0 || h.detailMeshCount != h.polyCount) return Fail(why, "polygon and detail counts differ");
    if (h.bvNodeCount > 0 && h.bvNodeCount > 2 * h.polyCount) return Fail(why, "too many tree nodes");
    if (!Finite(h.bmin, 3) || !Finite(h.bmax, 3) || !std::isfinite(h.bvQuantFactor) || !std::isfinite(h.walkableHeight) ||
        !std::isfinite(h.walkableRadius) || !std::isfinite(h.walkableClimb))
        return Fail(why, "header values are not finite");
    // Only x and z are compared, so a mesh that is flat in height passes.
    if (!(h.bmax[0] > h.bmin[0]) || !(h.bmax[2] > h.bmin[2]) || !(h.bvQuantFactor > 0.0f))
        return Fail(why, "the tile has no extent");

    // Sections in the order and sizes Detour lays them out.
    const std::size_t header = static_cast<std::size_t>(dtAlign4(sizeof(dtMeshHeader)));
    // The products are computed in int, which the limit on counts allows: 12 bytes times 4194304
    // vertices is 50331648.
    const std::size_t verts = static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(float)) * 3 * h.vertCount));
    const std::size_t polys = static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(dtPoly)) * h.polyCount));
    const std::size_t links = static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(dtLink)) * h.maxLinkCount));
    const std::size_t details =
        static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(dtPolyDetail)) * h.detailMeshCount));
    const std::size_t dverts = static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(float)) * 3 * h.detailVertCount));
    const std::size_t dtris = static_cast<std::size_t>(dtAlign4(4 * h.detailTriCount));
    const std::size_t bvs = static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(dtBVNode)) * h.bvNodeCount));
    // An exact match puts every offset computed below inside the tile, so the Load calls in the
    // loops cannot run past its end.
    if (header + verts + polys + links + details + dverts + dtris + bvs != tile.size())
        return Fail(why, "section sizes do not add up to the tile");
    // The link section is stepped over unread, because Detour rebuilds its free list when the tile
    // is added.
    const std::size_t vertsAt = header, polysAt = vertsAt + verts, detailsAt = polysAt + polys + links;
    const std::size_t dvertsAt = detailsAt + details, dtrisAt = dvertsAt + dverts, bvsAt = dtrisAt + dtris;

    for (int i = 0; i < h.vertCount; ++i) {
        const auto v = Load<std::array<float, 3>>(tile, vertsAt + static_cast<std::size_t>(i) * 12);
        if (!Finite(v.data(), 3)) return Fail(why, "a vertex is not finite");
    }
    for (int i = 0; i < h.detailVertCount; ++i) {
        const auto v = Load<std::array<float, 3>>(tile, dvertsAt + static_cast<std::size_t>(i) * 12);
        if (!Finite(v.data(), 3)) return Fail(why, "a detail vertex is not finite");
    }
    for (int i = 0; i < h.polyCount; ++i) {
        const auto p = Load<dtPoly>(tile, polysAt + static_cast<std::size_t>(i) * sizeof(dtPoly));
        if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON || p.getType() != DT_POLYTYPE_GROUND)
            return Fail(why, "a polygon has a bad shape");
        for (int j = 0; j < p.vertCount; ++j) {
            if (p.verts[j] >= h.vertCount) return Fail(why, "a polygon vertex is out of range");
            // Neighbours are stored plus one, with 0 for none, so a value equal to polyCount is
            // still valid: 5 polygons use 1 to 5. Values with the DT_EXT_LINK bit describe tile
            // borders and are no polygon index.
            const unsigned short n = p.neis[j];
            if (!(n & DT_EXT_LINK) && n != 0 && n > h.polyCount) return Fail(why, "a polygon neighbour is out of range");
        }
        const auto d = Load<dtPolyDetail>(tile, detailsAt + static_cast<std::size_t>(i) * sizeof(dtPolyDetail));
        // The sums are made in 64 bits, since a base near the 32-bit limit would otherwise wrap
        // round to a small number and pass.
        if (std::uint64_t{d.vertBase} + d.vertCount > static_cast<std::uint64_t>(h.detailVertCount) ||
            std::uint64_t{d.triBase} + d.triCount > static_cast<std::uint64_t>(h.detailTriCount))
            return Fail(why, "a detail mesh is out of range");
        for (unsigned t = 0; t < d.triCount; ++t) {
            // A detail triangle takes four bytes, three corner indices and a flag byte that is not
            // checked. Indices count the polygon's own vertices first and then the detail ones:
            // with 4 and 3 of them, 0 to 6 are valid and 7 is refused.
            const std::size_t at = dtrisAt + (std::size_t{d.triBase} + t) * 4;
            for (int k = 0; k < 3; ++k)
                if (tile[at + static_cast<std::size_t>(k)] >= p.vertCount + d.vertCount)
                    return Fail(why, "a detail triangle is out of range");
        }
    }
    for (int i = 0; i < h.bvNodeCount; ++i) {
        const auto n = Load<dtBVNode>(tile, bvsAt + static_cast<std::size_t>(i) * sizeof(dtBVNode));
        // A leaf holds a polygon index; a negative value tells how many nodes to skip when the box
        // is missed, so it is limited by the node count.
        if (n.i >= h.polyCount || n.i < -h.bvNodeCount) return Fail(why, "a tree node is out of range");
    }
    return true;
}

// An unreadable or absent file gives no log line, as on a first run; a file that is there but
// refused is logged with its reason.
std::optional<std::vector<std::uint8_t>> NavMeshCache::Read(const std::string& path, std::uint64_t key) {
    const auto bytes = File::ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    std::string why;
    auto tile = Decode(*bytes, key, &why);
    if (!tile) Debug::Log("[nav] baking again: the cached mesh " + path + " is not usable (" + why + ")");
    return tile;
}

// A failed write is a warning and a false result; the tile in memory is not affected.
bool NavMeshCache::Write(const std::string& path, std::uint64_t key, std::span<const std::uint8_t> tile) {
    if (!File::WriteAllBytesAtomic(path, Encode(key, tile))) {
        Debug::LogWarning("[nav] could not write the navigation mesh cache " + path);
        return false;
    }
    return true;
}

}  // namespace engine
