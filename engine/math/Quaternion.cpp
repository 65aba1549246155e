/*
 * Converts rotations between quaternions, Euler angles, angle and axis, and direction vectors, and
 * interpolates between them. Degrees are turned into half-angle radians on the way in and back on
 * the way out. Degenerate input such as a zero axis or a near-zero quaternion falls back to the
 * identity instead of dividing by zero. The interpolators treat q and -q as one rotation, mix
 * components with blend, and renormalize the result.
 */
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

float wrapDegrees(double degrees) {
    // Negative angles come out in the upper range: -90 becomes 270.
    float wrapped = Mathf::Repeat(static_cast<float>(degrees), 360.0f);
    // Repeat may round a tiny negative up to 360; [0, 360) is the contract.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Rotation from an orthonormal basis given by its columns (right, up, forward).
Quaternion fromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Named mRC for row R and column C, so each basis vector fills one column.
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes its square root from the largest usable component, which keeps the divisor
    // away from zero. A half turn about Y has diagonal (-1, 1, -1) and trace -1, so the m11 branch
    // runs with s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    // Removes the rounding error left by a basis that is not quite orthonormal.
    return Quaternion::Normalize(q);
}

// Weighted sum that is generally not unit length; the callers normalize it.
Quaternion blend(const Quaternion& a, const Quaternion& b, float wa, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Doubles limit the cancellation in the matrix entries below.
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Entries of the rotation matrix Ry * Rx * Rz that isolate each angle.
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    // Rounding could push the value just past 1, where asin returns NaN.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    const double rad2deg = 180.0 / 3.14159265358979323846;
    double ex = std::asin(sinX);
    double ey = 0.0;
    double ez = 0.0;
    // Near +-90 degrees of X the arguments of both atan2 calls shrink to zero and their angles
    // become noise.
    if (std::fabs(sinX) < 0.99999) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: Y and Z turn about the same axis, so give it all to Y.
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m20 = 2.0 * (qx * qz - qw * qy);
        // Y absorbs Z here: X 90, Y 30, Z 10 is reported as X 90, Y 20, Z 0.
        ey = std::atan2(-m20, m00);
        ex = sinX > 0.0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
    }
    return {wrapDegrees(ex * rad2deg), wrapDegrees(ey * rad2deg), wrapDegrees(ez * rad2deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
    const float sinHalf = std::sqrt(Mathf::Max(0.0f, 1.0f - cosHalf * cosHalf));
    // With almost no turn the axis is undefined, and dividing by sinHalf would blow up.
    if (sinHalf < 1e-6f) {
        angle = 0.0f;
        axis = Vector3::right;
        return;
    }
    // A negative w gives more than 180 degrees: w = -0.5 yields 240.
    angle = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
    axis = Vector3{q.x, q.y, q.z} / sinHalf;
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // A quaternion holds the sine and cosine of half the angle, so Y = 90 gives y = w = 0.707.
    const float hx = ex * Mathf::Deg2Rad * 0.5f;
    const float hy = ey * Mathf::Deg2Rad * 0.5f;
    const float hz = ez * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    // Without a usable axis there is no rotation to build.
    if (n == Vector3::zero) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const Vector3 v = n * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    Vector3 r = Vector3::Cross(up, f);
    // A tiny cross product means up is nearly parallel to f, or itself nearly zero, so it cannot
    // define a right axis.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    r.Normalize();
    // The second cross product replaces up with one perpendicular to f. It needs no normalizing
    // because f and r are already perpendicular unit vectors.
    return fromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    const Vector3 a = fromDirection.normalized();
    const Vector3 b = toDirection.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity;
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: any perpendicular axis gives a half turn.
        const Vector3 helper = std::fabs(a.x) < 0.9f ? Vector3::right : Vector3::up;
        return AngleAxis(180.0f, Vector3::Cross(a, helper));
    }
    const Vector3 c = Vector3::Cross(a, b);
    // s is twice the cosine of the half angle, so c / s is the axis times its sine and s / 2 is w.
    // For a right angle d = 0, s = 1.414 and w = 0.707. Near d = -1 it would approach zero, hence
    // the branch above.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize({c.x / s, c.y / s, c.z / s, s * 0.5f});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrNorm = Dot(q, q);
    if (sqrNorm < 1e-20f) return identity;
    // Dividing by the squared norm makes this a true inverse for non-unit input as well.
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < 1e-10f) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q zero degrees apart, and the cap keeps acos in its domain.
    const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Differences below roughly 0.16 degrees are reported as 0, and RotateTowards then goes
    // straight to its goal.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float d = Dot(a, b);
    Quaternion target = b;
    if (d < 0.0f) {  // take the short way round
        d = -d;
        target = {-b.x, -b.y, -b.z, -b.w};
    }
    // Under about 3.6 degrees apart, sinTheta is too close to zero to divide by, and a straight
    // blend is practically the same.
    if (d > 0.9995f) return Normalize(blend(a, target, 1.0f - t, t));
    const float theta = std::acos(Mathf::Min(d, 1.0f));
    const float sinTheta = std::sin(theta);
    return Normalize(blend(a, target, std::sin((1.0f - t) * theta) / sinTheta, std::sin(t * theta) / sinTheta));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flipping the weight of b takes the shorter way, like negating b in SlerpUnclamped.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Normalize(blend(a, b, 1.0f - t, t * sign));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also protects the division below from a zero angle.
    if (angle == 0.0f) return to;
    if (maxDegreesDelta >= angle) return to;
    // The step becomes a fraction of the whole turn: 30 of 90 degrees is t = 1/3. A negative step
    // turns away from the goal.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace engine
