#pragma once
// Box collider: size and center in the object's local space (scaled by its lossy scale).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& v);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& v);

    Vector3 ClosestPoint(const Vector3& position) const override;
    bool exactClosestPoint() const override { return true; }
    void BuildShape(ColliderState& state, const Vector3& scale) const override;

private:
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
