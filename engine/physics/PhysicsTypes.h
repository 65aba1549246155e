#pragma once
// Small value types of the physics layer: force modes, body constraints, trigger options for queries,
// character controller flags and the result of a ray or sphere cast.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class ForceMode {
    Force,           // newtons, applied over the step: dv = F / m * dt
    Acceleration,    // m/s^2 over the step, mass ignored: dv = a * dt
    Impulse,         // N*s at once: dv = J / m
    VelocityChange,  // m/s at once, mass ignored: dv = v
};

enum RigidbodyConstraints : int {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

enum class QueryTriggerInteraction {
    UseGlobal,  // follow Physics::queriesHitTriggers
    Ignore,
    Collide,
};

enum CollisionFlags : int {
    CollisionFlagsNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

// Pointers are valid until the next structural change (destroy, disable); store a Ref to keep one.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};

}  // namespace engine
