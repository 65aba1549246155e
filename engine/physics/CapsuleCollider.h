#pragma once
// Capsule collider: total height (caps included) along `direction` (0 = X, 1 = Y, 2 = Z) and radius.
// A height below twice the radius gives a sphere.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& v);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);

    Vector3 ClosestPoint(const Vector3& position) const override;
    bool exactClosestPoint() const override { return true; }
    void BuildShape(ColliderState& state, const Vector3& scale) const override;

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
