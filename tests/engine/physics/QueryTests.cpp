/*
 * Checks rays, sphere casts, overlaps, bounds and closest points against three boxes lined up
 * along +z, plus the layer name table. Along the axis the near faces are at z = 1.5 (zone), 4.5
 * (wall) and 7.5 (hidden), and the expected distances are differences from these. Mask and trigger
 * option decide which of the boxes a query may report. Most tests query straight after SetUp,
 * without stepping the world first.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

// A wall at z = 5 (1 m thick) on layer 8, a trigger at z = 2 on layer 0, a box on "Ignore Raycast" at z = 8.
class QueryTest : public PhysicsTest {
protected:
    GameObject* wall = nullptr;
    GameObject* trigger = nullptr;
    GameObject* hidden = nullptr;
    void SetUp() override {
        wall = Box("Wall", {0, 0, 5}, {4, 4, 1}, 8);
        trigger = Trigger("Zone", {0, 0, 2}, {2, 2, 1}, 0);
        hidden = Box("Hidden", {0, 0, 8}, {2, 2, 1}, 2);
    }
};

// Runs one ray along +z with different start points, masks and trigger settings, and expects the
// nearest collider that both filters let through.
TEST_F(QueryTest, RaycastAnswersTheNearestAcceptedColliderForEachMaskAndTriggerOption) {
    struct Case {
        const char* what;
        Vector3 origin;
        int mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // Distances run from the origin to the near face. From z = 6 the hidden box is 7.5 - 6 = 1.5
    // away; from z = 2, inside the zone, the wall is 4.5 - 2 = 2.5 away; from z = 5, inside the
    // wall, the hidden box is 7.5 - 5 = 2.5 away.
    const Case cases[] = {
        {"default hits the trigger first", {0, 0, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "Zone", 1.5f},
        {"global off skips triggers", {0, 0, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, "Wall", 4.5f},
        {"ignore skips triggers", {0, 0, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "Wall", 4.5f},
        {"collide overrides global off", {0, 0, 0}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, false, "Zone", 1.5f},
        {"mask of layer 8 only", {0, 0, 0}, 1 << 8, QueryTriggerInteraction::Collide, true, "Wall", 4.5f},
        {"mask without layer 8", {0, 0, 0}, 1 << 0, QueryTriggerInteraction::Ignore, true, nullptr, 0},
        {"default mask skips Ignore Raycast", {0, 0, 6}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, nullptr, 0},
        {"all layers reach Ignore Raycast", {0, 0, 6}, Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "Hidden", 1.5f},
        {"from inside the trigger it is not reported", {0, 0, 2}, Physics::AllLayers, QueryTriggerInteraction::Collide, true, "Wall", 2.5f},
        {"from inside the wall it is not reported", {0, 0, 5}, Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "Hidden", 2.5f},
    };
    Steps(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This is a global setting, so it is written for each case; otherwise a case would inherit
        // the value of the one before it.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, Vector3::forward, hit, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        // After an expected miss there is no collider to read.
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    }
}

TEST_F(QueryTest, RaycastHitDescribesTheSurface) {
    // The body is added so that the hit has a rigidbody to name, and it is kinematic so that
    // gravity does not move the wall.
    Rigidbody* body = wall->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 0.5f, 0}, Vector3::forward, hit, 100.0f, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform, &wall->transform());
    EXPECT_EQ(hit.rigidbody, body);
    // The limit of 4 falls short of the wall's face at 4.5. The zone at 1.5 is within range, so
    // triggers have to be ignored for this to be a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, 4.0f, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore))
        << "the wall is beyond maxDistance";
}

TEST_F(QueryTest, RaycastAllAndLinecast) {
    auto hits = Physics::RaycastAll({0, 0, 0}, Vector3::forward, 100.0f, Physics::AllLayers,
                                    QueryTriggerInteraction::Collide);
    // All three boxes are expected, ordered from near to far.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Zone");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "Wall");
    EXPECT_EQ(hits[2].collider->gameObject().name(), "Hidden");
    // A segment ending at z = 6 crosses the wall's face at 4.5, while one ending at 4 stops before
    // it. Both pass through the zone, which the trigger option leaves out.
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 6}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(QueryTest, SphereCastStopsARadiusShortOfTheWall) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({1, 0, 0}, 0.5f, Vector3::forward, hit, 100.0f, Physics::DefaultRaycastLayers,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    // The distance is how far the centre travels: 4.5 minus the radius of 0.5. The hit point lies
    // on the wall itself, at 4.5.
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.point.z, 4.5f, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.01f);
    // Starting inside the wall's reach does not report the wall.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 4.2f}, 0.5f, Vector3::forward, hit, 2.0f, 1 << 8));
    // Passing beside the wall misses it.
    EXPECT_FALSE(Physics::SphereCast({3, 0, 0}, 0.5f, Vector3::forward, hit, 100.0f, 1 << 8));
}

TEST_F(QueryTest, OverlapSphereCountsByMaskAndTriggerOption) {
    struct Case {
        Vector3 centre;
        float radius;
        int mask;
        QueryTriggerInteraction triggers;
        std::size_t count;
    };
    // At z = 3.5 a radius of 1 spans 2.5 to 4.5, so it just touches the zone's back and the wall's
    // front, and touching counts. A radius of 0.4 spans 3.1 to 3.9 and reaches neither. At 6.5 a
    // radius of 1.2 spans 5.3 to 7.7, which reaches into the wall and the hidden box.
    const Case cases[] = {
        {{0, 0, 3.5f}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Collide, 2},  // zone and wall
        {{0, 0, 3.5f}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore, 1},
        {{0, 0, 3.5f}, 0.4f, Physics::AllLayers, QueryTriggerInteraction::Collide, 0},
        {{0, 0, 6.5f}, 1.2f, Physics::AllLayers, QueryTriggerInteraction::Ignore, 2},  // wall and hidden
        {{0, 0, 6.5f}, 1.2f, 1 << 2, QueryTriggerInteraction::Ignore, 1},
        {{0, 0, 5.0f}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore, 1},  // deep inside the wall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centre.z);
        EXPECT_EQ(Physics::OverlapSphere(c.centre, c.radius, c.mask, c.triggers).size(), c.count);
        // CheckSphere takes the same filters and has to agree with whether the overlap list is
        // empty.
        EXPECT_EQ(Physics::CheckSphere(c.centre, c.radius, c.mask, c.triggers), c.count > 0);
    }
}

TEST_F(QueryTest, MovedAndDisabledCollidersAreSeenByTheNextQuery) {
    wall->transform().SetPosition({0, 0, 10});
    // The move is followed by a step before the ray. Disabling the collider and deactivating the
    // object below must show in the very next query, with no step between.
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100.0f, 1 << 8));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, 100.0f, 1 << 8));
    // Switched back on first, so that the next miss can come from the inactive object alone.
    wall->GetComponent<BoxCollider>()->SetEnabled(true);
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward, 100.0f, 1 << 8));
}

TEST_F(QueryTest, MeshCollidersAreHitFromOutsideOnly) {
    // A floor quad at y = 0 facing up, on layer 9.
    GameObject* floor = GameObject::Create("Floor");
    floor->SetLayer(9);
    // Two triangles share the edge from corner 0 to corner 2. Their winding decides which side is
    // the outside: in this order the ray from above hits with a normal of +y, and the ray from
    // below passes through.
    floor->AddComponent<MeshCollider>()->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, Vector3::down, hit, 10.0f, 1 << 9));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({1, -3, 1}, Vector3::up, hit, 10.0f, 1 << 9));
    // Bad indices leave the collider empty with a log line.
    floor->GetComponent<MeshCollider>()->SetMesh({{0, 0, 0}}, {0, 1, 2});
    // With a single vertex, indices 1 and 2 are out of range. The ray that hit the quad before now
    // misses, so the old triangles are gone as well.
    EXPECT_TRUE(Debug::CapturedContains("bad triangle indices"));
    EXPECT_FALSE(Physics::Raycast({1, 3, 1}, Vector3::down, hit, 10.0f, 1 << 9));
}

TEST_F(QueryTest, ColliderBoundsAndClosestPoint) {
    auto* box = wall->GetComponent<BoxCollider>();
    EXPECT_NEAR(box->bounds().size().x, 4.0f, 1e-3f);
    EXPECT_NEAR(box->bounds().center.z, 5.0f, 1e-3f);
    struct Case {
        Vector3 query, expected;
    };
    // A point in front projects onto the near face, a point off the corner is clamped to x = 2 and
    // y = 2, and a point inside comes back unchanged.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 4.5f}}, {{5, 5, 5}, {2, 2, 5}}, {{0.5f, 0, 5}, {0.5f, 0, 5}}};
    for (const Case& c : cases) EXPECT_EQ(box->ClosestPoint(c.query), c.expected);
    auto* sphere = Ball("Ball", {0, 10, 0}, 1.0f)->GetComponent<SphereCollider>();
    EXPECT_EQ(sphere->ClosestPoint({0, 20, 0}), Vector3(0, 11, 0));
    EXPECT_NEAR(sphere->bounds().extents.y, 1.0f, 1e-3f);
}

// Needs no world, because layer names are reached through static functions.
TEST(LayerMaskTest, NamesAndMasks) {
    LayerMask::SetLayerName(8, "Buildings");
    struct Case {
        const char* name;
        int layer;
    };
    const Case cases[] = {{"Default", 0}, {"Ignore Raycast", 2}, {"UI", 5}, {"Buildings", 8}, {"Nope", -1}, {"", -1}};
    for (const Case& c : cases) EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(LayerMask::LayerToName(8), "Buildings");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // A name without a layer adds no bit, so the result is 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask("Default", "Buildings", "Nope"), (1 << 0) | (1 << 8));
}

}  // namespace
}  // namespace engine
