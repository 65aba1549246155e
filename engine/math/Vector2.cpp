/*
 * Runs the longer 2D operations through Vector3: inputs widen with z = 0, the 3D routine does the
 * work and the result drops z, so both types share the same edge cases.
 */
#include "engine/math/Vector2.h"

namespace engine {

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return Vector3::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Vector3's version writes through a Vector3 reference, so a local carries the velocity there
    // and back.
    Vector3 velocity = currentVelocity;
    const Vector2 result = Vector3::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    currentVelocity = velocity;
    return result;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) { return Vector3::Angle(from, to); }

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float angle = Angle(from, to);
    // Cross product's z gives the turn: right to up is 1 * 1 - 0 * 0 = 1, hence +90.
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) { return Vector3::ClampMagnitude(v, maxLength); }

}  // namespace engine
