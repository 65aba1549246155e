/*
 * Stores a transform as 16 floats and composes, queries and applies it. The column and row
 * accessors carry the storage layout, and both products are built on them, while the point and
 * vector transforms read the array directly for speed and must follow the same layout. Translate,
 * Rotate and Scale all go through TRS with neutral values for the other parts.
 */
#pragma once
// 4x4 transform matrix, column-major, acting on column vectors (M * v), so TRS(t, r, s) scales, then rotates,
// then translates. A default-constructed matrix is the identity; inverse() of a singular matrix is zero.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // m[column * 4 + row]
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr Matrix4x4() = default;
    // Takes columns, not rows: for a transform these are the scaled right, up and forward axes,
    // then the position.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
        SetColumn(0, c0);
        SetColumn(1, c1);
        SetColumn(2, c2);
        SetColumn(3, c3);
    }

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Row comes first, unlike the storage order: (0, 3) is m[12], the x translation. Indices are
    // not checked.
    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    // Elements of one row lie four floats apart.
    constexpr Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr void SetColumn(int c, const Vector4& v) {
        m[c * 4] = v.x;
        m[c * 4 + 1] = v.y;
        m[c * 4 + 2] = v.z;
        m[c * 4 + 3] = v.w;
    }
    constexpr void SetRow(int r, const Vector4& v) {
        m[r] = v.x;
        m[4 + r] = v.y;
        m[8 + r] = v.z;
        m[12 + r] = v.w;
    }

    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& v) { return TRS(v, Quaternion::identity, Vector3::one); }
    static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero, q, Vector3::one); }
    static Matrix4x4 Scale(const Vector3& v) { return TRS(Vector3::zero, Quaternion::identity, v); }
    static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.transpose(); }

    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    // The translation is the top of the last column.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform: ignores the projective row, faster and what transforms need.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Direction: no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        // Uses only the upper 3x3 part, so scale still changes the length of the result.
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Vector4 operator*(const Vector4& v) const {
        return {Vector4::Dot(GetRow(0), v), Vector4::Dot(GetRow(1), v), Vector4::Dot(GetRow(2), v),
                Vector4::Dot(GetRow(3), v)};
    }
    // Transforms each column of o by this matrix, so in A * B * v, B acts first.
    constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 result;
        for (int c = 0; c < 4; ++c) result.SetColumn(c, *this * o.GetColumn(c));
        return result;
    }
    // Exact comparison without tolerance, so matrices that reach the same transform by different
    // arithmetic may differ.
    constexpr bool operator==(const Matrix4x4& o) const {
        for (int i = 0; i < 16; ++i)
            if (m[i] != o.m[i]) return false;
        return true;
    }
};

// Defined after the struct because a type is incomplete inside its own body. The default member
// values already form the identity, so zero has to spell out its columns.
inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{Vector4::zero, Vector4::zero, Vector4::zero, Vector4::zero};

}  // namespace engine
