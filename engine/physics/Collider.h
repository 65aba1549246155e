#pragma once
// Base of the colliders. A collider is a MonoBehaviour so that it can follow its object's activation: it is
// in the physics world exactly while it is active and enabled (OnEnable adds it, OnDisable removes it and
// reports trigger and collision exits for the pairs it was in).
//
// Choices:
// - A solid collider under an active Rigidbody (on its object or a child) becomes part of that body's shape;
//   otherwise it is static and follows its transform when code moves it.
// - Trigger colliders are always their own collision objects that follow their transform (after the body
//   they belong to has written its pose back); they still report their Rigidbody as attachedRigidbody.
// - Trigger events need a Rigidbody (or a CharacterController) on one side of the pair, as the engine does.
// - Shapes use the transform's lossy scale; a scale change rebuilds the shape at the next step.
// - ClosestPoint is exact for box, sphere and capsule; for mesh colliders it is the closest point of bounds.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct ColliderState;

class Collider : public MonoBehaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // The active Rigidbody this collider moves with (nearest in the parents), or null.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned bounds; empty (zero size at the origin) while out of the world.
    Bounds bounds() const;
    // Closest point on (or in) the collider; the point itself when it is inside.
    virtual Vector3 ClosestPoint(const Vector3& position) const;
    // Whether a world point is inside (only for shapes with an exact ClosestPoint).
    bool ContainsPoint(const Vector3& position) const;
    // Ray against this collider only.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;

    // --- used by the physics world ---
    ColliderState& state() const { return *state_; }
    bool inWorld() const;
    virtual bool exactClosestPoint() const { return false; }
    // Builds the unscaled-to-world shape for the given lossy scale; null when there is nothing to collide.
    virtual void BuildShape(ColliderState& state, const Vector3& scale) const = 0;
    // Character controllers are kinematic objects of their own and count as bodies for trigger events.
    virtual bool isController() const { return false; }

protected:
    // Rebuilds the shape if the collider is in the world (after a size change).
    void ShapeChanged();

private:
    std::unique_ptr<ColliderState> state_;
    bool isTrigger_ = false;
};

}  // namespace engine
