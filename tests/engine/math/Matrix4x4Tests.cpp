/*
 * Checks 4x4 transforms by comparing what they do to points with the same steps done by quaternion
 * and vector operations. The shared position, rotation and scale differ on every axis, so swapped
 * axes or a wrong order of steps change the result. Products apply the right-hand matrix first.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

namespace {

const Vector3 kPosition{1, -2, 3};
const Quaternion kRotation = Quaternion::Euler(20, 130, -40);
const Vector3 kScale{2, 0.5f, 3};

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Matrix4x4 m = Matrix4x4::TRS(kPosition, kRotation, kScale);
    const Vector3 points[] = {Vector3::zero, {1, 2, 3}, {-4, 0.5f, 2}};
    for (const Vector3& p : points) {
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), kPosition + kRotation * Vector3::Scale(p, kScale)));
        EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p)));
        // Directions are rotated and scaled but not moved, so the position is absent here.
        EXPECT_TRUE(Near(m.MultiplyVector(p), kRotation * Vector3::Scale(p, kScale)));
    }
    EXPECT_EQ(m.GetPosition(), kPosition);
    // A default-constructed matrix is the identity, not zero.
    EXPECT_TRUE(Near(Matrix4x4().MultiplyPoint(kPosition), kPosition));
}

TEST(Matrix4x4, InverseAndProductCompose) {
    const Matrix4x4 a = Matrix4x4::TRS(kPosition, kRotation, kScale);
    const Matrix4x4 b = Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 0, 90), Vector3::one);
    const Vector3 p{0.5f, -1, 7};
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
    EXPECT_TRUE(Near(a.inverse().MultiplyPoint(a.MultiplyPoint(p)), p));
    const Matrix4x4 identity = a * a.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(identity.m[i], Matrix4x4::identity.m[i], 1e-5f) << i;
    // A pure rotation's inverse is its transpose.
    const Matrix4x4 r = Matrix4x4::Rotate(kRotation);
    const Matrix4x4 rt = r.transpose();
    const Matrix4x4 ri = r.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(rt.m[i], ri.m[i], 1e-5f) << i;
    // Flattening y makes the determinant zero; with no inverse to give, the call answers the zero
    // matrix.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 m;
    // The point (2, 4, 2) then gets w = 2 and is divided down to (1, 2, 1).
    m.SetRow(3, Vector4{0, 0, 1, 0});  // w = z
    EXPECT_TRUE(Near(m.MultiplyPoint({2, 4, 2}), {1, 2, 1}));
    // Indices are row then column, so this reads the 1 just set in the bottom row.
    EXPECT_EQ(m(3, 2), 1.0f);
}

}  // namespace
