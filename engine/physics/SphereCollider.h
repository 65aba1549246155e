#pragma once
// Sphere collider; the radius scales by the largest axis of the lossy scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& v);
    float radius() const { return radius_; }
    void SetRadius(float r);

    Vector3 ClosestPoint(const Vector3& position) const override;
    bool exactClosestPoint() const override { return true; }
    void BuildShape(ColliderState& state, const Vector3& scale) const override;

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

}  // namespace engine
