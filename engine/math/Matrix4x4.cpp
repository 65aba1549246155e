/*
 * Builds, inverts and applies transform matrices, passing inversion and determinants to glm.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/matrix.hpp>

#include "engine/math/Glm.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Normalizing keeps a non-unit rotation from adding scale to the axes.
    const Quaternion q = rotation.normalized();
    return Matrix4x4{Vector4(q * Vector3::right * scale.x, 0.0f), Vector4(q * Vector3::up * scale.y, 0.0f),
                     Vector4(q * Vector3::forward * scale.z, 0.0f), Vector4(position, 1.0f)};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Tiny scales count as singular too: 1e-11 on all axes gives a determinant near 1e-33.
    if (std::fabs(determinant()) < 1e-30f) return zero;
    return fromGlm(glm::inverse(toGlm(*this)));
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r) out.SetColumn(r, GetRow(r));
    return out;
}

float Matrix4x4::determinant() const { return glm::determinant(toGlm(*this)); }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 h = *this * Vector4(p, 1.0f);
    // With w = 0 the point is returned undivided.
    const float invW = h.w != 0.0f ? 1.0f / h.w : 1.0f;
    return Vector3{h.x, h.y, h.z} * invW;
}

}  // namespace engine
