/*
 * Checks the engine's vector maths against results worked out by hand, mostly through tables of
 * inputs and expected outputs. Most comparisons go through Near or a float tolerance, because
 * rotations, square roots and damping leave rounding errors. The 3D cases fix a left-handed frame
 * with right, up and forward along x, y and z. The stepping functions are run in loops that feed
 * each result back in, so those tests judge a whole motion and not a single call. No state is
 * shared between tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

namespace {

// The axes follow one another in a cycle. For up (0,1,0) and forward (0,0,1) the x component is
// 1*1 - 0*0 = 1, which gives right. Swapping the operands would flip the sign, so the order in
// each row matters, and parallel vectors give zero.
TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    struct Case {
        Vector3 a, b, expected;
    };
    const Case cases[] = {
        {Vector3::up, Vector3::forward, Vector3::right},
        {Vector3::right, Vector3::up, Vector3::forward},
        {Vector3::forward, Vector3::right, Vector3::up},
        {Vector3::forward, Vector3::forward, Vector3::zero},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(Vector3::Cross(c.a, c.b), c.expected));
}

// The tolerance of == lies between the two differences used here: about 0.000001 in x still counts
// as equal, 0.0001 does not. Code that needs exact equality has to compare the components one by
// one.
TEST(Vector3, EqualityIsApproximate) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
    EXPECT_EQ(-Vector3::right, Vector3::left);
}

TEST(Vector3, LengthAndNormalization) {
    const Vector3 v{3, 4, 0};
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    EXPECT_TRUE(Near(v.normalized(), {0.6f, 0.8f, 0.0f}));
    // A vector this short has no dependable direction, so normalizing gives zero instead of a unit
    // vector. Callers must be ready for a result of length 0.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    Vector3 w{0, 0, -7};
    // Normalize changes the vector in place, while normalized() above works on a const vector and
    // returns a new one.
    w.Normalize();
    EXPECT_EQ(w, Vector3::back);
    EXPECT_FLOAT_EQ(v[1], 4.0f);
}

TEST(Vector3, AnglesAreDegreesSignedByLeftHandRule) {
    struct Case {
        Vector3 from, to;
        float angle, signedAboutUp;
    };
    const Case cases[] = {
        {Vector3::forward, Vector3::right, 90, 90},
        {Vector3::right, Vector3::forward, 90, -90},
        {Vector3::forward, Vector3::back, 180, 180},
        {Vector3::forward, {1, 0, 1}, 45, 45},
        {Vector3::zero, Vector3::right, 0, 0},
    };
    // The sign follows the cross product of from and to, measured against the axis: forward to
    // right about up is +90, the reverse is -90. For forward and back that product is zero and
    // gives no sign, and the expected value is +180. A zero vector yields 0 rather than NaN.
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up), c.signedAboutUp, 1e-3f);
    }
}

TEST(Vector3, ProjectionsAndReflection) {
    const Vector3 v{2, 3, 4};
    // The length of the axis must cancel out. The dot product is 3*5 = 15, divided by the squared
    // length 25 gives 0.6, and 0.6 times (0,5,0) is (0,3,0).
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::up * 5.0f), {0, 3, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up), {2, 0, 4}));
    // A zero axis would mean dividing by zero, so the projection is defined as zero.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    // Reflection takes away twice the part along the normal: that part is -1, so y becomes -1 + 2
    // = 1 and x is kept.
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 10, 0}, 2.0f), {0, 2, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 1, 0}, 2.0f), {0, 1, 0}));
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 0, -1}), {2, 0, -3}));
    EXPECT_TRUE(Near(Vector3::Min({1, 5, 3}, {2, 0, 3}), {1, 0, 3}));
    EXPECT_TRUE(Near(Vector3::Max({1, 5, 3}, {2, 0, 3}), {2, 5, 3}));
}

TEST(Vector3, LerpClampsAndUnclampedExtrapolates) {
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, {2, 4, 6}, 0.5f), {1, 2, 3}));
    // A factor of 3 is clamped to 1 and gives the end point, whereas the unclamped form below
    // follows the line backwards past the start.
    EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero, {2, 4, 6}, 3.0f), {2, 4, 6}));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(Vector3::zero, {2, 4, 6}, -1.0f), {-2, -4, -6}));
}

TEST(Vector3, SlerpInterpolatesDirectionAndLength) {
    // Direction and length are interpolated separately: halfway between lengths 2 and 4 is 3, and
    // halfway through the 90 degree turn is 45. A plain Lerp would give (2,0,1), which is shorter
    // and points elsewhere.
    const Vector3 half = Vector3::Slerp(Vector3::forward * 2.0f, Vector3::right * 4.0f, 0.5f);
    EXPECT_NEAR(half.magnitude(), 3.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::forward), 45.0f, 1e-2f);
    // Opposite directions still turn through a perpendicular.
    const Vector3 opposite = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::forward), 0.0f, 1e-4f);
}

TEST(Vector3, RotateTowardsLimitsTurnAndLengthChange) {
    // The two limits apply independently. The turn stops at 45 of the 90 degrees, and the length
    // may grow by 1, from 1 to 2, although the target has length 3.
    const Vector3 step = Vector3::RotateTowards(Vector3::forward, Vector3::right * 3.0f, Mathf::PI / 4.0f, 1.0f);
    EXPECT_TRUE(Near(step, Vector3{1, 0, 1}.normalized() * 2.0f));
    // With both limits larger than what is left to do, the result is the target itself and does
    // not swing past it.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3.0f, 10.0f, 10.0f),
                     Vector3::right * 3.0f));
}

TEST(Vector3, MoveTowardsLandsExactlyOnTarget) {
    const Vector3 target{3, -1, 2};
    Vector3 position{-1, 4, 0};
    int steps = 0;
    // The cap of 100 keeps a broken MoveTowards from hanging the test. The loop condition uses the
    // approximate comparison, so the components are compared exactly afterwards.
    while (position != target && steps < 100) {
        const Vector3 next = Vector3::MoveTowards(position, target, 0.5f);
        EXPECT_LE(Vector3::Distance(next, position), 0.5f + 1e-5f);
        position = next;
        ++steps;
    }
    EXPECT_EQ(position.x, target.x);
    EXPECT_EQ(position.y, target.y);
    EXPECT_EQ(position.z, target.z);
    // The distance is the square root of 16 + 25 + 4, about 6.71. Divided by 0.5 that is 13.4, so
    // 13 full steps and one shorter one make 14.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(Vector3::Distance({-1, 4, 0}, target) / 0.5f)));
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float maxSpeed;
        float arrivalSpeed;  // initial speed towards the target
    };
    const Vector3 start{0, 2, -5};
    const Vector3 target{10, 0, 3};
    // The three rows cover a free start from rest, a speed cap, and a start at 80 units per
    // second, which would cross the 13 units to the target in about 0.16 s if nothing braked it.
    const Case cases[] = {{Mathf::Infinity, 0.0f}, {4.0f, 0.0f}, {Mathf::Infinity, 80.0f}};
    for (const Case& c : cases) {
        Vector3 position = start;
        Vector3 velocity = (target - start).normalized() * c.arrivalSpeed;
        float lastDistance = Vector3::Distance(start, target);
        // 900 frames of 1/60 s are 15 s, ample even for the row capped at speed 4, which needs
        // more than 3 s. The same velocity variable must go into each call, since it carries the
        // motion from frame to frame.
        for (int frame = 0; frame < 900; ++frame) {
            position = Vector3::SmoothDamp(position, target, velocity, 0.4f, c.maxSpeed, 1.0f / 60.0f);
            const float distance = Vector3::Distance(position, target);
            ASSERT_LE(distance, lastDistance + 1e-5f) << "frame " << frame;
            // The dot product turns positive once the position lies beyond the target along the
            // line of travel, which a distance check alone could miss on a small overshoot.
            ASSERT_LE(Vector3::Dot(target - start, position - target), 1e-5f) << "overshot at frame " << frame;
            lastDistance = distance;
        }
        EXPECT_TRUE(Near(position, target, 1e-3f)) << "maxSpeed " << c.maxSpeed;
    }
}

TEST(Vector2, ConvertsToAndFromVector3) {
    // Both conversions are implicit: going up sets z to 0, going down drops z, so a round trip
    // from Vector3 loses the 6.
    const Vector3 lifted = Vector2{1, 2};
    EXPECT_EQ(lifted, Vector3(1, 2, 0));
    const Vector2 flattened = Vector3{4, 5, 6};
    EXPECT_EQ(flattened, Vector2(4, 5));
}

// In the xy plane a turn from right to up counts as positive, so no axis argument is needed as in
// the 3D version.
TEST(Vector2, AnglesAreCounterClockwisePositive) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2::right, {-1, 0}), 180.0f, 1e-3f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
}

TEST(Vector2, ArithmeticAndHelpers) {
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, -1), Vector2(8, -3));
    EXPECT_FLOAT_EQ(Vector2::Distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot({1, 2}, {3, 4}), 11.0f);
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 2.0f), Vector2(2, 2));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 1}, 5.0f), Vector2(0, 1));
    EXPECT_EQ(Vector2(0, 5).normalized(), Vector2::up);
    Vector2 velocity;
    Vector2 position{0, 0};
    // 600 frames are 10 s, or fifty times the smoothing time of 0.2 s. This call takes the time
    // step directly after the smoothing time, without a maximum speed.
    for (int frame = 0; frame < 600; ++frame) position = Vector2::SmoothDamp(position, {3, -3}, velocity, 0.2f, 1.0f / 60.0f);
    EXPECT_TRUE(Near(position, Vector3(3, -3, 0), 1e-3f));
}

}  // namespace
