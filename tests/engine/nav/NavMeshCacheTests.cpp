/*
 * Tests that a baked navigation mesh is stored in a file, reused while geometry and settings stay
 * the same, and baked again when the file does not fit or is damaged. The checks come in layers:
 * the first tests go through the whole build and look at where the mesh came from, while the last
 * one feeds altered tile data straight to the validator and decoder. Path lengths serve as proof
 * that the mesh in use matches the scene, because the route at z = 0.5 is 20 m when clear and
 * longer when the building is in the way.
 */
#include <gtest/gtest.h>

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavWorld.h"
#include "engine/storage/BinaryReader.h"
#include "engine/storage/File.h"
#include "tests/engine/nav/NavFixture.h"

namespace engine {
namespace {

// The fixture's ground and building, baked through a cache file in the world's data folder.
class NavCacheTest : public testing::NavTest {
protected:
    std::string cache;
    // The base set-up builds without a cache path, so no file exists yet and the first Build() in
    // a test is the one that writes it.
    void SetUp() override {
        testing::NavTest::SetUp();
        cache = Path::Combine(world.dataDir(), "mesh.bin");
    }
    bool Build() { return NavMesh::Build({}, cache); }
    bool FromCache() const { return NavWorld::Get().loadedFromCache(); }
    // A missing or unreadable file yields an empty vector, which then fails in the comparisons
    // instead of throwing here.
    std::vector<std::uint8_t> FileBytes() const { return File::ReadAllBytes(cache).value_or(std::vector<std::uint8_t>{}); }
    // The key and the tile data of the cache file as written.
    std::pair<std::uint64_t, std::vector<std::uint8_t>> KeyAndTile() const {
        const auto bytes = FileBytes();
        BinaryReader r(bytes);
        EXPECT_TRUE(r.ExpectTag("RTNAVMSH"));
        // Skips the four-byte format version between the tag and the key; the reads must keep this
        // order.
        r.ReadUInt32();
        const std::uint64_t key = r.ReadUInt64().value_or(0);
        // Decoding with the key just read from the same file means a failure here cannot be a key
        // mismatch.
        auto tile = NavMeshCache::Decode(bytes, key);
        EXPECT_TRUE(tile.has_value());
        return {key, tile.value_or(std::vector<std::uint8_t>{})};
    }
    static float PathLength(const Vector3& a, const Vector3& b) {
        NavMeshPath path;
        // -1 stands for no path. No real length is negative, so a failed query cannot pass a check
        // for a minimum length.
        return NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path) ? Length(path.corners()) : -1.0f;
    }
};

TEST_F(NavCacheTest, SecondBuildLoadsTheCacheAndNewGeometryBakesAgain) {
    ASSERT_TRUE(Build());
    EXPECT_FALSE(FromCache());
    ASSERT_TRUE(File::Exists(cache));
    // The detour passes near (±3.5, 3.5): two legs of about 7.2 m and one of 7 m make about 21.3
    // m, safely above the 20.5 m tested.
    const float around = PathLength({-10, 0, 0.5f}, {10, 0, 0.5f});
    ASSERT_GT(around, 20.5f) << "the path goes round the building";

    ASSERT_TRUE(Build());
    EXPECT_TRUE(FromCache());
    EXPECT_NEAR(PathLength({-10, 0, 0.5f}, {10, 0, 0.5f}), around, 1e-3f) << "the cached mesh is the baked one";

    // Moving the building is a new layout: the stale mesh would still walk round it.
    GameObject::Find("Building")->transform().SetPosition({0, 5, 12});
    // At z = 12 the building covers z from 9 to 15, so the line at z = 0.5 is free and the path
    // shrinks to about 20 m. A reused old mesh would still give the longer one.
    ASSERT_TRUE(Build());
    EXPECT_FALSE(FromCache());
    EXPECT_NEAR(PathLength({-10, 0, 0.5f}, {10, 0, 0.5f}), 20.0f, 0.2f) << "straight across where it stood";
    ASSERT_TRUE(Build());
    EXPECT_TRUE(FromCache()) << "the new bake replaced the file";

    // Other build settings are another key too.
    NavMeshBuildSettings wide;
    wide.agentRadius = 1.0f;
    ASSERT_TRUE(NavMesh::Build(wide, cache));
    EXPECT_FALSE(FromCache());
}

TEST_F(NavCacheTest, DamagedOrForeignFileIsLoggedAndBakedOver) {
    ASSERT_TRUE(Build());
    const std::vector<std::uint8_t> good = FileBytes();
    // Named copies, not a structured binding: Clang 14 cannot capture bindings in the lambdas below.
    const auto keyAndTile = KeyAndTile();
    const std::uint64_t key = keyAndTile.first;
    const std::vector<std::uint8_t>& tile = keyAndTile.second;
    // The bytes come from functions, each building its own altered copy, so the good data stays
    // intact for the comparison at the end of each round.
    struct Case {
        const char* name;
        std::function<std::vector<std::uint8_t>()> bytes;
    };
    const Case cases[] = {
        {"text", [] { return std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}; }},
        {"cut short", [&] { return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)); }},
        {"header only", [&] { return std::vector<std::uint8_t>(good.begin(), good.begin() + 20); }},
        {"trailing bytes", [&] { auto b = good; b.push_back(0); return b; }},
        {"one byte flipped", [&] { auto b = good; b[b.size() - 40] ^= 0x10; return b; }},
        {"other format version", [&] { auto b = good; b[8] ^= 0xff; return b; }},
        {"foreign tile, right checksum",
         [&, key = key] {
             // The tile has the right size but one repeated byte as content. Encode gives it a
             // matching checksum and key, so only the check of the tile's structure can turn it
             // down.
             auto t = std::vector<std::uint8_t>(tile.size(), 0x5a);
             return NavMeshCache::Encode(key, t);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(File::WriteAllBytesAtomic(cache, c.bytes()));
        // Capturing starts anew for each case, so the message of an earlier case cannot satisfy
        // the check.
        Debug::BeginCapture();
        ASSERT_TRUE(Build());
        EXPECT_TRUE(Debug::CapturedContains("[nav] baking again")) << "a damaged cache is reported";
        Debug::EndCapture();
        EXPECT_FALSE(FromCache());
        EXPECT_GT(PathLength({-10, 0, 0.5f}, {10, 0, 0.5f}), 20.5f);
        // Comparing whole files also requires that baking the same scene twice gives identical
        // bytes.
        EXPECT_EQ(FileBytes(), good) << "the bake wrote the file again";
    }
}

