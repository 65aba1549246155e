// The generated city: one seed gives one layout, and every layout keeps the invariants the city's users rely
// on (connected lanes, linked waypoints, free streets, police spawn points around every road spot, room for
// the populations).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <string>
#include <vector>

#include "content/city/CityGenerator.h"
#include "engine/core/Log.h"

namespace {

using content::city::CityGenerator;
using content::city::CityLayout;
using content::city::CitySettings;
using content::city::Rect;
namespace kinds = content::city::kinds;

// Generates city layouts as plain data, with no scene or physics, and checks them against the
// rules their users depend on. Make turns a size and seed into clamped settings, Quiet generates
// with the log captured and dropped, and ExpectInvariants walks the result, using Reach for the
// lane graph. Tests about complaints capture the log themselves and search it with Mentions.
// Generation depends on the settings alone, so a failure can be repeated from the size and seed
// named in the trace.
struct Size {
    const char* name;
    int blocksX, blocksZ, lanes;
    float blockSize;
};

// Clamp comes last so it sees the final values. Tests that change a field afterwards, such as the
// 5000 cars, pass it to the generator unclamped.
CitySettings Make(const Size& size, int seed) {
    CitySettings s;
    s.seed = seed;
    s.blocksX = size.blocksX;
    s.blocksZ = size.blocksZ;
    s.lanesPerDirection = size.lanes;
    s.blockSize = size.blockSize;
    s.Clamp();
    return s;
}

CityLayout Quiet(const CitySettings& s) {
    engine::Debug::BeginCapture();
    CityLayout layout = CityGenerator::Generate(s);
    engine::Debug::EndCapture();
    return layout;
}

// Nodes reachable from node 0 along the links (or against them).
std::vector<bool> Reach(const CityLayout& l, bool forward) {
    const std::size_t n = l.laneNodes.size();
    std::vector<std::vector<int>> edges(n);
    for (std::size_t a = 0; a < n; ++a)
        for (int b : l.laneNodes[a].next) {
            // Going against the links is done by storing each edge reversed, so one search serves
            // both directions: a link 2 to 5 is filed under 5 when forward is false.
            if (forward) edges[a].push_back(b);
            else edges[static_cast<std::size_t>(b)].push_back(static_cast<int>(a));
        }
    std::vector<bool> seen(n, false);
    std::queue<int> open;
    // Node 0 is entered unconditionally, so the layout needs at least one lane node;
    // ExpectInvariants asserts that before calling.
    open.push(0);
    seen[0] = true;
    while (!open.empty()) {
        const int a = open.front();
        open.pop();
        for (int b : edges[static_cast<std::size_t>(a)])
            if (!seen[static_cast<std::size_t>(b)]) {
                // Marked when queued and not when taken out, so a node reached over several links
                // enters the queue once and cycles in the graph end.
                seen[static_cast<std::size_t>(b)] = true;
                open.push(b);
            }
    }
    return seen;
}

bool Mentions(const std::vector<engine::LogLine>& lines, const std::string& fragment) {
    return std::any_of(lines.begin(), lines.end(), [&](const engine::LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

// Moves every edge inwards by the same amount, so the width and depth each drop by twice that.
Rect Shrunk(const Rect& r, float by) { return {r.minX + by, r.minZ + by, r.maxX - by, r.maxZ - by}; }

void ExpectInvariants(const CityLayout& l, const CitySettings& s) {
    // Lanes: every node reaches every other.
    ASSERT_FALSE(l.laneNodes.empty());
    // Two searches prove that any node reaches any other: if x reaches node 0 and node 0 reaches
    // y, then x reaches y through node 0. This avoids a search from every node.
    const auto forward = Reach(l, true), backward = Reach(l, false);
    EXPECT_TRUE(std::all_of(forward.begin(), forward.end(), [](bool b) { return b; })) << "lane graph not reachable from node 0";
    EXPECT_TRUE(std::all_of(backward.begin(), backward.end(), [](bool b) { return b; })) << "lane graph cannot reach node 0";

    // Pedestrian waypoints: each has a link, and every link and branch points at a waypoint.
    const int waypoints = static_cast<int>(l.pedestrianWaypoints.size());
    for (int i = 0; i < waypoints; ++i) {
        const auto& w = l.pedestrianWaypoints[static_cast<std::size_t>(i)];
        EXPECT_TRUE(w.previous >= 0 || w.next >= 0) << "waypoint " << i << " has no link";
        // A negative value means no link, so just the upper bound is checked here. Branches have
        // no such marker and are checked at both ends.
        for (int link : {w.previous, w.next}) EXPECT_LT(link, waypoints);
        for (int b : w.branches) EXPECT_TRUE(b >= 0 && b < waypoints);
        EXPECT_GT(w.width, 0.0f);
    }
    EXPECT_EQ(static_cast<int>(l.crossings.size()), l.CountOf(kinds::kCrossing));
    for (const auto& c : l.crossings) {
        // An assert, because the value is used as an index on the next line. Note that it leaves
        // this function but not the test that called it.
        ASSERT_GE(c.pedestrianA, 0);
        EXPECT_FALSE(l.pedestrianWaypoints[static_cast<std::size_t>(c.pedestrianA)].branches.empty()) << "crossing not joined to a sidewalk";
    }

    // Buildings stand clear of roads, sidewalks, the runway and the water (touching edges are fine).
    for (const auto& b : l.buildings) {
        // Shrinking by 0.01 keeps a building whose edge lies exactly on a sidewalk's edge from
        // counting as overlapping through rounding.
        const Rect f = Shrunk(b.footprint, 0.01f);
        for (const Rect& r : l.roads) EXPECT_FALSE(f.Overlaps(r)) << "building on a road";
        for (const Rect& r : l.sidewalks) EXPECT_FALSE(f.Overlaps(r)) << "building on a sidewalk";
        EXPECT_FALSE(f.Overlaps(l.landmarks.runway));
        EXPECT_FALSE(f.Overlaps(l.landmarks.airfield));
        EXPECT_FALSE(f.Overlaps(l.landmarks.water));
        EXPECT_GT(b.height, 0.0f);
    }

    // Every road spot has two or more police spawn points farther than 10 and within 15 units.
    std::vector<engine::Vector3> spawns;
    for (const auto& p : l.points)
        if (p.kind == kinds::kPoliceSpawnPoint) spawns.push_back(p.pose.position);
    int checked = 0;
    for (const Rect& r : l.roads) {
        // Nine spots per road: corners, edge middles and centre. A road from x 0 to 10 is sampled
        // at 0, 5 and 10, and likewise along z.
        for (float fx : {0.0f, 0.5f, 1.0f})
            for (float fz : {0.0f, 0.5f, 1.0f}) {
                const engine::Vector3 at{r.minX + fx * r.width(), 0.0f, r.minZ + fz * r.depth()};
                int around = 0;
                for (const auto& sp : spawns) {
                    const float d = (sp - at).magnitude();
                    // The lower bound is exclusive and the upper one inclusive: 10.0 does not
                    // count, 15.0 does. The comparison binds tighter than the conditional, so each
                    // spawn adds 1 or 0.
                    around += d > 10.0f && d <= 15.0f ? 1 : 0;
                }
                EXPECT_GE(around, 2) << "road spot " << at.x << ", " << at.z;
                ++checked;
            }
    }
    // Guards against a layout without roads, for which the loops above would pass without testing
    // anything.
    EXPECT_GT(checked, 0);

    // The streets hold what the city asks for, and the capacities say what they hold.
    EXPECT_LE(l.trafficCarCapacity * s.carSpacing, l.laneLength);
    EXPECT_LE(l.pedestrianCapacity * s.pedestrianSpacing, l.sidewalkLength);
    EXPECT_EQ(l.CountOf(kinds::kEnemySpawn), l.enemyCapacity);
}

// Tests pick from this list by index, so a new size belongs at the end: 1 is the 3 by 2 grid whose
// six blocks are counted below, and 3 the full city.
const Size kSizes[] = {{"one block", 1, 1, 1, 40.0f},
                       {"small", 3, 2, 1, 40.0f},
                       {"wide lanes", 3, 3, 4, 60.0f},
                       {"full", 6, 6, 2, 60.0f}};

TEST(CityGeneratorTest, OneSeedGivesOneLayoutAndOtherSeedsOtherCities) {
    const CitySettings a = Make(kSizes[1], 7);
    // The layout is reduced to one hash, so the comparison covers whatever Hash includes without
    // listing fields.
    const std::uint64_t first = Quiet(a).Hash();
    EXPECT_EQ(Quiet(a).Hash(), first);
    CitySettings b = a;
    b.seed = 8;
    EXPECT_NE(Quiet(b).Hash(), first);
}

TEST(CityGeneratorTest, EveryLayoutKeepsTheInvariants) {
    // Four sizes with three seeds give twelve layouts, and the trace names the one that failed.
    for (const Size& size : kSizes)
        for (int seed : {1, 2, 99}) {
            SCOPED_TRACE(std::string(size.name) + " seed " + std::to_string(seed));
            const CitySettings s = Make(size, seed);
            ExpectInvariants(Quiet(s), s);
        }
}

TEST(CityGeneratorTest, TheFullCityHoldsThePopulationsAndPlacesEveryLandmarkAndAnchor) {
    const CitySettings s = Make(kSizes[3], 1);
    engine::Debug::BeginCapture();
    const CityLayout l = CityGenerator::Generate(s);
    const auto lines = engine::Debug::EndCapture();
    // The text after the check is evaluated just when the check fails, that is when lines has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(lines.empty()) << "the default city fits without a complaint: " << lines.front().text;
    EXPECT_EQ(l.trafficCarCapacity, 100);
    EXPECT_EQ(l.pedestrianCapacity, 190);
    EXPECT_EQ(l.enemyCapacity, 24);
    EXPECT_EQ(l.policeCapacity, 10);
    EXPECT_EQ(l.anchors.size(), s.questAnchors.size());
    for (const char* kind : {kinds::kHomePoint, kinds::kHospitalRespawn, kinds::kAeroplane, kinds::kGunStand})
        EXPECT_EQ(l.CountOf(kind), 1) << kind;
    EXPECT_GT(l.landmarks.hospital.width(), 0.0f);
    EXPECT_GT(l.landmarks.policeStation.width(), 0.0f);
    EXPECT_GT(l.landmarks.bank.width(), 0.0f);
    EXPECT_GT(l.landmarks.park.width(), 0.0f);
    EXPECT_LT(l.landmarks.waterHeight, 0.0f);
    EXPECT_EQ(l.CountOf(kinds::kParkedCar), s.capacities.parkedCars);
    EXPECT_EQ(l.CountOf(kinds::kWeaponPickup), s.capacities.weaponPickups);
    EXPECT_GT(l.CountOf(kinds::kSignalHead), 0);
}

TEST(CityGeneratorTest, ALandmarkOrAnchorThatDoesNotFitMovesToTheNearestFreeBlockOrIsLeftOut) {
    CitySettings s = Make(kSizes[1], 3);
    // The two landmarks fail in different ways, one outside the grid and one on an occupied block.
    // Both must still end up with an area of their own.
    s.hospital = {40, 40};  // off the grid
    s.bank = s.policeStation;  // taken
    s.questAnchors = {{"A", {0, 0}}, {"B", {0, 0}}, {"C", {9, 9}}, {"D", {1, 1}}, {"E", {2, 0}}, {"F", {1, 0}},
                      {"G", {0, 1}}};  // one more than the blocks
    engine::Debug::BeginCapture();
    const CityLayout l = CityGenerator::Generate(s);
    const auto lines = engine::Debug::EndCapture();
    EXPECT_GT(l.landmarks.hospital.width(), 0.0f);
    EXPECT_GT(l.landmarks.bank.width(), 0.0f);
    EXPECT_FALSE(l.landmarks.bank.Overlaps(l.landmarks.policeStation));
    EXPECT_TRUE(Mentions(lines, "does not fit"));
    // The grid is 3 by 2, six blocks, and the park takes one. Seven anchors then compete for five
    // places, so two are left out and the log must say so.
    EXPECT_EQ(l.anchors.size(), 5u) << "six blocks, one of them the park";
    EXPECT_TRUE(Mentions(lines, "left out"));
    // Compares each pair once. Anchors A and B ask for the same block, so this also shows that one
    // of them was moved or dropped.
    for (std::size_t i = 0; i < l.anchors.size(); ++i)
        for (std::size_t j = i + 1; j < l.anchors.size(); ++j)
            EXPECT_GT((l.anchors[i].giver.position - l.anchors[j].giver.position).magnitude(), 1.0f)
                << l.anchors[i].name << " and " << l.anchors[j].name << " share a block";
}

TEST(CityGeneratorTest, CapacitiesTheStreetsCannotHoldAreLoweredWithALogLine) {
    // One block of streets is far too short for 5000 of either kind. The exact result is not fixed
    // here, just that both numbers drop and each is logged.
    CitySettings s = Make(kSizes[0], 1);
    s.capacities.trafficCars = 5000;
    s.capacities.pooledPedestrians = 5000;
    engine::Debug::BeginCapture();
    const CityLayout l = CityGenerator::Generate(s);
    const auto lines = engine::Debug::EndCapture();
    EXPECT_LT(l.trafficCarCapacity, 5000);
    EXPECT_LT(l.pedestrianCapacity, 5000);
    EXPECT_TRUE(Mentions(lines, "traffic cars"));
    EXPECT_TRUE(Mentions(lines, "pedestrians"));
}

}  // namespace
