/*
 * Pins down the conventions of the box, rectangle, plane and ray types with fixed inputs and
 * expected values. Boxes count their surface as inside, while rectangles include the minimum edge
 * and leave out the maximum one. Distances along a ray are in world units because the ray
 * normalises its direction on construction, and the box and plane cases both rely on that. The ray
 * tables also fix what the out-parameter holds after a hit and, for planes, after a miss.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"

using engine::Bounds;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

namespace {

TEST(Bounds, ContainsAndIntersectsIncludeTheSurface) {
    // The arguments are centre and full size, so half of (2, 4, 6) on each side of (1, 1, 1) gives
    // (0, -1, -2) to (2, 3, 4).
    const Bounds box{{1, 1, 1}, {2, 4, 6}};
    EXPECT_EQ(box.min(), Vector3(0, -1, -2));
    EXPECT_EQ(box.max(), Vector3(2, 3, 4));
    EXPECT_TRUE(box.Contains({2, 3, 4}));
    EXPECT_TRUE(box.Contains({1, 1, 1}));
    EXPECT_FALSE(box.Contains({2.01f, 0, 0}));
    EXPECT_TRUE(box.Intersects(Bounds{{3, 1, 1}, {2, 2, 2}}));  // touching faces
    // Here the other box starts at x = 3.5 - 1 = 2.5, past this box's maximum of 2.
    EXPECT_FALSE(box.Intersects(Bounds{{3.5f, 1, 1}, {2, 2, 2}}));
}

TEST(Bounds, GrowsByEncapsulateAndExpand) {
    Bounds box{Vector3::zero, Vector3::one};
    box.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(box.min(), Vector3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(box.max(), Vector3(3, 0.5f, 0.5f));
    // The added box spans y from -5.5 to -4.5 and is within the old limits on x and z, so only the
    // minimum y moves.
    box.Encapsulate(Bounds{{0, -5, 0}, {1, 1, 1}});
    EXPECT_EQ(box.min(), Vector3(-0.5f, -5.5f, -0.5f));
    Bounds grown{Vector3::zero, Vector3::one};
    // The amount is added to the full size, not to each side: 1 + 2 = 3 per axis.
    grown.Expand(2.0f);
    EXPECT_EQ(grown.size(), Vector3(3, 3, 3));
}

TEST(Bounds, ClosestPointAndDistance) {
    const Bounds box{Vector3::zero, {2, 2, 2}};
    // Each axis is clamped on its own: 5 drops to 1, 0.5 stays, -3 rises to -1.
    EXPECT_EQ(box.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(box.ClosestPoint({0.2f, 0.3f, 0.4f}), Vector3(0.2f, 0.3f, 0.4f));
    // The nearest point is (1, 1, 0), leaving gaps of 3 and 4.
    EXPECT_FLOAT_EQ(box.SqrDistance({4, 5, 0}), 9.0f + 16.0f);
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3::zero), 0.0f);
}

TEST(Bounds, IntersectRayReportsEntryDistance) {
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    const Bounds box{Vector3::zero, {2, 2, 2}};
    // The diagonal case enters at (-1, -1, 0), which is 4 * sqrt(2) units away; an unnormalised
    // direction would report 4.
    const Case cases[] = {
        {{0, 0, -5}, Vector3::forward, true, 4.0f},    // straight on
        {{-5, -5, 0}, {1, 1, 0}, true, 5.6568542f},    // through the edge diagonal
        {Vector3::zero, Vector3::right, true, 0.0f},   // from inside
        {{0, 0, -5}, Vector3::back, false, 0.0f},      // pointing away
        {{0, 3, -5}, Vector3::forward, false, 0.0f},   // parallel, outside the y slab
        {{0, 0, -5}, {0, 1, 1}, false, 0.0f},          // passes above
    };
    for (const Case& c : cases) {
        // Starts at a value no hit expects, so a hit that leaves it unwritten fails, even the
        // inside case that expects 0.
        float distance = -1.0f;
        EXPECT_EQ(box.IntersectRay(Ray{c.origin, c.direction}, distance), c.hit) << ::testing::PrintToString(c.origin);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
}

TEST(Rect, ContainsMinEdgeButNotMaxEdge) {
    // Position then size: x runs from 1 to 4 and y from 2 to 6.
    const Rect r{1, 2, 3, 4};
    EXPECT_EQ(r.center(), Vector2(2.5f, 4));
    EXPECT_EQ(r.max(), Vector2(4, 6));
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({4, 3}));
    EXPECT_FALSE(r.Contains({2, 6}));
    EXPECT_TRUE(r.Overlaps(Rect{3.9f, 5.9f, 1, 1}));
    EXPECT_FALSE(r.Overlaps(Rect{4, 2, 1, 1}));  // touching edge
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), r);
    // x is (2.5 - 1) / 3 = 0.5; y would be (10 - 2) / 4 = 2 and is clamped to 1.
    EXPECT_EQ(r.PointToNormalized({2.5f, 10}), Vector2(0.5f, 1));
}

TEST(Plane, SidesDistancesAndRaycasts) {
    // The normal is passed with length 3 and must be stored with length 1, otherwise the distances
    // below would come out three times too large.
    const Plane ground{Vector3::up * 3.0f, Vector3{0, 1, 0}};
    EXPECT_EQ(ground.normal, Vector3::up);
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 4, 2}), 3.0f);
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FALSE(ground.GetSide({0, 0, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({5, 4, 2}), Vector3(5, 1, 2));

    struct Case {
        Vector3 origin, direction;
        bool hit;
        float enter;
    };
    // A plane behind the ray is a miss but still reports its negative distance, and a parallel ray
    // reports 0. The last case hits from below: 2 units of height at 45 degrees is 2 * sqrt(2)
    // along the ray.
    const Case cases[] = {
        {{0, 5, 0}, Vector3::down, true, 4.0f},
        {{0, 5, 0}, Vector3::up, false, -4.0f},
        {{0, 5, 0}, Vector3::forward, false, 0.0f},
        {{0, -1, 0}, {0, 1, 1}, true, 2.8284271f},
    };
    for (const Case& c : cases) {
        // Unlike the box test, misses are checked too, so each call has to overwrite this value.
        float enter = 99.0f;
        EXPECT_EQ(ground.Raycast(Ray{c.origin, c.direction}, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
    // Clockwise points seen from above give an upward normal.
    EXPECT_TRUE(Near(Plane(Vector3::zero, Vector3::forward, Vector3::right).normal, Vector3::up));
}

TEST(Ray, NormalizesDirection) {
    const Ray ray{{1, 0, 0}, {0, 0, 10}};
    EXPECT_EQ(ray.direction, Vector3::forward);
    // Moves 2.5 units, not 25, because the length of 10 was dropped.
    EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 0, 2.5f));
}

}  // namespace