// Tile data that passes the checksum (it is re-encoded) but does not hold together never reaches Detour.
TEST_F(NavCacheTest, TileStructureIsCheckedBeforeDetourReadsIt) {
    ASSERT_TRUE(Build());
    // Named copies, not a structured binding: Clang 14 cannot capture bindings in the lambdas below.
    const auto keyAndTile = KeyAndTile();
    const std::uint64_t key = keyAndTile.first;
    const std::vector<std::uint8_t>& tile = keyAndTile.second;
    // The unaltered tile must pass first; otherwise the rejections below would say nothing about
    // the edits.
    ASSERT_TRUE(NavMeshCache::ValidTile(tile));
    dtMeshHeader header;
    std::memcpy(&header, tile.data(), sizeof header);
    // The offsets follow Detour's tile layout: header, vertices, polygons, links, then detail
    // meshes, each part rounded up to a multiple of four bytes. A vertex is three floats, hence 12
    // bytes. If the order or a size is wrong, the edits below land in another part of the tile.
    const std::size_t vertsAt = static_cast<std::size_t>(dtAlign4(sizeof(dtMeshHeader)));
    const std::size_t polysAt = vertsAt + static_cast<std::size_t>(dtAlign4(12 * header.vertCount));
    const std::size_t detailsAt = polysAt + static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(dtPoly)) * header.polyCount)) +
                                  static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(dtLink)) * header.maxLinkCount));
    // Copies the tile, lets the caller change the header and writes it back. memcpy is used
    // because the data is a plain byte vector that holds no dtMeshHeader object.
    auto patchHeader = [&](auto edit) {
        auto t = tile;
        dtMeshHeader h;
        std::memcpy(&h, t.data(), sizeof h);
        edit(h);
        std::memcpy(t.data(), &h, sizeof h);
        return t;
    };
    // Does the same for the first polygon only, which is enough because one bad entry must reject
    // the whole tile.
    auto patchPoly = [&](auto edit) {
        auto t = tile;
        dtPoly p;
        std::memcpy(&p, t.data() + polysAt, sizeof p);
        edit(p);
        std::memcpy(t.data() + polysAt, &p, sizeof p);
        return t;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> tile;
    };
    // Most index cases sit just past a limit: with n vertices the last valid index is n - 1, so n
    // must fail. Neighbours are stored one higher, as 0 means none, so the first bad value is the
    // polygon count plus 1. The extra polygon comes with an extra detail mesh, so that the two
    // counts do not drift apart and the size has to give it away. The largest int would overflow a
    // size computed in 32 bits.
    const Case cases[] = {
        {"empty", {}},
        {"shorter than the header", std::vector<std::uint8_t>(tile.begin(), tile.begin() + 16)},
        {"wrong magic", patchHeader([](dtMeshHeader& h) { h.magic = 0; })},
        {"more polygons than the data holds", patchHeader([](dtMeshHeader& h) { h.polyCount += 1; h.detailMeshCount += 1; })},
        {"negative count", patchHeader([](dtMeshHeader& h) { h.vertCount = -1; })},
        {"huge count", patchHeader([](dtMeshHeader& h) { h.maxLinkCount = std::numeric_limits<int>::max(); })},
        {"off-mesh links", patchHeader([](dtMeshHeader& h) { h.offMeshConCount = 1; })},
        {"flat bounds", patchHeader([](dtMeshHeader& h) { h.bmax[0] = h.bmin[0]; })},
        {"NaN quantisation", patchHeader([](dtMeshHeader& h) { h.bvQuantFactor = std::nanf(""); })},
        {"vertex index past the vertices", patchPoly([&](dtPoly& p) { p.verts[1] = static_cast<unsigned short>(header.vertCount); })},
        {"neighbour past the polygons", patchPoly([&](dtPoly& p) { p.neis[0] = static_cast<unsigned short>(header.polyCount + 1); })},
        {"two-sided polygon", patchPoly([](dtPoly& p) { p.vertCount = 2; })},
        {"detail mesh past the detail vertices",
         [&] {
             auto t = tile;
             dtPolyDetail d;
             std::memcpy(&d, t.data() + detailsAt, sizeof d);
             // The base points just behind the last detail vertex, so even a single vertex reaches
             // outside the array.
             d.vertBase = static_cast<unsigned>(header.detailVertCount);
             d.vertCount = 1;
             std::memcpy(t.data() + detailsAt, &d, sizeof d);
             return t;
         }()},
        {"NaN vertex",
         [&] {
             auto t = tile;
             const float nan = std::nanf("");
             // Only the x of the first vertex is replaced. NaN makes ordinary range comparisons
             // false, so a check must be written to catch it.
             std::memcpy(t.data() + vertsAt, &nan, sizeof nan);
             return t;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(NavMeshCache::ValidTile(c.tile, &why));
        EXPECT_FALSE(why.empty());
        // The altered tile is encoded again with a fitting checksum and the same key, which shows
        // that Decode itself applies the structure check.
        EXPECT_FALSE(NavMeshCache::Decode(NavMeshCache::Encode(key, c.tile), key).has_value());
    }
}

}  // namespace
}  // namespace engine
