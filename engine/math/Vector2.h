/*
 * Holds two floats by value and does arithmetic, interpolation and component access inline.
 * Movement, damping, angles and length clamping are implemented in the source file by way of
 * Vector3, which is why the implicit conversions matter here. Lengths build on sqrMagnitude, and
 * approximate equality uses it too. The named constants are declared inside the struct and defined
 * after it.
 */
#pragma once
// 2D vector (screen, UI and ground-plane maths). Same conventions as Vector3; in addition:
// - Converts implicitly to and from Vector3 (z dropped or set to 0). Arithmetic mixing the two converts the
//   right operand to the left operand's type; comparing a Vector2 with a Vector3 is ambiguous and does not
//   compile, so convert one side explicitly.
// - * and / also work component-wise between two Vector2s.
// - SignedAngle is positive counter-clockwise (right to up is +90).
#include "engine/math/Vector3.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Not explicit on purpose of use: a function returning Vector2 can return a Vector3 result
    // directly, losing z.
    constexpr Vector2(const Vector3& v) : x(v.x), y(v.y) {}
    constexpr operator Vector3() const { return {x, y, 0.0f}; }

    // Only declared here, because the struct is still incomplete inside its own body and cannot
    // yet be a constexpr member; the values follow below.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 2);
        // With asserts compiled out, a negative index reads x and one above 1 reads y, so access
        // stays inside the struct.
        return i <= 0 ? x : y;
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i <= 0 ? x : y;
    }

    // Enough for comparing lengths without a square root: (3, 4) gives 25, where magnitude() gives
    // 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        const float mag = magnitude();
        // The cutoff avoids dividing by a length near zero, so callers must expect a zero result
        // as well as a unit one.
        return mag > 1e-5f ? Vector2{x / mag, y / mag} : zero;
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny) { x = nx; y = ny; }
    void Scale(const Vector2& s) { x *= s.x; y *= s.y; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(const Vector2& o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(const Vector2& o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // A squared 1e-10 means a distance of 1e-5: x values 0 and 0.000005 compare equal (2.5e-11).
    // Such equality is not transitive, so do not build hashing or ordering on it.
    constexpr bool operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(const Vector2& o) const { return !(*this == o); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    // Clamping t keeps the result between a and b: t = 1.5 gives the same as t = 1.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Extrapolates outside 0..1: from (0, 0) to (2, 4) with t = 1.5 gives (3, 6).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // currentVelocity is both input and output; keep one variable per damped value and pass it
    // back on each call.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float deltaTime) {
        // An infinite maxSpeed makes the distance limit infinite too, so the offset is never
        // shortened.
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }
    static float Angle(const Vector2& from, const Vector2& to);
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // normal must be unit length, since its length enters squared. Direction (1, -1) on normal (0,
    // 1) has dot -1 and becomes (1, 1).
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
};

// Lets the scalar stand on the left, which a member operator cannot offer.
constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

}  // namespace engine
