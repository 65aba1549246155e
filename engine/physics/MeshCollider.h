#pragma once
// Mesh collider from a triangle list in local space. Choice: the engine has no shared mesh asset type yet, so
// the collider takes vertices and indices directly. A non-convex mesh is for static geometry (buildings,
// roads); on a dynamic Rigidbody mark it convex, which collides as the hull of the vertices.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    // Three indices per triangle; a list that is not a multiple of three or points past the vertices is
    // logged and ignored.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    bool convex() const { return convex_; }
    void SetConvex(bool value);

    void BuildShape(ColliderState& state, const Vector3& scale) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace engine
