/*
 * Tests the queries on a built mesh: finding the nearest point, computing paths, casting rays,
 * weighing areas and carving obstacles. Expected values come from the fixture's building, whose
 * walls at 3 m plus the agent radius of 0.5 m put the mesh edge at 3.5 m, with tolerances for the
 * coarseness of the bake. New sources need another build, while area costs and carving obstacles
 * act on the existing mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshObstacle.h"
#include "tests/engine/nav/NavFixture.h"

namespace engine {
namespace {

using testing::NavTest;

TEST(NavAreasTest, BuiltInAndGameAreasByName) {
    const int road = NavAreas::Register("Road", 1.0f);
    const int pedestrian = NavAreas::Register("Pedestrian", 2.0f);
    struct Case {
        const char* name;
        int area;
    };
    const Case cases[] = {{"Walkable", 0}, {"Not Walkable", 1}, {"Jump", 2}, {"Road", road}, {"Pedestrian", pedestrian},
                          {"Sidewalk", -1}, {"", -1}};
    // An unknown or empty name gives -1, which callers must test before using the result as an
    // index or shifting by it.
    for (const Case& c : cases) EXPECT_EQ(NavMesh::GetAreaFromName(c.name), c.area) << c.name;
    EXPECT_GE(road, 3);
    EXPECT_NE(road, pedestrian);
    // A second registration under the same name changes the default cost from 1.0 to 1.5 but not
    // the index, so meshes and masks that use the index stay valid.
    EXPECT_EQ(NavAreas::Register("Road", 1.5f), road) << "registering again keeps the index";
    EXPECT_FLOAT_EQ(NavAreas::DefaultCost(road), 1.5f);
}

TEST_F(NavTest, SamplePositionFindsTheGroundWithinReachOnly) {
    struct Case {
        Vector3 query;
        float maxDistance;
        bool found;
    };
    const Case cases[] = {
        {{10, 1.0f, 10}, 2.0f, true},
        {{10, 3.0f, 10}, 2.0f, false},   // too high above
        {{60, 0.0f, 0}, 5.0f, false},    // off the ground
        {{0, 0.0f, 0}, 1.0f, false},     // under the building
        {{0, 0.0f, 4.0f}, 1.0f, true},   // beside it, clear of the wall by the agent radius
    };
    for (const Case& c : cases) {
        // Packs the query into one number that differs for each row: {10, 3, 10} shows as 10 + 30
        // + 1000 = 1040.
        SCOPED_TRACE(c.query.x + c.query.y * 10 + c.query.z * 100);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.query, hit, c.maxDistance, NavMesh::AllAreas), c.found);
        // The flag in the hit must agree with the return value, on a miss as well.
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
        // The mask carries the area as a bit, not as an index, so it can be tested against the
        // masks given to queries.
        EXPECT_EQ(hit.mask, 1 << NavAreas::kWalkable);
    }
}

TEST_F(NavTest, PathAroundTheBuildingTurnsAtItsCorners) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 0.5f}, {10, 0, 0.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto& c = path.corners();
    ASSERT_GE(c.size(), 4u) << "start, two corners of the building, end";
    EXPECT_NEAR(c.front().x, -10.0f, 0.3f);
    EXPECT_NEAR(c.back().x, 10.0f, 0.3f);
    // Skips the first and last corner, which are the end points; only the turns between them lie
    // at the building.
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
        SCOPED_TRACE(i);
        // Inner corners hug the building, offset by the agent radius.
        EXPECT_NEAR(std::fabs(c[i].x), 3.5f, 0.4f);
        EXPECT_NEAR(std::fabs(c[i].z), 3.5f, 0.4f);
    }
    // Legs of about 7.2, 7 and 7.2 m add up to 21.3 m. The upper limit rejects a route with
    // needless detours.
    EXPECT_GT(Length(c), 20.0f);
    EXPECT_LT(Length(c), 24.0f);
}

TEST_F(NavTest, PathsThatCannotStartOrEndAreInvalid) {
    struct Case {
        Vector3 from, to;
        int mask;
    };
    const Case cases[] = {
        {{-10, 0, 0}, {0, 0, 0}, NavMesh::AllAreas},    // into the building
        {{-10, 0, 0}, {90, 0, 0}, NavMesh::AllAreas},   // off the mesh
        {{-10, 0, 0}, {10, 0, 10}, 1 << NavAreas::kJump}, // no jump area anywhere
    };
    // Each way of failing must look the same to a caller: false, an invalid status and no corners,
    // with no partial path towards the goal.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.to.x);
        NavMeshPath path;
        EXPECT_FALSE(NavMesh::CalculatePath(k.from, k.to, k.mask, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.corners().empty());
    }
}

TEST_F(NavTest, RaycastStopsAtTheBuildingEdge) {
    NavMeshHit hit;
    // True means the ray was blocked. It starts at x = -10 and stops at the mesh edge near -3 -
    // 0.5 = -3.5, where the normal points back towards the start.
    EXPECT_TRUE(NavMesh::Raycast({-10, 0, 0}, {10, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, -3.5f, 0.4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 0.05f);
    // At z = -8 the way is clear. The same hit object is passed again, so its flag must be reset
    // and not keep the earlier true.
    EXPECT_FALSE(NavMesh::Raycast({-10, 0, -8}, {10, 0, -8}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavTest, AreaCostsSteerPathsOntoCheaperGround) {
    const int road = NavAreas::Register("Road", 1.0f);
    // A road strip north of the building; the plain ground is made expensive.
    Source("Road", {0, 0.05f, 6}, {30, 0.1f, 3}, road);
    // The strip covers z from 4.5 to 7.5 and is a new source, so it is not part of the mesh until
    // this second build.
    ASSERT_TRUE(NavMesh::Build());
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 0.5f}, {10, 0, 0.5f}, NavMesh::AllAreas, path));
    const float cheap = Length(path.corners());
    // The new cost applies to the next path without a rebuild. Plain ground now counts ten times
    // its length, so leaving the road does not pay.
    NavMesh::SetAreaCost(NavAreas::kWalkable, 10.0f);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(NavAreas::kWalkable), 10.0f);
    // Both ends lie on the road, which reaches from x = -15 to 15, so each corner should stay
    // within its width.
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 5.8f}, {10, 0, 5.8f}, NavMesh::AllAreas, path));
    for (const Vector3& c : path.corners()) EXPECT_NEAR(c.z, 5.8f, 1.4f) << "stays on the road";
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0.2f, 6}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << road);
    EXPECT_GT(cheap, 20.0f);
}

TEST_F(NavTest, ACarvingObstacleBlocksTheWayUntilItGoes) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({0, 0.5f, -10});
    auto* obstacle = crate->AddComponent<NavMeshObstacle>();
    obstacle->size = {4, 1, 4};
    obstacle->carving = true;
    // The obstacle cuts the mesh when a frame is stepped, so a query straight after setting
    // carving would be too early.
    world.StepFrames(1);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({-10, 0, -10}, {10, 0, -10}, hit, NavMesh::AllAreas));
    // The crate is 4 m wide and starts at x = -2; the agent radius moves the edge to -2.5.
    EXPECT_NEAR(hit.position.x, -2.5f, 0.4f);
    crate->transform().SetPosition({0, 0.5f, 15});
    world.StepFrames(1);
    // The old place must be whole again after the move, so the hole follows the crate and does not
    // stay behind.
    EXPECT_FALSE(NavMesh::Raycast({-10, 0, -10}, {10, 0, -10}, hit, NavMesh::AllAreas));
    obstacle->SetEnabled(false);
    world.StepFrames(1);
    // This ray runs along z = 15, where the crate now stands, so only disabling the obstacle can
    // have cleared it.
    EXPECT_FALSE(NavMesh::Raycast({-10, 0, 15}, {10, 0, 15}, hit, NavMesh::AllAreas));
}

TEST_F(NavTest, DebugLinesOutlineThePolygons) {
    const DebugLineList lines = NavMesh::DebugLines();
    EXPECT_GT(lines.size(), 8u);
    for (const DebugLine& l : lines) EXPECT_NEAR(l.from.y, 0.0f, 0.5f);
}

// Uses a bare world instead of the fixture, so there is no geometry at all. The build fails with a
// log entry, and later queries simply miss, so callers need not check first whether a mesh exists.
TEST(NavEmptyTest, BuildingWithoutSourcesLogsAndQueriesMiss) {
    testing::World world;
    EXPECT_FALSE(NavMesh::Build());
    EXPECT_TRUE(Debug::CapturedContains("no navigation sources"));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10.0f, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path));
}

}  // namespace
}  // namespace engine
