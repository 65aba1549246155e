#pragma once
// Capsule that moves only when told to: Move(delta) sweeps it through the world (Bullet convex sweeps),
// sliding along what it hits, climbing steps up to stepOffset and standing on slopes up to slopeLimit.
// It is a Collider (rays hit it, rigid bodies bump into it) that is never pushed by anything.
//
// Choices:
// - The capsule stays upright whatever the object's rotation; center is in the object's local space,
//   unscaled.
// - A Move is done in three passes: lift by stepOffset (only while moving sideways on the ground), the
//   sideways slide (up to four planes), then down by the lift plus the downward part of the motion.
//   Walls steeper than slopeLimit block sideways motion along their horizontal normal, so they cannot be
//   climbed by pushing into them.
// - skinWidth is the gap kept to surfaces; a surface within two skin widths below counts as ground.
// - velocity is the last Move's actual displacement divided by Time::deltaTime().
// - SimpleMove adds gravity of its own, kept between calls, and returns isGrounded.
#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
public:
    CollisionFlags Move(const Vector3& motion);
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return (flags_ & CollidedBelow) != 0; }
    CollisionFlags collisionFlags() const { return flags_; }
    Vector3 velocity() const { return velocity_; }

    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& v);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float v) { stepOffset_ = v < 0.0f ? 0.0f : v; }
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = Mathf::Clamp(degrees, 0.0f, 180.0f); }
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float v) { skinWidth_ = v < 0.0001f ? 0.0001f : v; }
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float v) { minMoveDistance_ = v; }

    Vector3 ClosestPoint(const Vector3& position) const override;
    bool exactClosestPoint() const override { return true; }
    void BuildShape(ColliderState& state, const Vector3& scale) const override;
    bool isController() const override { return true; }

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    CollisionFlags flags_ = CollisionFlagsNone;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;
};

}  // namespace engine
