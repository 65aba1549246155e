#pragma once
// Infinite plane: points p with Dot(normal, p) + distance == 0. The normal is unit length and its side is
// the positive one.
#include "engine/math/Ray.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // Through three points; the normal follows the left-hand rule (clockwise a, b, c faces the viewer).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c)
        : Plane(Vector3::Cross(b - a, c - a), a) {}

    constexpr float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
    constexpr bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }
    constexpr Plane flipped() const { return FromRaw(-normal, -distance); }
    void Flip() { *this = flipped(); }

    // Distance along the ray to the plane in `enter`. False when the ray is parallel (enter 0) or the plane is
    // behind the origin (enter negative).
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        if (std::fabs(along) < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = -GetDistanceToPoint(ray.origin) / along;
        return enter > 0.0f;
    }

private:
    static constexpr Plane FromRaw(const Vector3& n, float d) {
        Plane p;
        p.normal = n;
        p.distance = d;
        return p;
    }
};

}  // namespace engine
