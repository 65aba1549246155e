/*
 * Lets the math tests compare vectors and rotations within a tolerance and still report both
 * operands. The comparisons return an AssertionResult for use inside EXPECT_TRUE, and build their
 * message with PrintToString, which picks up the printers defined here.
 */
#pragma once
// Printers and tolerant comparisons so failures show the values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/math/Math.h"

namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print.
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace mathtest {

// The tolerance bounds the length of the difference vector, not each component. A NaN operand
// fails, since the comparison is then false.
inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-4f) {
    if ((a - b).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " is not within " << tolerance << " of "
                                         << ::testing::PrintToString(b);
}

// Same rotation, whichever of q and -q each side picked.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float degrees = 0.05f) {
    // Own double-precision angle: Quaternion::Angle reads anything under ~0.2 degrees as 0.
    const double dot = std::fabs(static_cast<double>(engine::Quaternion::Dot(a, b.normalized())) /
                                 std::sqrt(static_cast<double>(engine::Quaternion::Dot(a, a))));
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45 and so
    // 90 degrees. Rounding can push it just above 1, where acos would return NaN.
    const double angle = 2.0 * std::acos(std::min(dot, 1.0)) * 180.0 / 3.14159265358979323846;
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " and " << ::testing::PrintToString(b)
                                         << " differ by " << angle << " degrees";
}

}  // namespace mathtest
