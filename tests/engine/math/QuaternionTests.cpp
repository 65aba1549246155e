/*
 * Checks how quaternions are built, combined, interpolated and turned back into angles. Results
 * are compared by their effect on vectors or with SameRotation, because q and -q describe the same
 * turn and either may come back. Exact component checks are used only where landing on the target
 * is itself the rule. Degenerate inputs such as zero vectors, opposite directions and gimbal lock
 * have defined answers, which the tests fix.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "tests/engine/testing/CaseName.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

// The angles are in degrees around x, y and z; the rotation they make must carry input onto
// expected.
struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

class QuaternionEuler : public ::testing::TestWithParam<EulerCase> {};

TEST_P(QuaternionEuler, RotatesInTheLeftHandedDirectionApplyingZThenXThenY) {
    const EulerCase c = GetParam();
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    // The overload taking three floats must agree with the one taking a vector.
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuaternionEuler,
    ::testing::Values(
        // Single axes: yaw turns forward to right, pitch tilts forward down, roll turns right to up.
        EulerCase{{0, 90, 0}, Vector3::forward, Vector3::right},
        EulerCase{{0, -90, 0}, Vector3::forward, Vector3::left},
        EulerCase{{0, 180, 0}, Vector3::forward, Vector3::back},
        EulerCase{{90, 0, 0}, Vector3::forward, Vector3::down},
        EulerCase{{-90, 0, 0}, Vector3::forward, Vector3::up},
        EulerCase{{0, 0, 90}, Vector3::right, Vector3::up},
        EulerCase{{0, 0, 90}, Vector3::up, Vector3::left},
        // Combined: each of these gives a different answer under any other order.
        EulerCase{{90, 90, 0}, Vector3::right, Vector3::back},
        EulerCase{{0, 90, 90}, Vector3::right, Vector3::up},
        EulerCase{{90, 0, 90}, Vector3::right, Vector3::forward},
        EulerCase{{0, 0, 0}, Vector3{1, 2, 3}, Vector3{1, 2, 3}}),
    [](const auto& p) {
        const auto& e = p.param.euler;
        return engine::testing::IndexedCaseName(p.index, "euler", e.x, e.y, e.z);
    });

TEST(Quaternion, EulerComposesAxisRotationsAsYTimesXTimesZ) {
    const float angles[][3] = {{10, 20, 30}, {-45, 135, 60}, {80, -170, 5}};
    for (const auto& a : angles) {
        // The rightmost factor acts first, so a vector is turned about z, then x, then y. The rows
        // store x, y, z, hence the indices 1, 0, 2.
        const Quaternion composed = Quaternion::AngleAxis(a[1], Vector3::up) * Quaternion::AngleAxis(a[0], Vector3::right) *
                                    Quaternion::AngleAxis(a[2], Vector3::forward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(a[0], a[1], a[2]), composed));
    }
}

TEST(Quaternion, EulerAnglesAreInZeroTo360AndRoundTrip) {
    struct Case {
        Vector3 euler;
        Vector3 expected;
    };
    // Angles come back wrapped: -30 as 330, 400 as 40, -10 as 350. The case with x = -90 is at
    // gimbal lock, where y and z turn about the same axis.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 45, 170}, {330, 45, 170}},
        {{0, 0, 0}, {0, 0, 0}},
        {{45, 400, -10}, {45, 40, 350}},
        {{89, 10, 10}, {89, 10, 10}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{0, -0.001f, 0}, {0, 359.999f, 0}},
        {{0, -1e-5f, 0}, {0, 0, 0}},  // rounds to 360 unless wrapped
        {{0, 180, 0}, {0, 180, 0}},
        {{-89.5f, 270, 359}, {270.5f, 270, 359}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.euler).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // Exactly 360 is not allowed; a full turn has to read as 0.
            EXPECT_LT(e[i], 360.0f);
            // Comparing through DeltaAngle keeps values on either side of the wrap close, so
            // 359.999 and 0 differ by 0.001 and not by nearly 360.
            EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.expected[i]), 0.0f, 0.02f)
                << "axis " << i << " of " << ::testing::PrintToString(c.euler) << " gave " << ::testing::PrintToString(e);
        }
    }
    // Outside the principal range (and at gimbal lock) the triple differs but names the same rotation.
    for (float x = -180.0f; x <= 180.0f; x += 15.0f)
        for (float y = -180.0f; y <= 180.0f; y += 40.0f)
            for (float z = -180.0f; z <= 180.0f; z += 50.0f) {
                // The grid makes 25 * 10 * 8 = 2000 rotations and includes x = 90 and -90.
                // Rebuilding from the reported angles is the only check that holds for all of
                // them.
                const Quaternion q = Quaternion::Euler(x, y, z);
                EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.1f)) << x << ", " << y << ", " << z;
            }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUpright) {
    struct Case {
        Vector3 forward, up;
    };
    // Forward need not have length 1, and up need not be perpendicular to it: (1, 1, 0) is only 45
    // degrees from up.
    const Case cases[] = {
        {Vector3::right, Vector3::up}, {Vector3::back, Vector3::up},   {{1, 1, 0}, Vector3::up},
        {{-2, -1, 3}, Vector3::up},    {Vector3::forward, Vector3::right}, {{0, 0.5f, -1}, {0, 1, 0.2f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::forward, c.forward.normalized()));
        const Vector3 up = q * Vector3::up;
        // The resulting up is perpendicular to forward, and the next check puts it on the same
        // side as the requested one.
        EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, 1e-4f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
        // The rotated up lies in the plane of forward and the requested up.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.forward, c.up).normalized()), 0.0f, 1e-4f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    // Looking along the default up axis leaves no sideways direction to derive from a cross
    // product, so both vertical directions need an answer of their own. A zero direction gives the
    // identity.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::down), Quaternion::Euler(90, 0, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite directions have a zero cross product, and any perpendicular axis would do for the
    // half turn. The last pair differs in length as well, which must not affect the rotation.
    const Case cases[] = {
        {Vector3::forward, Vector3::right}, {Vector3::up, {1, 1, 1}}, {Vector3::forward, Vector3::back},
        {Vector3::right, Vector3::left},    {{1, 2, 3}, {1, 2, 3}},    {{0, 3, 0}, {0, 0, -0.5f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
        // The result must have length 1, or rotating a vector with it could also scale it.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::forward, Vector3::right), Quaternion::Euler(0, 90, 0)));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(30, -70, 110);
    const Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    // Default construction gives the identity, not four zeros.
    EXPECT_TRUE(SameRotation(Quaternion(), Quaternion::identity));
}

TEST(Quaternion, InterpolationTakesTheShortPath) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // Same rotation as b, but its dot product with a is negative. Without flipping the sign, the
    // halfway point would be -135 degrees instead of 45.
    const Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negatedB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The factor is clamped to 1 here, while the unclamped variant carries on to 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negatedB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(b, negatedB), 0.0f, 1e-3f);
}

TEST(Quaternion, RotateTowardsStepsAndLandsExactly) {
    const Quaternion target = Quaternion::Euler(0, 95, 0);
    Quaternion q = Quaternion::identity;
    int steps = 0;
    // Angle reads very small differences as 0, so leaving the loop shows only that q is close. The
    // exact comparisons below prove the landing, and the cap stops a run that never arrives.
    while (Quaternion::Angle(q, target) > 0.0f && steps < 100) {
        const Quaternion next = Quaternion::RotateTowards(q, target, 10.0f);
        EXPECT_LE(Quaternion::Angle(q, next), 10.0f + 1e-2f);
        q = next;
        ++steps;
    }
    // Nine full steps reach 90 degrees and the tenth covers the remaining 5.
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(q.y, target.y);
    EXPECT_EQ(q.w, target.w);
}

TEST(Quaternion, AngleAxisRoundTripsThroughToAngleAxis) {
    // The axis is given unnormalised and comes back with length 1.
    const Quaternion q = Quaternion::AngleAxis(70.0f, {1, 2, 3});
    float angle = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3{1, 2, 3}.normalized()));
    // Both variables still hold the previous answer, so the call must overwrite them. No turn has
    // no axis of its own, and right is reported in its place.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);
    // A zero axis gives no direction to turn about, so the angle is ignored.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45.0f, Vector3::zero), Quaternion::identity));
}

}  // namespace
