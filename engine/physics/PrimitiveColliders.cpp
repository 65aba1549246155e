/*
 * Keeps the sizes and centres of the box, sphere and capsule colliders and derives two things from
 * them: a Bullet shape with its offset in BuildShape, and a nearest-point answer in ClosestPoint
 * that reads the live transform and needs no Bullet shape. The setters end in ShapeChanged, which
 * a new setter must also call or the built shape goes stale. Sphere and capsule derive their
 * radius by the same rule in both paths, so a change to one must be made in the other.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Projects p onto the line and clamps to the ends. A segment of zero length, which a short capsule
// yields, gives a instead of dividing by zero.
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    const float t = len2 > 0.0f ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2) : 0.0f;
    return a + ab * t;
}

Vector3 ClosestOnSphere(const Vector3& centre, float radius, const Vector3& p) {
    const Vector3 d = p - centre;
    const float len = d.magnitude();
    // With a radius of zero or more this also catches p at the centre, so the division below never
    // sees a zero length.
    if (len <= radius) return p;
    return centre + d * (radius / len);
}

}  // namespace

// --- box ---

void BoxCollider::SetCenter(const Vector3& v) {
    center_ = v;
    ShapeChanged();
}
void BoxCollider::SetSize(const Vector3& v) {
    // A negative size would swap lo and hi in ClosestPoint, and the inside test could then never
    // pass.
    size_ = Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
    ShapeChanged();
}

Vector3 BoxCollider::ClosestPoint(const Vector3& position) const {
    const Transform& t = transform();
    const Vector3 local = t.InverseTransformPoint(position);
    const Vector3 half = size_ * 0.5f;
    const Vector3 lo = center_ - half;
    const Vector3 hi = center_ + half;
    // An inside point is returned as given, without the rounding of a trip through local space and
    // back.
    if (local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y && local.z >= lo.z &&
        local.z <= hi.z)
        return position;
    return t.TransformPoint(Vector3::Max(lo, Vector3::Min(hi, local)));
}

void BoxCollider::BuildShape(ColliderState& state, const Vector3& scale) const {
    const Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    const btVector3 h(std::max(std::fabs(half.x), 1e-4f), std::max(std::fabs(half.y), 1e-4f),
                      std::max(std::fabs(half.z), 1e-4f));
    // Half extents of (0.5, 0.01, 0.5) get a margin of 0.005; a large box gets 0.04.
    auto box = std::make_unique<btBoxShape>(h);
    // Thin boxes keep a margin smaller than themselves.
    box->setMargin(std::min(0.04f, 0.5f * std::min({h.x(), h.y(), h.z()})));
    state.shape = std::move(box);
    state.offset = btTransform(btQuaternion::getIdentity(), toBullet(Vector3::Scale(center_, scale)));
}

// --- sphere ---

void SphereCollider::SetCenter(const Vector3& v) {
    center_ = v;
    ShapeChanged();
}
void SphereCollider::SetRadius(float r) {
    radius_ = std::fabs(r);
    ShapeChanged();
}

Vector3 SphereCollider::ClosestPoint(const Vector3& position) const {
    const Vector3 s = transform().lossyScale();
    // The largest absolute axis wins: radius 0.5 under scale (1, -3, 2) gives 1.5.
    const float r = radius_ * std::max(MaxAbs(s.x, s.y), std::fabs(s.z));
    return ClosestOnSphere(transform().TransformPoint(center_), r, position);
}

void SphereCollider::BuildShape(ColliderState& state, const Vector3& scale) const {
    const float r = radius_ * std::max(MaxAbs(scale.x, scale.y), std::fabs(scale.z));
    state.shape = std::make_unique<btSphereShape>(std::max(r, 1e-4f));
    state.offset = btTransform(btQuaternion::getIdentity(), toBullet(Vector3::Scale(center_, scale)));
}

// --- capsule ---

void CapsuleCollider::SetCenter(const Vector3& v) {
    center_ = v;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float r) {
    radius_ = std::fabs(r);
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float h) {
    height_ = std::fabs(h);
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
    // direction_ indexes vector components, so it must stay within 0 to 2.
    direction_ = Mathf::Clamp(axis, 0, 2);
    ShapeChanged();
}

namespace {
// Radius and half segment length of a capsule under a scale.
void ScaledCapsule(float radius, float height, int axis, const Vector3& s, float& r, float& halfSegment) {
    const float along = std::fabs(s[axis]);
    const float across = axis == 0 ? MaxAbs(s.y, s.z) : (axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y));
    r = radius * across;
    // The height includes both round caps: height 2 and radius 0.5 at unit scale leave a half
    // segment of 0.5. When the caps use up the height, the result is 0 and the capsule is a
    // sphere.
    halfSegment = std::max(0.0f, height * along * 0.5f - r);
}
}  // namespace

Vector3 CapsuleCollider::ClosestPoint(const Vector3& position) const {
    const Transform& t = transform();
    float r = 0.0f, half = 0.0f;
    ScaledCapsule(radius_, height_, direction_, t.lossyScale(), r, half);
    Vector3 axis;
    axis[direction_] = 1.0f;
    const Vector3 c = t.TransformPoint(center_);
    const Vector3 dir = t.rotation() * axis;
    const Vector3 onAxis = ClosestOnSegment(c - dir * half, c + dir * half, position);
    return ClosestOnSphere(onAxis, r, position);
}

void CapsuleCollider::BuildShape(ColliderState& state, const Vector3& scale) const {
    float r = 0.0f, half = 0.0f;
    ScaledCapsule(radius_, height_, direction_, scale, r, half);
    r = std::max(r, 1e-4f);
    // Bullet has one capsule type per axis and takes the length between the cap centres, not the
    // full height.
    if (direction_ == 0)
        state.shape = std::make_unique<btCapsuleShapeX>(r, 2.0f * half);
    else if (direction_ == 2)
        state.shape = std::make_unique<btCapsuleShapeZ>(r, 2.0f * half);
    else
        state.shape = std::make_unique<btCapsuleShape>(r, 2.0f * half);
    state.offset = btTransform(btQuaternion::getIdentity(), toBullet(Vector3::Scale(center_, scale)));
}

}  // namespace engine
