/*
 * Implements the Vector3 operations that need square roots, trigonometry or special cases.
 * Interpolating and rotating split a vector into direction and length, change each separately and
 * multiply them back together. Both turn directions through rotateInPlane, which borrows an axis
 * from anyPerpendicular when its inputs define no plane. Vectors too short to have a direction
 * fall back to straight-line movement. Only SmoothDamp carries state between calls, in the
 * caller's velocity.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Any unit vector perpendicular to v (v non-zero).
Vector3 anyPerpendicular(const Vector3& v) {
    // The helper axis must not be nearly parallel to v, or the cross product vanishes. For v = (1,
    // 0, 0) the test fails, up is taken and the result is (0, 0, 1).
    const Vector3 axis = std::fabs(v.x) < 0.9f * v.magnitude() ? Vector3::right : Vector3::up;
    return Vector3::Normalize(Vector3::Cross(v, axis));
}

// Rotates unit vector `from` towards unit vector `to` by `angle` radians within their common plane.
Vector3 rotateInPlane(const Vector3& from, const Vector3& to, float angle) {
    Vector3 axis = Vector3::Cross(from, to);
    // Opposite directions have a zero cross product and no unique plane, so any perpendicular axis
    // serves for the half turn.
    if (axis.sqrMagnitude() < 1e-12f) axis = anyPerpendicular(from);
    axis.Normalize();
    // Rodrigues' rotation; the axis is perpendicular to `from`, so the axial term vanishes.
    return from * std::cos(angle) + Vector3::Cross(axis, from) * std::sin(angle);
}

}  // namespace

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    // Rounding can push the dot product of unit vectors slightly past 1, where acos returns NaN;
    // hence the clamp.
    const float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    // Cross is ill-conditioned for near-parallel directions; a straight lerp is indistinguishable there.
    const Vector3 dir = angle < 1e-4f ? Normalize(LerpUnclamped(dirA, dirB, t))
                                      : rotateInPlane(dirA, dirB, angle * t);
    // Length is blended apart from direction: lengths 2 and 4 at t = 0.5 give 3.
    return dir * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Equal points return first, avoiding 0 / 0 below. The sign test matters because squaring
    // hides it: a negative step moves away from target, so -3 from 0 towards 10 gives -3.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float lengthA = current.magnitude();
    const float lengthB = target.magnitude();
    if (lengthA < 1e-5f || lengthB < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dirA = current / lengthA;
    const Vector3 dirB = target / lengthB;
    const float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    const float step = Mathf::Min(angle, maxRadiansDelta);
    // Taking dirB once the step covers the angle lands exactly on it and skips the rotation for
    // equal directions. A negative maxRadiansDelta turns away from target.
    const Vector3 dir = step >= angle ? dirB : rotateInPlane(dirA, dirB, step);
    return dir * Mathf::MoveTowards(lengthA, lengthB, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 const& targetIn, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negation so NaN is caught along with zero and negative time; velocity stays
    // untouched.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Rational approximation of exp(-x) for a critically damped spring. With smoothTime 0.2 and
    // deltaTime 0.02, omega is 10, x is 0.2 and decay is about 0.819.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limits speed by shortening the offset being damped; target then becomes a nearer point on
    // the same line, while targetIn keeps the real goal.
    const Vector3 change = ClampMagnitude(current - targetIn, maxSpeed * smoothTime);
    const Vector3 target = current - change;
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Passing the target means we would overshoot; land on it instead.
    if (Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        // Leftover velocity would carry the next call past the target.
        currentVelocity = zero;
    }
    return output;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // Only the sign of the dot product is used, so axis need not be unit length.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < 1e-20f) return zero;
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0,
    // 0) is 6 / 4 = 1.5 times it, or (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = Normalize(normal);
    if (normal == zero) normal = forward;
    // Needs the finished normal, so the order matters. A tangent parallel to it leaves nothing
    // here and gets replaced by an arbitrary perpendicular.
    tangent = Normalize(tangent - Project(tangent, normal));
    if (tangent == zero) tangent = anyPerpendicular(normal);
}

}  // namespace engine
